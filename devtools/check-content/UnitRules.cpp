// What units, their camps, catalogues, wanted stages and attacks must meet, beyond what their own classes check.

#include "engine/animation/ClipMachine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeInfo.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/EntityInformation.h"
#include "game/ai/bounty/BountyData.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/ai/camps/CampZones.h"
#include "game/ai/kinds/Carrier.h"
#include "game/ai/movement/AIBehavior_Movement.h"
#include "game/ai/movement/HomingMovement.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/attacks/AnimationAttacks.h"
#include "game/attacks/AreaParticleAttacks.h"
#include "game/attacks/CloseAttacks.h"
#include "game/attacks/EvilTowerAttacks.h"
#include "game/attacks/Guns.h"
#include "game/attacks/HitScanAttacks.h"
#include "game/attacks/HomingAttacks.h"
#include "game/attacks/LaunchProjectile.h"
#include "game/attacks/NukeAttacks.h"
#include "game/attacks/ParticleAttacks.h"
#include "game/attacks/SplashAttacks.h"
#include "game/ship/BoatMotor.h"
#include "game/weapons/ProjectileSmart.h"
#include "game/weapons/ProjectileSmartKinds.h"
#include "game/weapons/Projectile_Particle.h"
#include "game/weapons/Projectile_Single.h"
#include "game/weapons/Projectile_TechMissile.h"
#include "game/weapons/RegisterEntityOnTouch.h"
#include "game/weapons/SplashDamage.h"
#include "game/weapons/StatusEffectContact.h"
#include "game/weapons/SteelTrap.h"
#include "game/weapons/TrapProjectiles.h"
#include "game/weapons/WheelOfDeath.h"
#include "game/weapons/beams/ChargedBeam.h"
#include "game/weapons/beams/Projectile_Beam.h"
#include "game/weapons/beams/Raycast.h"
#include "game/world/chunks/Placeholders.h"

#include <set>

