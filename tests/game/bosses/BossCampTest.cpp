/*
 * Follows a boss camp through its whole life: entered, fought, left, returned to and won. Pitch
 * builds a camp at a fixed site, SailTo moves the ship over the line of retreat, and the tests
 * then watch two things that change at different moments: the game's shared flag that a camp is
 * fighting, and the aggro of each boss. The flag goes up on entry while a boss wakes a little
 * later, so tests wait for the boss before hurting it. Leaving does not count in the first seconds
 * of a fight, which is why several tests run 3.5 seconds before they expect a reset.
 */
#include "game/bosses/BossCamp.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/ai/parts/Recovery.h"
#include "game/attacks/LaunchProjectile.h"
#include "game/bosses/BrinkoBoss.h"
#include "game/core/helpers/VectorExtensions.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

/// An arena north of the ship, whose way out is back south over z = 16.
class BossCamps : public UnitsTest {
protected:
    static constexpr Vec3 Site{0, 0, 20};
    // The retreat point hangs 4 south of the site, at z = 16, so 18.5 lies inside the line and 12
    // outside it.
    static constexpr float Inside = 18.5f, Outside = 12;

    static BossCamp& Pitch(int bosses) {
        std::string children = "Retreat: {position: [0, 0, -4]}";
        // Bosses stand side by side, one unit apart along x. This text is put into the camp's as
        // an argument, so its braces are escaped once only.
        for (int index = 0; index < bosses; ++index)
            children +=
                fmt::format(", Boss{}: {{base: Units/Base/Ship, position: [{}, 0, 0], components: {{BrinkoBoss: "
                            "{{EntityName: Tester, InitialHealth: 300, CanShowHealthbar: false}}}}}}",
                            index, index);
        SceneObject& camp = Spawn(fmt::format("{{components: {{SphereCollider: {{}}, BossCamp: {{UnaggroPoint: "
                                              "./Retreat}}}}, children: {{{}}}}}",
                                              children));
        camp.SetPosition(Site);
        RunFrames();
        return camp.Require<BossCamp>();
    }

    // The ship jumps there in one step and never passes the points between; the frames let the
    // camp notice.
    static void SailTo(float z) {
        Player().Self().SetPosition({0, 0, z});
        RunFrames(3);
    }

    static bool CampIsFighting() { return Game().IsBossCampAggroed; }
};

TEST_F(BossCamps, ABossGainsHealthWithThePlayersLevel) {
    // The bonus rises at levels 10 and 20 and then stays at 1000, as level 30 shows.
    const std::pair<int, int> table[] = {{1, 0}, {9, 0}, {10, 500}, {19, 500}, {20, 1000}, {30, 1000}};
    for (const auto& [level, bonus] : table)
        EXPECT_EQ(BrinkoBoss::LevelBonus(level), bonus) << "level " << level;
    // The level is set before the camp is pitched, since the boss is read right after its first
    // frame: 300 of its own and 500 for level 12 make 800.
    Profile().PlayerLevel = 12;
    const BrinkoBoss& boss = *Pitch(1).Bosses.front();
    EXPECT_EQ(boss.GetMaxHealth(), 800);
    EXPECT_EQ(boss.Health(), 800);
}

TEST_F(BossCamps, OnlyTheBossItselfStrikesHarderAsThePlayerGrows) {
    Profile().PlayerLevel = 30;
    auto& cannon = BuildAsset<AIAttackBehavior_LaunchProjectile>("{Damage: [1, 3]}");
    BrinkoBoss& boss = Hulk<BrinkoBoss>({4, 0, 20});
    BrinkoEnemy& escort = Hulk({6, 0, 20});
    escort.Self().SetParent(&boss.Self());

    // One attack asset serves both units, and its damage range answers for the unit it was last
    // initialised for, so each check must directly follow its own call.
    cannon.Initialize(escort);
    EXPECT_EQ(cannon.DamageRange(), (IntRange{1, 3})) << "a unit hung below a boss is no boss";
    cannon.Initialize(boss);
    EXPECT_EQ(cannon.DamageRange(), (IntRange{2, 8}));
}

