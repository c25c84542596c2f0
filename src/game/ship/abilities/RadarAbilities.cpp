/*
 * Marks what lies about the ship on the maps, either as a string of short pings or as one part of
 * a timed dive. Both abilities ask physics for the colliders around the ship, turn them into
 * objects through PulseFinds and hang map icons on those objects, and a pauseable timer later
 * takes each icon off. The dive is one long routine that hides the ship, heals it, pulses and
 * surfaces, and the Submerged flag spans it from the first change to the last. Healing runs on its
 * own repeating timer beside that routine, so it has to be stopped separately.
 */
#include "game/ship/abilities/RadarAbilities.h"

#include "engine/animation/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/camps/CampZones.h"
#include "game/core/data/Variable.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/world/map/UpdateMapPosition.h"

namespace skerrow {
namespace {

constexpr Color RadarRed{1, 0, 0, 1};
constexpr int RadarRenderOrder = 10;
constexpr float DiveScaleTime = 0.1f;
constexpr float SurfaceScaleTime = 0.15f;
/// Icons of the dive outlast the pulses, the wait under water and the surfacing by this much more.
constexpr float DiveIconSlack = 3;

/// Whether the object, something below it or something above it is on the minimap already.
bool HasMinimapIcon(const SceneObject& object) {
    // An inactive icon counts too. This keeps an object found twice, say by its own collider and
    // by its camp's zone, from getting a second icon while the first one lasts.
    return object.GetInChildren<UpdateMapPosition_Minimap>(Inactive::Include) ||
           object.GetInParents<UpdateMapPosition_Minimap>(Inactive::Include);
}

/// The active enemies of a camp zone that the collider marks, or else the collider's own object.
std::vector<Ref<SceneObject>> PulseFinds(const Collider& collider) {
    const SceneObject& object = collider.Self();
    // A zone without active enemies gives an empty list, so the zone's own object is not marked in
    // their place.
    if (!object.Get<AIEntityCampZone>())
        return {&collider.Self()};
    std::vector<Ref<SceneObject>> enemies;
    for (const Ref<BrinkoEnemy>& enemy : object.GetAllInChildren<BrinkoEnemy>())
        enemies.emplace_back(&enemy->Self());
    return enemies;
}

template <class Icon>
void RemoveLater(Icon& icon, float lifetime) {
    // The icon is the timer's owner, and the lambda keeps a bare reference to it, so the lambda
    // may run only while that icon exists.
    InvokePauseable(&icon, [&icon] { Destroy(&icon); }, lifetime);
}

} // namespace

REFLECT(ActiveShipAbility_Radar, ActiveShipAbility,
        FIELDS(radarDetectionRadius, detectionLayers, minimapSpriteName, minimapSpriteSize, minimapIconLifetime,
               minimapIconPingDelay));
REFLECT(ActiveShipAbility_Submarine, ActiveShipAbility,
        FIELDS(StartAbilityAnimName, EndAbilityAnimName, MoveAnimName, TimeBeforeBreach, SurfaceWake, SubmergeWake,
               HealInterval, HealAmount, RadarDetectionRadius, RadarDetectionLayers, RadarPulseVFX, MapSpriteName,
               MinimapSpriteSize, MinimapIconLifetime, MapIconColor, BigMapSpriteSize));

// Radar.

Routine ActiveShipAbility_Radar::FireAbilityCallback() {
    co_await ActiveShipAbility::FireAbilityCallback();
    // Read once, so the finds are those around the ship at this moment, however far it sails
    // during the pings.
    const Vec3 centre = ShipComponent->Self().Position();
    std::vector<Ref<SceneObject>> finds;
    for (Collider* collider : Physics::OverlapSphere(centre, radarDetectionRadius, detectionLayers))
        std::ranges::copy(PulseFinds(*collider), std::back_inserter(finds));
    for (const Ref<SceneObject>& found : finds) {
        // Waits lie between finding and marking, so an object may be gone by its turn. Its wait
        // runs all the same and keeps the rhythm: five finds at a delay of 0.2 ping at 0, 0.2,
        // 0.4, 0.6 and 0.8 seconds.
        if (found)
            AddRadarIcon(*found);
        co_await Seconds(minimapIconPingDelay);
    }
}

void ActiveShipAbility_Radar::AddRadarIcon(SceneObject& object) const {
    if (HasMinimapIcon(object))
        return;
    auto& icon = object.Add<UpdateMapPosition_Minimap>();
    icon.InitSettings(true, RadarRed, RadarRenderOrder);
    icon.ChangeMapInfo(minimapSpriteName, minimapSpriteSize);
    RemoveLater(icon, minimapIconLifetime);
}

// Submarine.

void ActiveShipAbility_Submarine::OnCreate() {
    ActiveShipAbility::OnCreate();
    if (SubmergeWake)
        SubmergeWake->SetActive(false);
}

std::vector<AbilityStatInfo> ActiveShipAbility_Submarine::GetStats() const {
    return {CooldownStat(), {"Heal", "", static_cast<float>(HealAmount)}, {"Interval", "", HealInterval}};
}

bool ActiveShipAbility_Submarine::WaitForAbilityCheck() const {
    // The flag is tested first, so a dive under way answers true whatever the base check would
    // say.
    return Submerged || ActiveShipAbility::WaitForAbilityCheck();
}

void ActiveShipAbility_Submarine::HealShip() {
    // HealEvent can hold one timer, so the earlier one is removed before it is overwritten;
    // otherwise two heals would repeat and only the later could be stopped.
    StopHealing();
    HealEvent = InvokePauseable(this, &ActiveShipAbility_Submarine::OnHeal, HealInterval, true);
}

void ActiveShipAbility_Submarine::StopHealing() {
    RemovePauseableEvent(HealEvent);
    HealEvent = nullptr;
}

void ActiveShipAbility_Submarine::OnHeal() {
    if (ShipComponent && !ShipComponent->IsDead())
        ShipComponent->GiveHealth(HealAmount);
}

// The wakes are switched in different ways: the surface emitters, inactive ones included, are
// played and stopped one by one, while the submerged wake is turned on and off as a whole object.
void ActiveShipAbility_Submarine::PlaySurfacedWake() const {
    if (SurfaceWake)
        for (const Ref<ParticleEmitter>& wake : SurfaceWake->GetAllInChildren<ParticleEmitter>(Inactive::Include))
            wake->Play();
    if (SubmergeWake)
        SubmergeWake->SetActive(false);
}

void ActiveShipAbility_Submarine::PlaySubmergedWake() const {
    if (SurfaceWake)
        for (const Ref<ParticleEmitter>& wake : SurfaceWake->GetAllInChildren<ParticleEmitter>(Inactive::Include))
            wake->Stop();
    if (SubmergeWake)
        SubmergeWake->SetActive(true);
}

void ActiveShipAbility_Submarine::ScaleHull(float scale, float seconds) const {
    if (const Ref<CapsuleCollider> hull = ShipComponent->GetDamageCollider())
        ScaleTween::Start(hull->Self(), seconds, Vec3(scale));
}

Routine ActiveShipAbility_Submarine::FireAbilityCallback() {
    co_await ActiveShipAbility::FireAbilityCallback();
    Ship& ship = *ShipComponent;
    // Flag and targeting change before the clip down plays and change back after the clip up has
    // run, so the ship cannot be targeted during either clip.
    Submerged = true;
    ship.SetTargetable(false);
    PlaySubmergedWake();
    ship.PlayAnimation(StartAbilityAnimName, 1, Playback::Once);
    const float downTime = GetAnimationTime(ship.ShipAnimationComponent.Get(), StartAbilityAnimName);
    // Read before the dive because the icons' lifetime needs it long before this clip plays.
    const float upTime = GetAnimationTime(ship.ShipAnimationComponent.Get(), EndAbilityAnimName);
    co_await Seconds(downTime);

    const E_ENTITY_SIZE size = std::exchange(ship.ShipSize, E_ENTITY_SIZE::DEFAULT);
    ScaleHull(SubmergedScale, DiveScaleTime);
    HealShip();
    // The icons go up before the pulses, so their lifetime must cover all that follows. With the
    // defaults it is 2 + 10 + 3 = 15 seconds plus the clip up; the pulses use 3, the wait 10 and
    // the clip its own length, which leaves 2 seconds on the surface.
    co_await DoRadarPulse(MinimapIconLifetime + TimeBeforeBreach + upTime + DiveIconSlack);
    co_await Seconds(TimeBeforeBreach);

    // Surfacing goes to a scale of 1, not to a remembered one, so the hull's object has to rest at
    // unit scale.
    ScaleHull(1, SurfaceScaleTime);
    ship.ShipSize = size;
    ship.PlayAnimation(EndAbilityAnimName, 1, Playback::Once);
    co_await Seconds(upTime);
    // Healing lasts through the clip up as well.
    StopHealing();
    PlaySurfacedWake();
    ship.SetTargetable(true);
    ship.PlayAnimation(MoveAnimName, 1, Playback::Loop);
    Submerged = false;
}

Routine ActiveShipAbility_Submarine::DoRadarPulse(float iconLifetime) {
    PlaySoundEffect(E_GAME_SFX::SUBMARINE_RADAR_PING);
    const Vec3 centre = ShipComponent->Self().Position();
    for (Collider* collider : Physics::OverlapSphere(centre, RadarDetectionRadius, RadarDetectionLayers))
        for (const Ref<SceneObject>& found : PulseFinds(*collider))
            if (found)
                AddIconToMaps(*found, iconLifetime);
    // The first pulse comes at once and the others a second apart, so four pulses take three
    // seconds.
    for (int pulse = 0; pulse < RadarPulses; ++pulse) {
        if (pulse > 0)
            co_await Seconds(1);
        if (RadarPulseVFX)
            RadarPulseVFX->Play();
    }
}

void ActiveShipAbility_Submarine::AddIconToMaps(SceneObject& object, float lifetime) const {
    // The icons go on as a pair or not at all: an object with either one already gets neither.
    if (HasMinimapIcon(object) || object.Get<UpdateMapPosition_BigMap>())
        return;
    auto& bigMap = object.Add<UpdateMapPosition_BigMap>();
    auto& minimap = object.Add<UpdateMapPosition_Minimap>();
    minimap.InitSettings(true, MapIconColor, 0);
    minimap.ChangeMapInfo(MapSpriteName, MinimapSpriteSize);
    bigMap.InitSettings(true, MapIconColor);
    bigMap.ChangeMapInfo(MapSpriteName, BigMapSpriteSize);
    RemoveLater(bigMap, lifetime);
    RemoveLater(minimap, lifetime);
}

void ActiveShipAbility_Submarine::ShipComponent_OnKill() {
    // A ship sunk under water stays there, out of reach.
    ActiveShipAbility::ShipComponent_OnKill();
    StopHealing();
}

// Ends only the heal; the dive's routine puts the flag, the hull and the targeting back when it
// surfaces.
void ActiveShipAbility_Submarine::DeactivateAbility() {
    StopHealing();
}

} // namespace skerrow
