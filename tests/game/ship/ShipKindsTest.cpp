/*
 * Runs each ship template through a press that is refused, a press that fires and the start of the
 * next cooldown, then checks the lookup tables that order ships for the player. What an ability
 * needs before it can fire is kept apart in NeedsOf, so the main loop treats the kinds alike. The
 * loop changes ship in one running scene, so it clears away its enemies after each round.
 */
#include "game/ship/kinds/ShipKinds.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/ship/ShipLookupTable.h"
#include "game/ship/abilities/FiringAbilities.h"
#include "game/ship/abilities/SummonAbilities.h"
#include "tests/game/ship/ShipTest.h"

#include <functional>
#include <map>

namespace skerrow {
namespace {

class ShipKinds : public ShipTest {
protected:
    static ActiveShipAbility& Ability() { return *Player().ActiveAbilityComp; }

    static BrinkoEnemy& EnemyShip(Vec3 offset, std::string_view unit = "Units/Human/Ship_Small") {
        BrinkoEnemy& enemy = SpawnAt<BrinkoEnemy>(unit, Player().Self().ToWorld(offset));
        enemy.Activate();
        return enemy;
    }

    /// A click on the screen where the unit is.
    static void ClickOn(const IDamageable& unit) {
        // The click goes through the camera and the input queue as a real one would, so the unit
        // has to be in view. Press and release are posted in separate frames.
        const Vec2 at(InGameCamera::Instance()->CameraComp->WorldToScreen(unit.GetDamageTargetPosition()));
        Input::Post(device::PointerDown{.Position = at});
        RunFrames();
        Input::Post(device::PointerUp{.Position = at});
        RunFrames();
    }