TEST_F(BossCamps, ABossSleepsUntilItsCampIsEnteredAndWakesWhenSeen) {
    BossCamp& camp = Pitch(1);
    const Ref<BrinkoBoss> boss = camp.Bosses.front();
    boss->Activate();
    EXPECT_FALSE(boss->IsAggro()) << "only the camp wakes a boss";
    EXPECT_EQ(camp.BossName, "Tester");

    SailTo(Inside);
    EXPECT_TRUE(CampIsFighting());
    // Entering starts the fight at once, but the boss is given up to 2 seconds to be seen and
    // wake.
    ASSERT_TRUE(RunUntil([&] { return boss->IsAggro(); }, 2));
    EXPECT_TRUE(IsRegistered(*boss));
    EXPECT_TRUE(boss->IsTargetable());

    const Vec3 before = boss->Self().Position();
    boss->AddImpulse(Axis::Right * 50.f, before);
    RunFrames(5);
    EXPECT_LT(Distance(boss->Self().Position(), before), 0.05f) << "no push moves a boss";
}

TEST_F(BossCamps, RetreatingResetsTheFightAndReturningRestoresTheBoss) {
    BossCamp& camp = Pitch(1);
    const Ref<BrinkoBoss> boss = camp.Bosses.front();
    SailTo(Inside);
    ASSERT_TRUE(RunUntil([&] { return boss->IsAggro(); }, 2));
    // A hit of 200 leaves 100 of 300, far enough from full that the restored health below can't be
    // mistaken for an untouched boss.
    boss->Hit(200, false, false, false);
    ASSERT_EQ(boss->Health(), 100);

    SailTo(Outside);
    RunSeconds(0.5f);
    EXPECT_TRUE(CampIsFighting()) << "the first seconds never reset";
    RunSeconds(3);
    EXPECT_FALSE(CampIsFighting());
    EXPECT_FALSE(boss->IsAggro());
    EXPECT_FALSE(boss->IsTargetable());
    // The reset boss mends through a delayed healing component. Coming back fills its health at
    // once and removes that component, so that it doesn't go on healing during the new fight.
    EXPECT_TRUE(boss->Self().Get<HealOverTime_Delayed>());

    SailTo(Inside);
    EXPECT_EQ(boss->Health(), boss->GetMaxHealth());
    EXPECT_FALSE(boss->Self().Get<HealOverTime_Delayed>());
    ASSERT_TRUE(RunUntil([&] { return boss->IsAggro(); }, 2));
}

// A ship that came to a shut gate, which woke the camp, and sailed on round the arena's shore instead of back: a
// fight that only the line of retreat ended held on for ever, and no other boss could ever wake for her.
TEST_F(BossCamps, SailingOffRoundTheArenaEndsTheFightAsRetreatingDoes) {
    // All three spots lie north of the retreat line at z = 16, so crossing that line can't be what
    // ends the fight. They are 5, 4.5 and about 4.6 from the site.
    const Vec3 table[] = {{0, 0, Site.z + 5}, {4.5f, 0, Site.z}, {-3.5f, 0, Site.z + 3}};
    for (const Vec3 away : table) {
        SCOPED_TRACE(fmt::format("{} {}", away.x, away.z));
        BossCamp& camp = Pitch(1);
        SailTo(Inside);
        ASSERT_TRUE(CampIsFighting());
        // This spot is about 3.6 from the site, nearer than the retreat point's 4. The wait also
        // uses up the opening seconds, so that the move after it can end the fight within three
        // frames.
        Player().Self().SetPosition(Site + Vec3(3, 0, 2));
        RunSeconds(3.5f);
        EXPECT_TRUE(CampIsFighting()) << "still in the arena, as near as the line of retreat";
        Player().Self().SetPosition(away);
        RunFrames(3);
        EXPECT_FALSE(CampIsFighting());
        Destroy(camp.Self());
        RunFrames(2);
    }
}

