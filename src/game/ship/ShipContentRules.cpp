/*
 * Checks ship content against what the game code relies on, and reports each broken expectation
 * together with the object to blame. Every rule is a function that receives a ContentCheck and
 * walks one group of assets; the constants at the end register these functions under a name.
 * CheckShips hands each ship on to CheckParts for its components and colliders. Abilities and
 * items share CheckStatusEffectList, so both are held to the same limits.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ContentCheck.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/ui/images/Atlas.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/items/kinds/Item_BasicProjectile.h"
#include "game/items/kinds/SplashItems.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/DamageCondition.h"
#include "game/ship/PlayerPerk.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/ship/abilities/ActiveShipAbility_Dash.h"
#include "game/ship/abilities/ActiveShipAbility_Fireworks.h"
#include "game/ship/abilities/StatusEffectAbilities.h"

namespace skerrow {
namespace {

// An exclusive limit on the top of the capsule's world bounds. The message in CheckParts repeats
// the number, so the two must change together.
constexpr float MaxHullHeight = 0.57f;
/// The share of a cooldown that is left under the strongest modifier.
constexpr float ShortestCooldownShare = 0.8f;

void ExpectIcon(ContentCheck& check, const std::string& name, std::string_view where) {
    check.Expect(SpriteAtlas().Has(name), where, fmt::format("there is no icon '{}'", name));
}

void ExpectClips(ContentCheck& check, const Component& owner, std::initializer_list<std::string_view> keys) {
    // Switched-off children are searched too. An owner without any clip player gets one report for
    // every key, since each expectation tests the player again.
    const auto* player = owner.Self().GetInChildren<ClipPlayer>(Inactive::Include);
    for (std::string_view key : keys)
        check.Expect(player && player->GetClips().Containing(key), owner, fmt::format("needs a clip '{}'", key));
}

void CheckStatusEffectList(ContentCheck& check, const StatusEffectList& effects, const Object& owner) {
    for (const StatusEffectData& data : effects) {
        // Asked of every effect, whatever its kind; the limits on Duration below depend on the
        // kind.
        check.Expect(data.DamageInterval > 0, owner, "a status effect needs a positive DamageInterval");
        // With an interval of 1.5, a Duration of 1 fails and 2 passes. Equal values fail as well,
        // because the comparison is strict.
        if (data.Effect == E_STATUS_EFFECT::DOT)
            check.Expect(static_cast<float>(data.Duration) > data.DamageInterval, owner,
                         "damage over time must last longer than its interval");
        else if (data.Effect == E_STATUS_EFFECT::SLOW || data.Effect == E_STATUS_EFFECT::STOP)
            check.Expect(data.Duration >= 1, owner, "a SLOW or STOP needs a Duration");
    }
}

// Tests one ship's own object, its first child and its colliders. Apart from the capsule's
// measurements, the checks do not wait for one another, so one run can report several faults of
// the same ship.
void CheckParts(ContentCheck& check, Ship& ship) {
    const SceneObject& root = ship.Self();
    check.Expect(root.Layer() == LAYER_PLAYER && root.Tag == "Player", ship, "must have the player's layer and tag");
    check.Expect(root.Get<Body>() && root.Get<BoatMotor>() && root.Get<DamageCondition>(), ship,
                 "needs a Body, a BoatMotor and a DamageCondition");
    // The ability getters of Ship work with a single ability, so a second one would be passed over
    // and a missing one leaves only their fallback texts.
    check.Expect(root.GetAll<ActiveShipAbility>().size() == 1, ship, "needs exactly one ability");
    // The child count is tested first, so that the first child is not asked for on a ship that has
    // none.
    check.Expect(root.ChildCount() > 0 && !FindAny(root.Child(0), "shield").empty(), ship,
                 "its first child must be the model, with a shield effect");
    ExpectClips(check, ship, {"Move", "Death"});

    const CapsuleCollider* hull = ship.GetDamageCollider();
    // Expect hands its condition back, so the capsule is measured only when it exists and has the
    // right form. The height is a world value and would shift with the object's scale, which is
    // why the scale must be 1.
    if (check.Expect(hull && hull->Axis == CapsuleAxis::Z && &hull->Self() != &root, ship,
                     "needs a solid capsule along z, on a child"))
        check.Expect(hull->Self().WorldScale() == Vec3(1) && hull->WorldBounds().Max.y < MaxHullHeight, ship,
                     "its capsule must be unscaled and lower than 0.57");
    const SphereCollider* range = ship.GetTargetAllocationTrigger();
    const SphereCollider* collection = ship.GetCollectionTrigger();
    // The two getters must return different colliders; one sphere serving both purposes fails.
    check.Expect(range && collection && range != collection, ship,
                 "needs a trigger sphere, and a second one after it as CollectionTrigger");
}

void CheckShips(ContentCheck& check) {
    // Tested outside the loop, because a starting ship that is absent from the catalogue would not
    // be visited there.
    check.Expect(Ship::DoesExist(GameManager::StartingShipID), "Ships/Player", "the starting ship is missing");
    for (const Ref<Ship>& ship : Ship::AllShips()) {
        // Looking the ID up must lead back to this very ship. An empty ID finds nothing, and of
        // two ships that share an ID the lookup returns only one, so the other is reported.
        check.Expect(Ship::GetPlayerShip(ship->ID) == ship, *ship, "its ID is empty or taken");
        // The prefix needs its own test, since GetShipMesh also accepts a name without an
        // underscore: a ship called Brig could find SHIP_MESH_Brig and pass on the mesh alone.
        check.Expect(ship->Self().Name.starts_with("Ship_") && Ship::GetShipMesh(ship), *ship,
                     "Ship_<X> needs a menu mesh Ships/ShipMenuMeshes/SHIP_MESH_<X>");
        check.Expect(ship->InitialHealth > 0, *ship, "needs health");
        check.Expect(ship->GetNumSlotsByType(E_SLOT_TYPE::ACTIVE) > 0 &&
                         ship->GetNumSlotsByType(E_SLOT_TYPE::PASSIVE) > 0,
                     *ship, "needs an active slot for the trident and a passive one for the cannon");
        ExpectIcon(check, ship->IconSpriteName, ship->DebugName());
        CheckParts(check, *ship);
    }
}

void CheckAbilities(ContentCheck& check) {
    for (const auto& ability : check.All<ActiveShipAbility>())
        check.Expect(ability->BaseCooldownTime > 0, *ability, "needs a cooldown");

    for (const auto& dash : check.All<ActiveShipAbility_Dash>()) {
        check.Expect(dash->WakeVFX, *dash, "needs its wake");
        // Measured at the shortest cooldown a modifier can leave. With a base of 10, 8 remain,
        // which outlasts a dash of 3 and a slowdown of 2; a base of 6 leaves 4.8 and fails.
        check.Expect(dash->BaseCooldownTime * ShortestCooldownShare > dash->DashDuration + dash->DecelerationTime,
                     *dash, "its cooldown must outlast the dash");
        // The clip names matter only for a dash that plays animations, so others may leave them
        // out.
        if (dash->PlayAnimations)
            ExpectClips(check, *dash, {dash->DashStartAnimName, dash->DashStopAnimName, dash->DashEndAnimName});
    }
    // Both weapons are dereferenced further down, so a missing part is reported once and the
    // remaining checks of this ability are skipped.
    for (const auto& fireworks : check.All<ActiveShipAbility_Fireworks>())
        if (check.Expect(fireworks->TopWeapon && fireworks->BottomWeapon && fireworks->FireworksParticlePrefab &&
                             !fireworks->TopWeaponTransform.empty() && !fireworks->BottomWeaponTransform.empty(),
                         *fireworks, "needs its launch effect, and both weapons with their launch points")) {
            // Only the top weapon has to carry a splash radius; the loop below holds for both
            // weapons.
            check.Expect(StatusEffect::GetRadiusByType(fireworks->TopWeapon->StatusEffects, E_STATUS_EFFECT::SPLASH) >
                             0,
                         *fireworks, "its top weapon needs a SPLASH with a radius");
            // Most shells come down on the water beside the enemies, and would hurt nobody.
            for (const Ref<Item_BasicProjectile>& shell : {fireworks->TopWeapon, fireworks->BottomWeapon}) {
                // The cast gives null for a shell of another class, so a wrong class and a missing
                // flag end in the same report.
                const auto* burst = As<Item_AOEProjectile>(shell.Get());
                check.Expect(burst && burst->ApplyStatusEffectsOnDeath, *fireworks,
                             "its shells must be splash weapons that burst on the water too");
            }
        }
    for (const auto& line : check.All<ActiveShipAbility_GiveStatusEffectOnHit>()) {
        check.Expect(line->SpawnStartTransform, *line, "needs a starting point");
        ExpectClips(check, *line, {"Ability"});
        CheckStatusEffectList(check, line->HitData.EffectsToGive, *line);
    }
    for (const auto& areas : check.All<ActiveShipAbility_GiveStatusEffectOnTouch>())
        CheckStatusEffectList(check, areas->EffectsToGive, *areas);
}

// A condition without any stages passes, as there is nothing to go through.
void CheckDamageStages(ContentCheck& check) {
    for (const auto& condition : check.All<DamageCondition>())
        for (const DamageConditionInfo& stage : condition->DamageInfo)
            check.Expect(stage.VFX != E_POOL_VFX::NONE, *condition, "every stage needs an effect");
}

void CheckStatusEffects(ContentCheck& check) {
    for (const StatusEffectInfo& info : StatusEffect::AllStatusEffects())
        ExpectIcon(check, info.IconName, info.Name);
    // Covers the effects that items carry. Those that abilities give are checked in
    // CheckAbilities.
    for (const auto& item : check.All<ShipItem>())
        CheckStatusEffectList(check, item->StatusEffects, *item);
}

void CheckPerks(ContentCheck& check) {
    // Each of these three types must lead to a perk. The loop below starts from the perks instead
    // and would not notice that a type has none.
    for (E_PERK_TYPE type : {E_PERK_TYPE::XP, E_PERK_TYPE::GOODS, E_PERK_TYPE::GOLD})
        check.Expect(PlayerPerkUtility::GetPerkByType(type), "Perks", fmt::format("there is no {} boost", type));
    for (const Ref<PlayerPerk>& perk : PlayerPerkUtility::AllPerks()) {
        // The same round trip as for ship IDs: a perk whose ProductID leads to another perk is
        // reported.
        check.Expect(!perk->ProductID.empty() && PlayerPerkUtility::GetPerkByID(perk->ProductID) == perk, *perk,
                     "its ProductID is empty or taken");
        check.Expect(!perk->GetShortDuration().empty() && perk->Cost.HasOneCurrencyAboveZero(), *perk,
                     "needs a duration and a cost");
        check.Expect(perk->FriendlyToSpawn != E_POOL_ENTITY::NONE, *perk, "needs a boat");
        ExpectIcon(check, perk->GetIconName(), perk->DebugName());
    }
}

// Constructing these objects is what ties a function to its rule. No other code names them, so
// removing one silently drops its checks.
const ContentRule ships("Ships", CheckShips);
const ContentRule abilities("Ship abilities", CheckAbilities);
const ContentRule damageStages("Damage stages", CheckDamageStages);
const ContentRule statusEffects("Status effects", CheckStatusEffects);
const ContentRule perks("Boosts", CheckPerks);

} // namespace

} // namespace skerrow