    /// Ends the cooldown that every ability begins a run with.
    static void LoadAbility() {
        // Never lengthens a cooldown that is already shorter than this.
        Ability().AbilityTimer = std::min(Ability().AbilityTimer, 0.05f);
        ASSERT_TRUE(RunUntil([] { return !Ability().HasFiredActiveAbility; }, 2));
    }
};

/// What each ship's ability needs to fire, and how long after the press its cooldown begins.
struct AbilityNeeds {
    /// Before the first press.
    std::function<void()> Prepare = [] {};
    /// Once loaded, before the press that fires.
    std::function<void()> Ready = [] {};
    /// After the press: what the ability waits for, and the seconds until its cooldown begins.
    std::function<float()> CooldownDelay = [] { return 0.1f; };
};

// These helpers are protected in the fixture, and NeedsOf is a free function. The using
// declarations make them public here; the struct is not meant to be made, only named.
struct Access : ShipKinds {
    using ShipKinds::Ability;
    using ShipKinds::ClickOn;
    using ShipKinds::EnemyShip;
    using ShipKinds::Player;
    using ShipKinds::RunSeconds;
    using ShipKinds::RunUntil;
};

/// The Brigand heals, so it must be hurt; the Raider needs two ships ahead, gathered once; the torpedo's cooldown waits
/// for the reload, the turret's for the build, and the zombie's for the zombie's end.
AbilityNeeds NeedsOf(std::string_view shipId) {
    // A ship not named below keeps the defaults: nothing to prepare, and a cooldown that begins
    // within 0.1 s.
    AbilityNeeds needs;
    if (shipId == "Brigand")
        needs.Prepare = [] { Access::Player().Hit(1); };
    if (shipId == "Raider") {
        needs.Prepare = [] {
            Access::EnemyShip({-0.4f, 0, 2.1f});
            Access::EnemyShip({0.5f, 0, 2.5f});
        };
        needs.Ready = [] { Access::RunSeconds(1.1f); };
    }
    if (shipId == "Interceptor")
        needs.CooldownDelay = [] {
            // Read after the press, from the ability that fired: the wait before reloading, then
            // the length of the reload clip, then a small margin.
            const auto& torpedo = static_cast<const ActiveShipAbility_Torpedo&>(Access::Ability());
            return torpedo.TimeBetweenReload +
                   GetAnimationTime(torpedo.TorpedoAnimation.Get(), ActiveShipAbility_Torpedo::ReloadClip) + 0.1f;
        };
    if (shipId == "Juggernaut")
        needs.CooldownDelay = [] {
            return static_cast<const ActiveShipAbility_BuildTurret&>(Access::Ability()).BuildTime() + 0.1f;
        };
    if (shipId == "Vengeance") {
        needs.Prepare = [] { Access::EnemyShip({0, 0, 2.2f}); };
        needs.CooldownDelay = [] {
            auto& zombie = static_cast<ActiveShipAbility_CreateZombie&>(Access::Ability());
            // This delay does the work itself: it clicks the target, waits until it has become the
            // zombie, sees that the timer stays low for a second and then kills it. Only from then
            // on does the 0.1 s count.
            Access::RunSeconds(0.4f);
            Access::ClickOn(*Scene::Find<BrinkoEnemy>());
            EXPECT_TRUE(Access::RunUntil([&] { return zombie.PotentialZombie && zombie.TargetAnimator; }, 3));
            Access::RunSeconds(1);
            EXPECT_LT(zombie.AbilityTimer, 0.5f) << "the cooldown began while the zombie lives";
            if (zombie.PotentialZombie)
                zombie.PotentialZombie->Kill();
            return 0.1f;
        };
    }
    return needs;
}

TEST_F(ShipKinds, EveryTemplateFiresOnlyOnceLoadedAndStartsItsCooldownOnTime) {
    // Without the count, a list that came back empty or short would pass the loop unnoticed.
    ASSERT_EQ(Ship::AllShips().size(), 27u);
    for (const Ref<Ship>& kind : Ship::AllShips()) {
        SCOPED_TRACE(kind->ID);
        ChangeTo(kind->ID);
        DropAnchor();
        const AbilityNeeds need = NeedsOf(kind->ID);

        // A press during the first cooldown is dropped.
        need.Prepare();
        // If the early press were accepted, the timer would not simply go on falling from here.
        const float left = Ability().AbilityTimer;
        Player().FireActiveAbility();
        RunFrames();
        EXPECT_LT(Ability().AbilityTimer, left);

        LoadAbility();
        need.Ready();
        Player().FireActiveAbility();
        EXPECT_TRUE(Ability().HasFiredActiveAbility) << "the press was refused";
        const float delay = need.CooldownDelay();
        // For a long delay, say 3.1 s, the timer must still be low after 2.8 s and close to its
        // full value 0.3 s later. A delay of 0.1 s skips the first check.
        if (delay > 0.5f) {
            RunSeconds(delay - 0.3f);
            EXPECT_LT(Ability().AbilityTimer, 0.5f) << "the cooldown began too early";
        }
        RunSeconds(std::min(delay, 0.3f));
        EXPECT_GT(Ability().AbilityTimer, Ability().BaseCooldownTime - 0.5f) << "the cooldown has not begun";
        // Ships left over here could be marked or clicked in the next ship's round.
        for (const Ref<BrinkoEnemy>& enemy : Scene::FindAll<BrinkoEnemy>())
            Destroy(&enemy->Self());
        RunFrames();
    }
}

TEST_F(ShipKinds, EveryTemplateListsItsAbilityStatsWithoutBeingMade) {
    // The templates are asked directly, without ChangeTo, so the stats may not depend on anything
    // set up when a ship is spawned.
    for (const Ref<Ship>& kind : Ship::AllShips()) {
        SCOPED_TRACE(kind->ID);
        const std::vector<AbilityStatInfo> stats = kind->GetAbilityStats();
        ASSERT_FALSE(stats.empty());
        EXPECT_EQ(stats.front().StatName, "Cooldown");
        EXPECT_GT(stats.front().StatNumber, 0);
    }
}

TEST_F(ShipKinds, ADiverOnlyDivesWhenHurt) {
    ChangeTo("Brigand");
    LoadAbility();
    Player().FireActiveAbility();
    EXPECT_FALSE(Ability().HasFiredActiveAbility);
    // A single point of damage is enough to allow the dive.
    Player().Hit(1);
    ASSERT_EQ(Player().Health(), Player().InitialHealth - 1);
    Player().FireActiveAbility();
    EXPECT_TRUE(Ability().HasFiredActiveAbility);
}

// Ship tables.

Ref<ShipLookupTable> Table(std::vector<std::string> ids) {
    // Doubled braces are fmt's way to write one, so {"Dagger"} gives {type: ShipLookupTable,
    // ShipIDs: [Dagger]}.
    auto& table = static_cast<ShipLookupTable&>(Resources::BuildAsset(
        DataNode::Parse(fmt::format("{{type: ShipLookupTable, ShipIDs: [{}]}}", fmt::join(ids, ", ")), "tables.yaml")));
    return &table;
}

TEST_F(ShipKinds, TablesAreOrderedByTheNumberInTheirNamesAndNeedOne) {
    std::vector<Ref<ShipLookupTable>> tables{Table({"Dagger"}), Table({"Zugboat"}), Table({"Raider"}), Table({})};
    // Sorted as text, Band_10 would come before Band_2. By number the order is 1, 2, 10, which is
    // tables 0, 2 and 1; Extras has no number and is left out.
    const std::vector<std::string> written{"Band_1", "Band_10", "Band_2", "Extras"};
    // The names are handed in from outside, found by instance id, so the order can be tested on
    // tables built in memory.
    std::map<ObjectId, std::string> nameOf;
    for (size_t i = 0; i < tables.size(); ++i)
        nameOf[tables[i].Id()] = written[i];
    const auto ordered =
        ShipLookupTable::InOrder(tables, [&](const ShipLookupTable& table) { return nameOf[table.InstanceId()]; });
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0], tables[0]);
    EXPECT_EQ(ordered[1], tables[2]);
    EXPECT_EQ(ordered[2], tables[1]);
    EXPECT_FALSE(ShipLookupTable::OrderNumber("Ships"));
    // Only the first run of digits counts: 12, not 123 or 3.
    EXPECT_EQ(ShipLookupTable::OrderNumber("Ships_12b3"), 12);
}

TEST_F(ShipKinds, TheFirstUnownedShipIsTakenTableByTable) {
    // No ship is called Nowhere, and the search must pass over it: with Dagger and Zugboat owned,
    // the answer comes from the second table.
    const std::vector<Ref<ShipLookupTable>> tables{Table({"Dagger", "Nowhere", "Zugboat"}), Table({"Raider"})};
    PlayerProfile& profile = Profile();
    EXPECT_EQ(ShipLookupTable::FindFirstUnownedShip(tables, profile)->ID, "Dagger");
    profile.GiveShip(Ship::GetPlayerShip("Dagger"));
    profile.GiveShip(Ship::GetPlayerShip("Zugboat"));
    EXPECT_EQ(ShipLookupTable::FindFirstUnownedShip(tables, profile)->ID, "Raider");
    profile.GiveShip(Ship::GetPlayerShip("Raider"));
    EXPECT_EQ(ShipLookupTable::FindFirstUnownedShip(tables, profile), nullptr);
    // Without arguments the search does not use the two tables above, and it still finds a ship to
    // offer.
    EXPECT_NE(ShipLookupTable::FindFirstUnownedShip(), nullptr);
}

} // namespace
} // namespace skerrow