// The camp bosses that sail, whose ways of chasing know no way home by themselves: a reset that left one holding its
// heading sent it on out of its lair and across the sea, and its chest came from wherever it fell.
TEST_F(BossCamps, AResetBossSailsHomeWhateverItsWayOfChasing) {
    for (const std::string_view kind : {"Snake", "Shark", "Broadside", "BulletHell"}) {
        SCOPED_TRACE(kind);
        // The kind fills both the unit's path and the name of its boss component, so the two have
        // to match.
        SceneObject& object = Spawn(fmt::format(
            "{{base: Units/Bosses/{0}, components: {{BrinkoBoss_{0}: {{CanShowHealthbar: false}}}}}}", kind));
        object.SetPosition(Site);
        RunFrames();
        const Ref<BrinkoBoss> boss = object.Get<BrinkoBoss>();
        ASSERT_TRUE(boss);
        // No camp is pitched here; the test wakes and resets the boss itself.
        boss->ActivateBoss();
        RunFrames();
        // Home is read from the boss after it has woken, not assumed to be the site.
        const Vec3 home = boss->StartPos;
        // Drawn out of its lair and heading away from it, as it chased a ship that turned back.
        boss->Self().SetPose(home - Vec3(0, 0, 6), FromEuler(0, 180, 0));
        boss->DeactivateBoss();
        RunSeconds(15);
        EXPECT_LT(DistanceTo(boss->Self().Position(), home), 2) << "the boss is not at home";
        Destroy(object);
        RunFrames(2);
    }
}

TEST_F(BossCamps, AFightLeftBeforeTheBossWasSeenNeverWakesIt) {
    BossCamp& camp = Pitch(1);
    const Ref<BrinkoBoss> boss = camp.Bosses.front();
    // The trigger is called by hand while the ship stays where it was, which starts the fight
    // without anyone entering the arena.
    camp.OnTriggerEnter(*Player().Self().GetInChildren<CapsuleCollider>());
    ASSERT_TRUE(CampIsFighting());
    RunSeconds(3.5f);
    EXPECT_FALSE(CampIsFighting()) << "the ship never crossed into the arena";
    // This is z = 23.5, beyond the boss at z = 20, so the ship is now well past the line and the
    // boss must still sleep.
    SailTo(Inside + 5);
    RunSeconds(1);
    EXPECT_FALSE(boss->IsAggro());
}

TEST_F(BossCamps, TheLastBossToFallTakesTheOthersAndTheCampWithIt) {
    // The camp is held by a reference that can turn null, because it goes away by itself after the
    // win and the test waits for that below.
    const Ref camp = &Pitch(2);
    const Ref<BrinkoBoss> first = camp->Bosses[0], second = camp->Bosses[1];
    SailTo(Inside);
    ASSERT_TRUE(RunUntil([&] { return first->IsAggro() && second->IsAggro(); }, 2));

    Sink(*first);
    RunSeconds(1);
    EXPECT_FALSE(first->IsDead()) << "it waits at zero health for the others";
    EXPECT_EQ(Kills, 0);
    // A further hit on a boss waiting at zero must neither finish it early nor bring its health
    // back above zero.
    first->Hit(50, false, false, false);
    EXPECT_LE(first->Health(), 0);

    RunSeconds(2);
    Sink(*second);
    // Sinking the last one settles both deaths and both kills together, with no frame run in
    // between by the test.
    EXPECT_TRUE(first->IsDead() && second->IsDead());
    EXPECT_EQ(Kills, 2);
    EXPECT_FALSE(CampIsFighting());

    // The flag is shared by all camps, so raising it by hand stands for a fight elsewhere, and
    // crossing this camp's line must leave it up.
    Game().IsBossCampAggroed = true;
    SailTo(Outside);
    EXPECT_TRUE(CampIsFighting()) << "a won camp resets no fight that another arena starts";
    Game().IsBossCampAggroed = false;
    ASSERT_TRUE(RunUntil([&] { return !camp; }, 2));
    // The extra second would bring out a kill counted again after the camp is gone.
    RunSeconds(1);
    EXPECT_EQ(Kills, 2) << "each boss is paid for once";
}

} // namespace
} // namespace skerrow