namespace skerrow {
namespace {

/// Above any level that a player can reach.
constexpr int BeyondLastLevel = 100;

// Child order is the contract: child 0 is the model, child 1 the damage capsule and child 2 the
// effects, while further children are allowed. Failed expectations are reported and the function
// goes on, so one run can show several layout mistakes of the same unit. Reordering the children
// of a unit's asset breaks these lookups even when nothing has been removed.
void CheckLayout(ContentCheck& check, const BrinkoAIEntity& unit) {
    const SceneObject& root = unit.Self();
    check.Expect(root.Get<Body>(), unit, "a unit needs a Body on its root");
    // Expect returns whether the condition held. A root with two children or fewer is reported
    // once and left there, since the lookup of child 1 below relies on this test.
    if (!check.Expect(root.ChildCount() >= 3, unit,
                      "a unit's first children are its model, its capsule and its effects"))
        return;
    // The search includes inactive objects, so a capsule that is switched off in the asset still
    // counts.
    check.Expect(root.Child(1).GetInChildren<CapsuleCollider>(Inactive::Include), unit,
                 "a unit's second child holds its damage capsule");
    const ClipPlayer* clips = unit.GetAnimationComponent();
    // There are two ways to pass: a clip named exactly "death" in the unit's ClipPlayer, or a
    // ClipMachine somewhere under the root. The player may be null, so it is tested before its
    // clips are read.
    check.Expect((clips && clips->GetClips().Containing("death")) || root.GetInChildren<ClipMachine>(), unit,
                 "a unit needs a death clip on the first child of its model, or a ClipMachine");
    // Both movement rules open with the negated MovementBehavior, so a unit that stays in place
    // passes without a motor or a Move clip.
    check.Expect(!unit.MovementBehavior || root.Get<BoatMotor>(), unit, "a unit that moves needs a BoatMotor");
    check.Expect(!unit.MovementBehavior || (clips && clips->GetClips().Containing("Move")) ||
                     root.GetInChildren<ClipMachine>(),
                 unit, "a unit that moves needs a Move clip beside its death clip");
}

// Compares the far end of each attack's range with the radius of the sphere that finds targets.
// With a radius of 12, an attack ending at 12 passes and one ending at 15 is reported, as the unit
// would not pick up targets that the attack could reach. Null attack slots are skipped, and a unit
// without attacks needs no sphere.
void CheckReach(ContentCheck& check, const BrinkoAIEntity& unit) {
    const SphereCollider* trigger = unit.GetTargetAllocationTrigger();
    for (const AIBehavior_Attack* attack : unit.AttackBehaviors)
        check.Expect(!attack || (trigger && trigger->Radius >= attack->AttackRange.RangeEnd), unit,
                     "a unit needs a trigger sphere that covers the range of its attacks");
}

// The rule is a namespace-scope constant built from a title and a function, and nothing here calls
// it by name. New checks that concern a single unit belong in this loop.
const ContentRule unitsAreWhole("Units", [](ContentCheck& check) {
    for (const BrinkoAIEntity* unit : check.All<BrinkoAIEntity>()) {
        CheckLayout(check, *unit);
        CheckReach(check, *unit);
    }
});

// Works in both directions: first from the races to the catalogues, to find a race that has none,
// then from each catalogue to its units, to find one filed under the wrong race. DEFAULT is exempt
// from the first pass.
const ContentRule racesHaveCatalogues("Race catalogues", [](ContentCheck& check) {
    const auto& catalogues = EntityInformation::AllEntitiesInfo();
    for (const E_ENTITY_RACE race : EnumValues<E_ENTITY_RACE>())
        check.Expect(race == E_ENTITY_RACE::DEFAULT ||
                         FindIf(catalogues, [&](const EntityInformation* each) { return each->Race == race; }),
                     "EntityInformation", fmt::format("{} has no catalogue", race));
    for (const EntityInformation* catalogue : catalogues) {
        // The index also advances past entries that fail, so the number in a message is the
        // position in the catalogue's list.
        for (int index = 0; const BrinkoAIEntity* unit : catalogue->Entities) {
            // The nested test keeps an empty slot from being dereferenced: the race is compared
            // only once the unit is known to exist.
            if (check.Expect(unit, *catalogue, fmt::format("{} must have a BrinkoAIEntity component", index)))
                check.Expect(unit->EntityRace == catalogue->Race, *catalogue,
                             fmt::format("{} {} must be right race", index, unit->EntityName));
            ++index;
        }
    }
});

// Without the table nothing else can be checked, so a failed load ends the rule after
// ExpectResource has been asked for it.
const ContentRule spawnerFollowsIds("Entity spawner", [](ContentCheck& check) {
    const auto* spawner = check.ExpectResource<BrinkoEntitySpawner>(BrinkoEntitySpawner::TablePath);
    if (!spawner)
        return;
    // One id has no entry, hence the added 1: with 10 ids the table must hold 9 entries.
    check.Expect(spawner->SpawnTypes.size() + 1 == EnumValues<E_POOL_ENTITY>().size(), *spawner,
                 "there must be one entry for each id");
    for (int index = 0; const auto& [id, unit] : spawner->SpawnTypes) {
        // Entries must carry the ids 0, 1, 2 and so on in that order. The index advances for every
        // entry, whether or not it matches, so a table reading 0, 1, 3, 2 gives two complaints,
        // one at each swapped entry.
        check.Expect(ToInt(id) == index++, *spawner, fmt::format("{} is out of order", id));
        // A round trip: looking the unit up by its name must lead back to the id of this entry.
        // When two units share a name the lookup can answer with only one id, so the other unit is
        // reported. An entry without a unit is counted as unfilled, not as a mistake.
        if (unit)
            check.Expect(BrinkoEntitySpawner::GetEntity(unit->EntityName) == id, *unit, "its name is taken");
        else
            check.Unfilled(fmt::format("E_POOL_ENTITY.{}", id));
    }
});

// FindIf gives a pointer to the list's element, which is itself a pointer to the table, hence the
// double dereference below.
void CheckHunters(ContentCheck& check, E_WANTED_STAGE stage) {
    const auto* table =
        FindIf(BountyData::AllBounties(), [&](const BountyData* each) { return each->BountyStage == stage; });
    // A stage without a table is content still to come, so it is listed as unfilled and the row
    // checks are skipped.
    if (!table)
        return check.Unfilled(fmt::format("E_WANTED_STAGE.{}", stage));
    const std::vector<BountyInfo>& rows = (*table)->Info;
    // The emptiness test must come first, because back() on an empty vector is undefined. Rows
    // ending at levels 10, 40 and 100 pass; 10 and 40 alone fail, since a player above 40 would
    // find no row, and 40, 10, 100 fail for their order.
    check.Expect(!rows.empty() && rows.back().Level >= BeyondLastLevel &&
                     std::ranges::is_sorted(rows, {}, &BountyInfo::Level),
                 **table, "its rows must rise by level, and cover every level");
    for (const BountyInfo& row : rows)
        check.Expect(!row.ToSpawn.empty(), **table, "every row needs a hunter");
}

// Takes each stage but NONE and checks both sides of it: the table of hunters that it sends, and
// the bounty at which each manager enters it.
const ContentRule stagesAreComplete("Wanted stages", [](ContentCheck& check) {
    for (const E_WANTED_STAGE stage : EnumValues<E_WANTED_STAGE>()) {
        if (stage == E_WANTED_STAGE::NONE)
            continue;
        CheckHunters(check, stage);
        // An entry counts only if it has a Bounty and a value above 0. The Bounty is tested before
        // BountyValue is called, so an entry without one is passed over instead of being asked for
        // its value.
        const auto isThreshold = [&](const BountyManager::BountyInfo& each) {
            return each.WantedStage == stage && each.Bounty && each.BountyValue() > 0;
        };
        // The threshold is demanded of each manager separately: one that has it does not make up
        // for another that lacks it.
        for (const BountyManager* manager : check.All<BountyManager>())
            check.Expect(FindIf(manager->Bounties, isThreshold), *manager, fmt::format("{} needs a threshold", stage));
    }
});

// Two movement classes are accepted, the basic boss's and the carrier's, along with anything that
// As accepts as one of them. A new movement that returns to its camp has to be added here, or
// camps that use it will be reported. An empty slot passes.
void CheckWayHome(ContentCheck& check, const Component& camp, const BrinkoAIEntity* unit) {
    check.Expect(!unit || As<AIMovementBehavior_BossBasic>(unit->MovementBehavior) ||
                     As<AIMovementBehavior_Carrier>(unit->MovementBehavior),
                 camp, "a camp that can re-aggro may only hold units whose movement brings them home");
}

// Camps come in two classes that keep their units in different places, so each has its own loop.
// Those that cannot re-aggro are left out, as their units may use any movement.
const ContentRule recalledUnitsGetHome("Camps", [](ContentCheck& check) {
    for (const CampZone* camp : check.All<CampZone>())
        if (camp->CanReaggro)
            for (const BrinkoAIEntity* unit : camp->Units())
                CheckWayHome(check, *camp, unit);
    for (Dummy_Camp* camp : check.All<Dummy_Camp>()) {
        if (!camp->CanReaggro)
            continue;
        for (const BrinkoEnemy* unit : camp->CampEnemies)
            CheckWayHome(check, *camp, unit);
        // An adjusted camp has a second list of members beside CampEnemies, so both are walked.
        if (const auto* adjusted = As<DummyCamp_Adjusted>(camp))
            for (const CampEnemy& member : adjusted->CampEnemiesAsStructArray)
                CheckWayHome(check, *camp, member.Enemy);
    }
});

/// An id without a template is only unfilled, which the pools' own rule counts.
template <class Weapon, class Culprit>
void ExpectPooled(ContentCheck& check, const Culprit& attack, E_POOL_WEAPON id) {
    const std::string path = fmt::format("Pools/WEAPON/{}", id);
    // LoadObject asks whether there is anything at the path, and Load then asks for the wanted
    // class on it. Only a template that exists but lacks the class is an error. NONE is skipped,
    // so an attack that names no weapon passes here.
    if (id != E_POOL_WEAPON::NONE && Resources::LoadObject(path))
        check.Expect(Resources::Load<Weapon>(path) != nullptr, attack,
                     fmt::format("the weapon {} must carry a {}", id, Weapon::StaticType().Name));
}

// Pairs a class of attack with the class its weapon must carry. It reads WeaponToFire, so an
// attack that keeps its weapon id in another field needs a loop of its own.
template <class Attack, class Weapon>
void ExpectKindFires(ContentCheck& check) {
    for (const auto& attack : check.All<Attack>())
        ExpectPooled<Weapon>(check, *attack, attack->WeaponToFire);
}

// Each line is one pairing of attack and weapon. An attack class that is missing from the pairings
// in this rule and the next gets no weapon check from either of them.
const ContentRule AttacksFitTheirWeapons("Attacks", [](ContentCheck& check) {
    ExpectKindFires<AIAttackBehavior_LaunchProjectile, Projectile_Smart>(check);
    ExpectKindFires<AIAttackBehavior_LaunchProjectile_Heal, ProjectileSmart_SameLayer>(check);
    ExpectKindFires<AIAttackBehavior_Particle, Projectile_Particle>(check);
    ExpectKindFires<AIAttackBehavior_ParticleToColliderSize, Projectile_Particle>(check);
    ExpectKindFires<AIAttackBehavior_Artillery, Projectile_Particle>(check);
    // The acid spit names its weapon in WeaponToSpawn, which the pairing helper does not read.
    for (const auto& spit : check.All<AIAttackBehavior_Particle_AcidSpit>())
        ExpectPooled<GiveStatusEffectOnTouch>(check, *spit, spit->WeaponToSpawn);
    for (const auto& heal : check.All<AIAttackBehavior_LaunchProjectile_Heal>()) {
        check.Expect(heal->TargetType == E_TARGET_QUERY_TYPE::HEAL && !heal->FireWithinAngle, *heal,
                     "a healer aims at its HEAL target, with FireWithinAngle off");
        // The amount must divide into the steps without a remainder, as whole-number shares would
        // otherwise not add up to it: with 10 steps, 50 gives 5 each, while 25 leaves 5 over.
        check.Expect(heal->HealAmount % heal->NUM_HEAL_STEPS == 0, *heal, "HealAmount must be a multiple of 10");
    }
});

/// The kinds that fire a body take one of their own class; the others name a weapon only so that they fire at all.
const ContentRule newerAttacksFitTheirWeapons("Attacks", [](ContentCheck& check) {
    ExpectKindFires<AIAttackBehavior_LaunchMine, Projectile_Mine>(check);
    ExpectKindFires<AIAttackBehavior_Boomerang, Projectile_Boomerang>(check);
    ExpectKindFires<AIAttackBehavior_MissileLauncher, RegisterEntityOnTouch>(check);
    ExpectKindFires<AIAttackBehavior_Shotgun, Projectile_Particle>(check);
    ExpectKindFires<AIAttackBehavior_MachineGun, Projectile_Particle>(check);
    ExpectKindFires<AIAttackBehavior_MultiMachineGun, Projectile_Particle>(check);
    ExpectKindFires<AIAttackBehavior_Sniper, Projectile_Single>(check);
    ExpectKindFires<AIAttackBehavior_LaunchRaycast, Raycast>(check);
    ExpectKindFires<AIAttackBehavior_LaunchBeam, Projectile_Beam>(check);
    ExpectKindFires<AIAttackBehavior_ChargedBeam, ChargedBeam>(check);
    ExpectKindFires<AIAttackBehavior_Nuke, Projectile_Dumb>(check);
    ExpectKindFires<AIAttackBehavior_ForcePush, DoSplashDamage>(check);
    ExpectKindFires<AIAttackBehavior_WheelOfDeath, WheelOfDeath>(check);
    ExpectKindFires<AIAttackBehavior_Saw, Projectile_Saw>(check);
    ExpectKindFires<AIAttackBehavior_SteelTrap, SteelTrap>(check);
    // The missile launcher takes this id whatever it is told to fire.
    ExpectPooled<Projectile_TechMissile>(check, std::string_view("AI/Attacks"), E_POOL_WEAPON::HOMING_MISSILE);

    // Both numbers must be above 0: an attack that lays no mines is as much a mistake as mines
    // that do no damage.
    for (const auto& mine : check.All<AIAttackBehavior_LaunchMine>())
        check.Expect(mine->HitInfo.Damage > 0 && mine->NumMines > 0, *mine,
                     "a mine carries the damage of its HitInfo, which must not be 0");
    for (const auto& heal : check.All<AIAttackBehavior_Heal>())
        check.Expect(heal->TargetType == E_TARGET_QUERY_TYPE::HEAL && !heal->FireWithinAngle, *heal,
                     "a healer aims at its HEAL target, with FireWithinAngle off");
    for (const auto& leap : check.All<AIAttackBehavior_FollowCurve>())
        check.Expect(leap->MovementCurve.EndTime() > 0, *leap, "a leap's curve must end after 0");
    // The emptiness test is needed beside all_of, which is true for an empty list.
    for (const auto& composite : check.All<AIAttackBehavior_SequentialBehaviors>())
        check.Expect(!composite->SequentialBehaviors.empty() &&
                         std::ranges::all_of(composite->SequentialBehaviors,
                                             [](const SequentialBehaviorData& entry) { return entry.AttackBehavior; }),
                     *composite, "a composite needs entries, each with an attack");
    for (const auto& summon : check.All<AIAttackBehavior_RandomAnimation>())
        check.Expect(!summon->RandomAttacks.empty(), *summon, "a summon's attack needs attacks to choose from");
    // Whether the ranges are acceptable as a set is asked of the attack class itself, so that this
    // rule follows the class when it changes; each band is then checked alone.
    for (const auto& bands : check.All<AIAttackBehavior_AnimatorMultiRange>())
        check.Expect(AIAttackBehavior_AnimatorMultiRange::MustHaveRanges(bands->AnimatorRanges) &&
                         std::ranges::all_of(bands->AnimatorRanges, &AnimatorRange::IsValid),
                     *bands, "a ranged animator attack needs bands, each with a trigger");
});

/// Every kind of movement and of attack that the game has is used by at least one asset.
template <class Behavior>
void ExpectEachKindUsed(ContentCheck& check) {
    // Gathers the class names of the assets first, then holds them against the registered kinds.
    // Several assets of one kind leave a single entry.
    std::set<std::string_view, std::less<>> used;
    for (const auto& asset : check.All<Behavior>())
        used.insert(asset->ClassName());
    // The names are compared as text, so ClassName and the registered Name must agree for a kind
    // to count as used. Kinds without a Create function are passed over, as no asset could be made
    // of them.
    for (const TypeInfo* kind : TypeInfo::AllDerivedFrom(Behavior::StaticType())) {
        if (kind->Create)
            check.Expect(used.contains(kind->Name), "AI", fmt::format("{} has no asset", kind->Name));
    }
}

const ContentRule everyKindHasAnAsset("Behaviour kinds", [](ContentCheck& check) {
    ExpectEachKindUsed<AIBehavior_Movement>(check);
    ExpectEachKindUsed<AIBehavior_Attack>(check);
});

// True as soon as one unit matches both type and size. Empty slots in the catalogue are skipped.
bool HasOfSize(const EntityInformation& catalogue, E_TARGETABLE_TYPE type, E_ENTITY_SIZE size) {
    return FindIf(catalogue.Entities, [&](const BrinkoAIEntity* unit) {
        return unit && unit->BaseTargetType == type && unit->EntitySize == size;
    });
}

// A race that holds islands, and so builds towers, sails ships and builds towers of all three sizes. The hunters'
// fleets are of the sizes their stages ask for.
const ContentRule cataloguesSpanTheSizes("Race sizes", [](ContentCheck& check) {
    for (const EntityInformation* catalogue : EntityInformation::AllEntitiesInfo()) {
        // One tower is enough to mark a race as a builder. It then owes all six pairings of three
        // sizes with ship and tower, so adding a first small tower to a catalogue of ships makes
        // the medium and large ones due as well.
        const bool builds = FindIf(catalogue->Entities, [](const BrinkoAIEntity* unit) {
            return unit && unit->BaseTargetType == E_TARGETABLE_TYPE::TOWER;
        });
        if (!builds)
            continue;
        for (const E_ENTITY_SIZE size : {E_ENTITY_SIZE::SMALL, E_ENTITY_SIZE::MEDIUM, E_ENTITY_SIZE::LARGE})
            for (const E_TARGETABLE_TYPE type : {E_TARGETABLE_TYPE::SHIP, E_TARGETABLE_TYPE::TOWER})
                check.Expect(HasOfSize(*catalogue, type, size), *catalogue,
                             fmt::format("it needs a {} {}", size, type));
    }
});

// A carrier launches the aircraft on its deck.
const ContentRule carriersHaveAircraft("Carriers", [](ContentCheck& check) {
    // An empty list would let the loop below pass without checking anything, so having no carrier
    // is an error of its own. Aircraft count even while inactive on the deck.
    const auto carriers = check.All<BrinkoEnemy_Carrier>();
    check.Expect(!carriers.empty(), "Units", "there must be a carrier");
    for (const auto& carrier : carriers)
        check.Expect(carrier->Self().GetInChildren<BrinkoEnemy_Aircraft>(Inactive::Include), *carrier,
                     "a carrier needs aircraft on its deck");
});

} // namespace

} // namespace skerrow
