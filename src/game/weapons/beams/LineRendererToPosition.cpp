/*
 * Draws a line from a moving source to a tip running over the water, then sets off blasts along
 * that path. StartMoving hands the source and the path's two ends to Move, which redraws the line
 * and then passes the ends on to BurstAfterDark. That hides the line, waits, calls Burst and gives
 * the object up. Switching the object off stops the routine wherever it stands, so a run cut short
 * that way sets off no blasts.
 */
#include "game/weapons/beams/LineRendererToPosition.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/SplashDamage.h"

namespace skerrow {

namespace {

constexpr float SweepSeconds = 1;
constexpr float DarkSeconds = 1;

} // namespace

REFLECT(LineRendererToPosition, Component, FIELDS(EndTransform, LineRendererComp, Damage));

void LineRendererToPosition::OnCreate() {
    if (!LineRendererComp)
        LineRendererComp = Self().Get<LineRibbon>();
    // Move writes the front and the back point, so the line needs two separate entries from the
    // start.
    if (LineRendererComp)
        LineRendererComp->Points.assign(2, Self().Position());
}

void LineRendererToPosition::OnDisable() {
    StopAllRoutines();
    // BurstAfterDark leaves the line hidden, so it is shown again here for the next use.
    if (LineRendererComp)
        LineRendererComp->SetEnabled(true);
}

void LineRendererToPosition::StartMoving(Ref<SceneObject> source, Vec3 start, Vec3 end) {
    if (!Self().IsActive())
        Self().SetActive(true);
    StartRoutine(Move(std::move(source), start, end));
}

Routine LineRendererToPosition::Move(Ref<SceneObject> source, Vec3 start, Vec3 end) {
    for (float t = 0; t < SweepSeconds;) {
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        // A lost source ends the drawing early, yet the blasts still follow along the whole path,
        // the unswept part included.
        if (!source || !source->IsActiveInScene())
            break;
        const Vec3 tip = WaterLevel(Lerp(start, end, t / SweepSeconds));
        if (EndTransform)
            EndTransform->SetPosition(tip);
        if (LineRendererComp) {
            LineRendererComp->Points.front() = source->Position();
            LineRendererComp->Points.back() = EndTransform ? EndTransform->Position() : tip;
        }
        t += Time::Delta();
        co_await EndOfFrame();
    }
    co_await BurstAfterDark(start, end);
}

Routine LineRendererToPosition::BurstAfterDark(Vec3 start, Vec3 end) {
    if (LineRendererComp)
        LineRendererComp->SetEnabled(false);
    if (AudioSource* sound = Self().Get<AudioSource>())
        sound->Stop();
    co_await Seconds(DarkSeconds);
    Burst(start, end);
    StashOrDestroy(this);
}

void LineRendererToPosition::Burst(Vec3 start, Vec3 end) const {
    for (int i = 0; i < Blasts; ++i) {
        const Ref<DoSplashDamage> blast =
            BrinkoObjectManager::Instance->GetWeapon<DoSplashDamage>(E_POOL_WEAPON::CRAB_FIRE_SPIKE);
        if (!blast)
            continue;
        blast->Self().SetLayerOfTree(Self().Layer());
        // The fractions run from 0 to 5/6, so the first blast falls on start and none on end.
        // Without the cast, integer division would give 0 for all six.
        blast->Self().SetPosition(WaterLevel(Lerp(start, end, static_cast<float>(i) / Blasts)));
        blast->Self().SetActive(true);
        blast->Damage(BlastRadius, Damage, FRIENDLY_LAYER_MASK, true);
    }
    BrinkoAudioManager::SFXManager->PlaySFX(E_GAME_SFX::EXPLOSION_BLAST_ROCK, 1, false, true);
}

} // namespace skerrow
