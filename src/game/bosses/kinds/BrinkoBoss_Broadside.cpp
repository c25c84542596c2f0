/*
 * Runs the broadside boss's fight as one routine that waits until the player lies abeam, fires the
 * ports on that side and rests. Aggro starts the routine, while UnAggro and DeactivateBoss stop
 * it. Each volley is a pooled particle weapon, set up afresh and hung on its port.
 */
#include "game/bosses/kinds/BrinkoBoss_Broadside.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/PlayerLevel.h"
#include "game/weapons/Projectile_Particle.h"

namespace skerrow {
namespace {

constexpr float LeastBeamOffset = 0.5f;
constexpr float MostKeelOffset = 2;

} // namespace

REFLECT(BrinkoBoss_Broadside, BrinkoBoss, FIELDS(BroadsideDamage, TimeBetweenVolleys));

// Both limits are inclusive. With rightDot -0.6 and forwardDot 1.5 the player is abeam to port;
// with forwardDot 2.5 the guns stay silent.
bool BrinkoBoss_Broadside::IsAbeam(float rightDot, float forwardDot) {
    return std::abs(rightDot) >= LeastBeamOffset && std::abs(forwardDot) <= MostKeelOffset;
}

void BrinkoBoss_Broadside::Aggro() {
    HoldGround(true);
    BrinkoBoss::Aggro();
    SetTargetable(true);
    // Only one volley routine ever runs, however often the camp wakes the boss.
    StopAllRoutines();
    // Must come after StopAllRoutines, which would otherwise stop the new routine too.
    StartRoutine(Attack());
}

void BrinkoBoss_Broadside::UnAggro() {
    SetTargetable(false);
    StopAllRoutines();
    BrinkoBoss::UnAggro();
}

void BrinkoBoss_Broadside::DeactivateBoss() {
    SetTargetable(false);
    StopAllRoutines();
    SendHome();
}

Routine BrinkoBoss_Broadside::Attack() {
    while (Self().IsActiveInScene() && Health() >= 1) {
        // A paused game holds the guns: no volley is loosed at a player who cannot steer away.
        co_await GameManager::WhilePaused();
        const float rightDot = GetRightDot();
        if (!IsAbeam(rightDot, GetForwardDot())) {
            co_await NextFrame();
            continue;
        }
        LaunchProjectiles(rightDot > 0);
        co_await Seconds(TimeBetweenVolleys);
        // The extra frame makes the loop yield even when TimeBetweenVolleys is 0.
        co_await NextFrame();
    }
}

void BrinkoBoss_Broadside::LaunchProjectiles(bool starboard) {
    const std::string_view side = starboard ? "right" : "left";
    for (const Ref<SceneObject>& port : WeaponTransforms) {
        if (!port || !ToLowerContains(port->Name, side))
            continue;
        const auto volley =
            BrinkoObjectManager::Instance->GetWeapon<Projectile_Particle>(E_POOL_WEAPON::BROADSIDE_ARROW_VOLLEY);
        if (!volley)
            continue;
        // A pooled volley may still carry the settings of its last use, so all of them are written
        // again before it is made active and played. Damage is scaled here, so a level gained
        // during the fight counts from the next volley.
        volley->Self().SetLayerOfTree(Layer());
        volley->SetCollisionLayer(FRIENDLY_LAYER_MASK, true);
        volley->Self().SetParent(port.Get());
        volley->OnHitSFX = E_GAME_SFX::ARROW_HEAVY_IMPACT;
        volley->OnHitVFX = E_POOL_VFX::ARROW_IMPACT_HEAVY;
        volley->DamageRange = BrinkoStatics::ScaleBossDamage(BroadsideDamage);
        ResetTransform(volley->Self(), true);
        volley->Self().SetActive(true);
        volley->PlayParticle(true);
    }
}

} // namespace skerrow
