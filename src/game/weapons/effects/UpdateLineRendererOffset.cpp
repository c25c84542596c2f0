/*
 * Draws a bolt of lightning as a line whose front point hangs in the sky and whose back point is
 * the tip. Being enabled clears the last strike and starts the scrolling of the texture, which
 * goes on beside the strike. The strike then moves the tip to its target, deals the hit, holds the
 * tip there for a while and hands the bolt back. Each step checks the target again, since it may
 * vanish at any time.
 */
#include "game/weapons/effects/UpdateLineRendererOffset.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "game/core/pools/PoolObject.h"
#include "game/ship/IDamageable.h"

namespace skerrow {
namespace {

/// Where the bolt leaves the sky, from the spot on the water under its target.
constexpr Vec3 SkyOffset{0, 5, 5};

} // namespace

REFLECT(UpdateLineRendererOffset, Component, FIELDS(Amount, TimeBetweenOffset), OPERATIONS(SetLineWidth));

void UpdateLineRendererOffset::OnCreate() {
    BeamRenderer = Self().Require<LineRibbon>();
    BeamParticle = Self().GetInChildren<ParticleEmitter>(Inactive::Include);
    // Each bolt scrolls a copy of its own, so it does not shift the picture of others drawn with
    // the same material. If the ribbon has none, a new material keeps the later writes valid.
    OwnMaterial = BeamRenderer->Material ? CopyAsset(*BeamRenderer->Material) : MakeAsset<Material>();
    BeamRenderer->Material = OwnMaterial;
}

void UpdateLineRendererOffset::OnEnable() {
    // This wipes the strike's data, so StartLightning has to come after the bolt is enabled, not
    // before.
    Info = {};
    OwnMaterial->TextureOffset = Vec2(0);
    StartRoutine(ScrollTexture());
}

void UpdateLineRendererOffset::OnUpdate() {
    // For a target at (2, 1, 3) the bolt starts at (2, 5, 8). Once the target is gone, the start
    // stays where it was.
    if (Info.Target)
        BeamRenderer->Points.front() = WithY(Info.Target->GetDamageTargetPosition(), 0) + SkyOffset;
}

void UpdateLineRendererOffset::StartLightning(const LightningInfo& info) {
    Info = info;
    // The bolt may be drawn before its first update, and must not hang from its last target until then.
    OnUpdate();
    StartRoutine(Strike());
}

void UpdateLineRendererOffset::SetLineWidth(float width) {
    Self().Require<LineRibbon>().Width = width;
}

Routine UpdateLineRendererOffset::ScrollTexture() {
    while (true) {
        // With a step of 0.125 the offset climbs to 0.875, and the next step would reach 1 and so
        // returns to 0: eight positions in a round.
        SizeY = SizeY + Amount >= 1 ? 0 : SizeY + Amount;
        // A ribbon runs along the x of its picture.
        OwnMaterial->TextureOffset = {SizeY, 0};
        co_await Seconds(TimeBetweenOffset);
    }
}

Routine UpdateLineRendererOffset::Strike() {
    // A StrikeTime of 0 never enters the loop, so there is no division by 0 and the hit lands at
    // once.
    for (float t = 0; t < Info.StrikeTime && Info.Target; t += Time::Delta()) {
        // The target's position is read afresh each frame, so the tip follows a moving target.
        // After 0.05 of 0.2 seconds it is a quarter of the way there.
        MoveTip(Lerp(Info.StartPosition, Info.Target->GetDamageTargetPosition(), t / Info.StrikeTime));
        co_await NextFrame();
    }
    // A target lost on the way takes no hit. The loop below then ends at once too, and the bolt is
    // handed back.
    if (Info.Target)
        Impact();
    for (float t = 0; t < Info.StayTime && Info.Target; t += Time::Delta()) {
        MoveTip(Info.Target->GetDamageTargetPosition());
        co_await NextFrame();
    }
    StashOrDestroy(this);
}

void UpdateLineRendererOffset::Impact() {
    IDamageable& target = *Info.Target;
    const Ref<CapsuleCollider> hull = target.GetDamageCollider();
    // Measured before the hit, which may change the target. Without a hull the effect sits at the
    // target point itself.
    const Vec3 top = target.GetDamageTargetPosition() + Axis::Up * (hull ? hull->Radius : 0);
    target.Hit(Info.Damage);
    target.PlayFollowVFX(Info.OnHitVFX, top, {});
}

void UpdateLineRendererOffset::MoveTip(Vec3 tip) {
    BeamRenderer->Points.back() = tip;
    if (BeamParticle)
        BeamParticle->Self().SetPosition(tip);
}

} // namespace skerrow
