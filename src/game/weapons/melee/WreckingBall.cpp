/*
 * Draws a chain as a ribbon through its joints, sets the floating parts at water height, and
 * carries the whole along when the player is teleported. The joints are gathered once at creation,
 * and each update rewrites one ribbon point for each joint. Around a teleport the emitters are
 * stopped first, then the object moves, then they play again.
 */
#include "game/weapons/melee/WreckingBall.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Joint.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"

namespace skerrow {

namespace {

/// The child that rides on the water.
constexpr int FloatingChild = 1;

} // namespace

REFLECT(WreckingBall, Component, FIELDS(WakeParticles, Joints, LineRendComp, MovesWithPlayer));

void WreckingBall::OnCreate() {
    Joints = Self().GetAllInChildren<Joint>(Inactive::Include);
    if (!LineRendComp)
        LineRendComp = Self().Get<LineRibbon>();
    if (LineRendComp)
        LineRendComp->Points.assign(Joints.size(), Self().Position());
    GameManager::OnPrePlayerTeleport.Add(this, &WreckingBall::OnPrePlayerTeleport);
    GameManager::OnPlayerTeleported.Add(this, &WreckingBall::OnPlayerTeleported);
    // Index 1 exists only with two children or more.
    if (Self().ChildCount() > FloatingChild) {
        SceneObject& floating = Self().Child(FloatingChild);
        floating.SetPosition(WithY(floating.Position(), WaterHeight));
    }
}

void WreckingBall::OnFirstFrame() {
    if (WakeParticles)
        WakeParticles->Self().SetPosition(WithY(WakeParticles->Self().Position(), WaterHeight));
}

void WreckingBall::OnUpdate() {
    if (!Joints.empty())
        DrawByAnchor();
}

void WreckingBall::DrawByAnchor() {
    if (!LineRendComp)
        return;
    std::vector<Vec3>& points = LineRendComp->Points;
    points.resize(Joints.size(), Self().Position());
    LineRendComp->WorldSpace = true;
    for (std::size_t i = 0; i < Joints.size(); ++i) {
        const Joint* joint = Joints[i].Get();
        // A joint that is gone keeps its slot and its last point, so the others stay in step with
        // their indices.
        if (!joint)
            continue;
        // Every joint but the last gives its anchor in world space, and the last gives its own
        // position, so the ribbon ends on that object. With four joints, points 0 to 2 are anchors
        // and point 3 is a position.
        const Vec3 point = i + 1 < Joints.size() ? joint->Self().ToWorld(joint->Anchor) : joint->Self().Position();
        points[i] = WithY(point, ChainHeight);
    }
}

void WreckingBall::OnPrePlayerTeleport() {
    if (!MovesWithPlayer)
        return;
    // The list already holds the nested emitters, so each is told to act on itself alone.
    for (const Ref<ParticleEmitter>& emitter : Self().GetAllInChildren<ParticleEmitter>(Inactive::Include))
        emitter->Stop(Reaching::ThisOnly);
}

void WreckingBall::OnPlayerTeleported(Vec2 offset) {
    if (!MovesWithPlayer)
        return;
    // The offset is doubled, and its y becomes the world's z: (30, 0) moves the ball 60 along x.
    Self().Move({2 * offset.x, 0, 2 * offset.y});
    for (const Ref<ParticleEmitter>& emitter : Self().GetAllInChildren<ParticleEmitter>(Inactive::Include))
        emitter->Play(Reaching::ThisOnly);
}

} // namespace skerrow
