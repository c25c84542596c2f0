/*
 * Switches the game's locale when a solid collider on the player layer enters the trigger and the
 * game manager allows the change. The first entry also settles where the emblem stands, and
 * LocaleDiscovered remembers that it happened. From then on a map toggle hands the emblem's sprite
 * and place to UIMapManager.
 */
#include "game/world/volumes/WorldLocaleVolume.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/data/Variable.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/world/map/BrinkoMapManager.h"
#include "game/world/map/UIMapManager.h"

namespace skerrow {
namespace {

constexpr float SecondsUntilEnabled = 0.5f;
constexpr int FirstLevelWithoutNatives = 10;

} // namespace

REFLECT(WorldLocaleVolume, Component, FIELDS(Locale, LocaleSpriteTransform, SpriteVariable, IconSize, Offset));

void WorldLocaleVolume::OnCreate() {
    LocaleBounds = Self().Require<Collider>().WorldBounds();
    BrinkoMapManager::OnMapToggled.Add(this, &WorldLocaleVolume::ShowOnMap);
    GameManager::OnBeginPlay.Add(this, &WorldLocaleVolume::DelayedEnableCollider);
}

// Height is dropped before the query, so that it cannot sway which point is nearest, and again
// from the result.
Vec3 WorldLocaleVolume::GetClosestPoint(Vec3 position) const {
    return Flat(Self().Require<Collider>().ClosestPoint(Flat(position)));
}

void WorldLocaleVolume::ToggleColliderComponent(bool on) {
    Self().Require<Collider>().SetEnabled(on);
}

void WorldLocaleVolume::DelayedEnableCollider() {
    InvokePauseable(this, [this] { ToggleColliderComponent(true); }, SecondsUntilEnabled);
}

void WorldLocaleVolume::OnTriggerEnter(Collider& other) {
    const Ref<GameManager> game = GameManager::Instance();
    if (other.IsTrigger || other.Self().Layer() != LAYER_PLAYER || !game->CanChangeLocale(Locale))
        return;
    LocaleSpriteTransform->SetActive(true);
    game->ChangeLocale(Locale);
    // With entry at x 0, the centre at x 100 and Offset 1, the emblem lands at x 1. Later entries
    // leave it there, and the HUMAN emblem is not moved at all.
    if (!LocaleDiscovered && Locale != E_WORLD_LOCALE::HUMAN) {
        const Vec3 entry = other.Self().Position();
        LocaleSpriteTransform->SetPosition(entry + DirectionTo(entry, LocaleBounds.Centre()) * Offset);
    }
    LocaleDiscovered = true;
}

void WorldLocaleVolume::ShowOnMap() {
    if (!LocaleDiscovered)
        return;
    // At level 9 the HUMAN locale still shows the natives' landmark; from level 10 it shows its
    // own sprite.
    const bool amongNatives =
        Locale == E_WORLD_LOCALE::HUMAN && PlayerProfile::LoadedProfile->PlayerLevel < FirstLevelWithoutNatives;
    UIMapManager::AddSpriteToMap(InstanceId(), amongNatives ? "Landmark_Natives" : SpriteVariable->Value,
                                 LocaleSpriteTransform->Position(), IconSize->Value);
}

} // namespace skerrow
