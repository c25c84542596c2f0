/*
 * Covers two dragons: one that hovers, lands and spits fire, and one that bites and breathes from
 * the sea. Pitch spawns either of them six units north of the ship, and the tests then start the
 * fight themselves, after setting the player's level where it matters. Timings are checked by
 * running the game for a set time or by polling with a limit.
 */
#include "game/bosses/kinds/BrinkoBoss_FlyingDragon.h"
#include "game/bosses/kinds/BrinkoBoss_WaterDragon.h"

#include "engine/animation/ClipMachine.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/PlayerLevel.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

class Dragons : public UnitsTest {
protected:
    // The type gives both the component's name in the spawn text and the component returned. The
    // fields follow a value directly, so they must begin with a comma.
    template <class T>
    static T& Pitch(std::string_view path, std::string_view fields = "") {
        SceneObject& boss = Spawn(fmt::format("{{base: {}, components: {{{}: {{CanShowHealthbar: false{}}}}}}}", path,
                                              TypeName(typeid(T)), fields));
        boss.SetPosition({0, 0, 6});
        RunFrames();
        return boss.Require<T>();
    }
};

TEST_F(Dragons, TheSkyDragonsPassesDropMoreFireAsThePlayerGrows) {
    // Each band is tested at both ends: level 9 still gives 2 projectiles and level 10 gives 8,
    // and the next step lies between 19 and 20.
    const std::pair<int, int> table[] = {{1, 2}, {9, 2}, {10, 8}, {19, 8}, {20, 12}, {30, 12}};
    for (const auto& [level, projectiles] : table)
        EXPECT_EQ(BrinkoBoss_FlyingDragon::ProjectilesPerPass(level), projectiles) << "level " << level;
}

TEST_F(Dragons, TheSkyDragonLandsFromItsHoverAndAResetPutsItBackAloft) {
    auto& dragon = Pitch<BrinkoBoss_FlyingDragon>("Units/Bosses/FlyingDragon");
    // The hover lifts the model within the boss, not the boss itself, so height is read from the
    // model's local position and the starting place from the root.
    EXPECT_FLOAT_EQ(dragon.Model()->LocalPosition().y, BrinkoBoss_FlyingDragon::HoverHeight);
    dragon.ActivateBoss();
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(dragon.Model()->LocalPosition().y, 0);
    EXPECT_FALSE(dragon.IsTargetable()) << "it settles for a while before it can be aimed at";
    dragon.DeactivateBoss();
    // No frame runs between the reset and this check, so the model has to be back at its height
    // when the call returns.
    EXPECT_FLOAT_EQ(dragon.Model()->LocalPosition().y, BrinkoBoss_FlyingDragon::HoverHeight);
    EXPECT_EQ(dragon.Self().Position(), dragon.StartPos);
}

TEST_F(Dragons, TheSkyDragonWaitsForAPlayerOutOfReachOnlyWhileTheGameRuns) {
    Profile().PlayerLevel = 5;
    auto& dragon = Pitch<BrinkoBoss_FlyingDragon>("Units/Bosses/FlyingDragon");
    auto spits = [&] { return dragon.AnimatorComp->IsIn("Skill04"); };
    dragon.ActivateBoss();
    // Landed, settled, and two seconds into waiting for the ship to come within its spit.
    RunSeconds(9);
    ASSERT_FALSE(spits());
    GameManager::TogglePause(true);
    // Twenty seconds is far longer than the wait that remains, so a wait that counted through the
    // pause would end in a spit within the next second.
    RunSeconds(20);
    GameManager::TogglePause(false);
    // The end of the pause sets her under way again; she keeps out of its reach.
    DropAnchor();
    RunSeconds(1);
    EXPECT_FALSE(spits()) << "the pause used up its patience";
    EXPECT_TRUE(RunUntil(spits, 8)) << "it never gave up waiting";
}

TEST_F(Dragons, TheSeaDragonsBiteIsScaledOnceHoweverOftenItsClipsWake) {
    Profile().PlayerLevel = 12;
    auto& dragon = Pitch<BrinkoBoss_WaterDragon>("Units/Bosses/WaterDragon");
    auto& clips = *dragon.Self().GetInChildren<WaterDragonAnimController>();
    // Worked out at the same level 12 from the unscaled bite of 45, so it is the result of exactly
    // one scaling.
    const int scaled = BrinkoStatics::ScaleBossDamage(45);
    EXPECT_EQ(clips.MeleeDamage, scaled);
    for (int again = 0; again < 3; ++again) {
        // Switching the component off and on again repeats its waking; if each waking scaled the
        // current value, the damage would grow with every pass.
        clips.SetEnabled(false);
        clips.SetEnabled(true);
    }
    EXPECT_EQ(clips.MeleeDamage, scaled);
}

TEST_F(Dragons, BelowLevelTenTheSeaDragonsBoutEndsInAStun) {
    Profile().PlayerLevel = 5;
    // Ranges with equal ends take the chance out of the bout's length, and a stun of 30 s is still
    // on whenever the poll looks.
    auto& dragon =
        Pitch<BrinkoBoss_WaterDragon>("Units/Bosses/WaterDragon", ", AttackTimeRange: [6, 6], StunTimeRange: [30, 30]");
    dragon.ActivateBoss();
    RunSeconds(1);
    EXPECT_TRUE(dragon.CanAttack);
    // A bout of breath alone lasts its six seconds of play, and the long stun follows.
    EXPECT_TRUE(RunUntil([&] { return !dragon.CanAttack; }, 14)) << "the stun never came";
}

} // namespace
} // namespace skerrow
