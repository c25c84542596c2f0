/*
 * Checks game content against what the unit, spawner, bounty and camp code expects of it. Each
 * ContentRule pairs a heading with a callback, which walks the assets or components that its
 * ContentCheck supplies and reports through Expect or Unfilled. A failed expectation doesn't end a
 * rule; its result is used only where later steps would read something absent. The rules share no
 * state, so their order doesn't matter.
 */
#include "engine/animation/ClipMachine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/EntityInformation.h"
#include "game/ai/bounty/BountyData.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/ai/camps/CampZones.h"
#include "game/ai/movement/HomingMovement.h"
#include "game/bosses/attacks/AIBehavior_Attack.h"
#include "game/ship/BoatMotor.h"
#include "game/world/Placeholders.h"

namespace skerrow {
namespace {

/// Above any level that a player can reach.
constexpr int BeyondLastLevel = 100;

void CheckLayout(ContentCheck& check, const BrinkoAIEntity& unit) {
    const SceneObject& root = unit.Self();
    check.Expect(root.Get<Body>(), unit, "a unit needs a Body on its root");
    // The capsule check below indexes the second child, so a unit with too few children stops
    // here.
    if (!check.Expect(root.ChildCount() >= 3, unit,
                      "a unit's first children are its model, its capsule and its effects"))
        return;
    // Inactive objects are included, so a capsule that starts switched off still counts.
    check.Expect(root.Child(1).GetInChildren<CapsuleCollider>(Inactive::Include), unit,
                 "a unit's second child holds its damage capsule");
    const ClipPlayer* clips = unit.GetAnimationComponent();
    // Either source will do: a clip whose name contains "death", or a ClipMachine anywhere under
    // the root.
    check.Expect((clips && clips->GetClips().Containing("death")) || root.GetInChildren<ClipMachine>(), unit,
                 "a unit needs a death clip on the first child of its model, or a ClipMachine");
    check.Expect(!unit.MovementBehavior || root.Get<BoatMotor>(), unit, "a unit that moves needs a BoatMotor");
}

void CheckReach(ContentCheck& check, const BrinkoAIEntity& unit) {
    const SphereCollider* trigger = unit.GetTargetAllocationTrigger();
    // A unit without attacks needs no trigger, and empty attack entries pass. With attacks
    // reaching 40 and 60, a radius of 60 passes, while 50 fails for the second.
    for (const AIBehavior_Attack* attack : unit.AttackBehaviors)
        check.Expect(!attack || (trigger && trigger->Radius >= attack->AttackRange.RangeEnd), unit,
                     "a unit needs a trigger sphere that covers the range of its attacks");
}

const ContentRule unitsAreWhole("Units", [](ContentCheck& check) {
    for (const BrinkoAIEntity* unit : check.All<BrinkoAIEntity>()) {
        CheckLayout(check, *unit);
        CheckReach(check, *unit);
    }
});

const ContentRule racesHaveCatalogues("Race catalogues", [](ContentCheck& check) {
    const auto& catalogues = EntityInformation::AllEntitiesInfo();
    // DEFAULT is exempt, as EntityInformation answers for it without a catalogue.
    for (const E_ENTITY_RACE race : EnumValues<E_ENTITY_RACE>())
        check.Expect(race == E_ENTITY_RACE::DEFAULT ||
                         FindIf(catalogues, [&](const EntityInformation* each) { return each->Race == race; }),
                     "EntityInformation", fmt::format("{} has no catalogue", race));
    for (const EntityInformation* catalogue : catalogues) {
        for (int index = 0; const BrinkoAIEntity* unit : catalogue->Entities) {
            // The race is compared only once the entry is known not to be null. Lookups by race go
            // by the catalogue's Race and not the unit's own, so a misplaced unit would be found
            // under the wrong race.
            if (check.Expect(unit, *catalogue, fmt::format("{} must have a BrinkoAIEntity component", index)))
                check.Expect(unit->EntityRace == catalogue->Race, *catalogue,
                             fmt::format("{} {} must be right race", index, unit->EntityName));
            // Empty entries are counted too, so the number reported is the position in Entities.
            ++index;
        }
    }
});

const ContentRule spawnerFollowsIds("Entity spawner", [](ContentCheck& check) {
    const auto* spawner = check.ExpectResource<BrinkoEntitySpawner>(BrinkoEntitySpawner::TablePath);
    if (!spawner)
        return;
    // One enumerator has no row: five enumerators call for four rows.
    check.Expect(spawner->SpawnTypes.size() + 1 == EnumValues<E_POOL_ENTITY>().size(), *spawner,
                 "there must be one entry for each id");
    for (int index = 0; const auto& [id, unit] : spawner->SpawnTypes) {
        // Ids must equal their row numbers, so four rows run 0, 1, 2, 3. The index advances on
        // every row, filled or not.
        check.Expect(ToInt(id) == index++, *spawner, fmt::format("{} is out of order", id));
        if (unit)
            check.Expect(BrinkoEntitySpawner::GetEntity(unit->EntityName) == id, *unit, "its name is taken");
        else
            check.Unfilled(fmt::format("E_POOL_ENTITY.{}", id));
    }
});

// Examines the first table found for the stage. A stage without one is reported as unfilled, and
// its rows are not examined.
void CheckHunters(ContentCheck& check, E_WANTED_STAGE stage) {
    const auto* table =
        FindIf(BountyData::AllBounties(), [&](const BountyData* each) { return each->BountyStage == stage; });
    if (!table)
        return check.Unfilled(fmt::format("E_WANTED_STAGE.{}", stage));
    const std::vector<BountyInfo>& rows = (*table)->Info;
    // Emptiness is tested first because back() needs a row. Levels 10, 25, 100 pass; 10, 25, 60
    // leave the higher levels uncovered, and 25, 10, 100 are out of order. Equal neighbours count
    // as sorted.
    check.Expect(!rows.empty() && rows.back().Level >= BeyondLastLevel &&
                     std::ranges::is_sorted(rows, {}, &BountyInfo::Level),
                 **table, "its rows must rise by level, and cover every level");
    for (const BountyInfo& row : rows)
        check.Expect(!row.ToSpawn.empty(), **table, "every row needs a hunter");
}

const ContentRule stagesAreComplete("Wanted stages", [](ContentCheck& check) {
    for (const E_WANTED_STAGE stage : EnumValues<E_WANTED_STAGE>()) {
        if (stage == E_WANTED_STAGE::NONE)
            continue;
        CheckHunters(check, stage);
        // Bounty is tested before BountyValue is called, and a value of zero or less is no
        // threshold.
        const auto isThreshold = [&](const BountyManager::BountyInfo& each) {
            return each.WantedStage == stage && each.Bounty && each.BountyValue() > 0;
        };
        // Every manager must have a threshold for every stage but NONE, whether or not the stage
        // has a hunter table.
        for (const BountyManager* manager : check.All<BountyManager>())
            check.Expect(FindIf(manager->Bounties, isThreshold), *manager, fmt::format("{} needs a threshold", stage));
    }
});

// Accepts an empty slot, or a unit whose movement is one of these two kinds. A new movement that
// brings units home must be added here before such camps can use it.
void CheckWayHome(ContentCheck& check, const Component& camp, const BrinkoAIEntity* unit) {
    check.Expect(!unit || As<AIMovementBehavior_BossBasic>(unit->MovementBehavior) ||
                     As<AIMovementBehavior_Carrier>(unit->MovementBehavior),
                 camp, "a camp that can re-aggro may only hold units whose movement brings them home");
}

// Covers both kinds of camp, zones and dummies. Camps that can't re-aggro are skipped, so their
// units may move in any way.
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
        // An adjusted camp keeps a second list of members, which the loop over CampEnemies doesn't
        // reach.
        if (const auto* adjusted = As<DummyCamp_Adjusted>(camp))
            for (const CampEnemy& member : adjusted->CampEnemiesAsStructArray)
                CheckWayHome(check, *camp, member.Enemy);
    }
});

} // namespace

} // namespace skerrow
