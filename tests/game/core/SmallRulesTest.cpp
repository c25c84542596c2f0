/*
 * Pins down small rules of calculation that other code builds on: random ranges, critical hits,
 * who may hurt whom, snapping to steps, and reading and writing text. Each test feeds fixed values
 * to one helper and needs no running game. Halves going to the even neighbour is a rule shared by
 * several of them.
 */
#include "game/core/data/DamageHitInfo.h"
#include "game/core/data/Ranges.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using SmallRules = EngineTest;

TEST_F(SmallRules, AWholeRangeDrawsBothEndsAndRoundsHalvesToEven) {
    std::set<int> drawn;
    // With four values, 200 draws miss one of them with a chance too small to matter.
    for (int i = 0; i < 200; ++i)
        drawn.insert(IntRange{1, 4}.GetRandom());
    EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ((FloatRange{5, 1}.GetRandom()), 5);

    // The middle of 3 and 6 is 4.5, which goes to 4. Likewise 2.5 becomes 2 below, while adding
    // 0.5 turns 1 into 2 but leaves 4 at 4.
    EXPECT_EQ((IntRange{3, 6}.Average()), 4);
    EXPECT_EQ(IntRange::Lerp({0, 10}, 0.25f), 2);
    EXPECT_EQ((IntRange{1, 4} + 0.5f), (IntRange{2, 4}));
    EXPECT_EQ(IntRange::TryParse(IntRange{2, 7}.ToString()), (IntRange{2, 7}));
    EXPECT_FALSE(IntRange::TryParse("1.5 - 2"));
}

TEST_F(SmallRules, ACriticalHitMultipliesAndRoundsToEven) {
    DamageHitInfo sure{.Damage = 7, .CritChance = 1, .CritMultiplier = 1.5f}, never{.Damage = 7, .CritMultiplier = 9};
    // The call also changes Damage: 7 times 1.5 is 10.5, which becomes 10. Asking twice could
    // therefore multiply twice.
    EXPECT_TRUE(sure.DidApplyCrit() && !never.DidApplyCrit());
    EXPECT_EQ(sure.Damage, 10);
    EXPECT_EQ(never.Damage, 7);
}

TEST_F(SmallRules, WeaponsHurtEverythingButTheirOwnSideAndBystanders) {
    const std::tuple<int, int, bool> cases[] = {
        {LAYER_PLAYER, LAYER_ENEMY, true},      {LAYER_PLAYER, LAYER_FRIENDLY, false},
        {LAYER_FRIENDLY, LAYER_PLAYER, false},  {LAYER_ENEMY, LAYER_ENEMY, false},
        {LAYER_ENEMY, LAYER_FRIENDLY, true},    {LAYER_ENEMY, LAYER_NON_COMBAT_NPC, false},
        {LAYER_ENEMY, LAYER_DESTRUCTABLE, true}};
    SceneObject& weapon = SceneObject::Create("Weapon");
    for (const auto& [own, target, hurts] : cases) {
        weapon.SetLayer(own);
        EXPECT_EQ(IsValidHitTarget(weapon, target), hurts) << own << " on " << target;
    }
    EXPECT_EQ(BASIC_COLLISION_LAYER_MASK.Bits, 0x68824C01u);
    EXPECT_EQ(LayerNamed("Enemy"), LAYER_ENEMY);
}

TEST_F(SmallRules, SnappingDropsTheFractionAndSendsHalvesToEven) {
    // The fraction goes first: 7.9 becomes 7, and 7 / 5 = 1.4 gives one step, 5; undropped, 1.58
    // would give 10. Both 15 and 25 lie halfway and go to 20, the even multiple. A step of 0 gives
    // 0.
    const std::tuple<float, int, int> cases[] = {{7.9f, 5, 5}, {-7.9f, 5, -5}, {15, 10, 20}, {25, 10, 20}, {7, 0, 0}};
    for (const auto& [input, step, snapped] : cases)
        EXPECT_EQ(SnapToNearestNumber(input, step), snapped) << input;
    EXPECT_EQ(SnapToNearestGridCoord({7.9f, 13.2f}, Vec2(5), 0, 20, 0, 20, false), Vec2(5, 15));
    // The second coordinate snaps to 15, beyond the limit of 10, and this makes the first one NaN
    // too.
    EXPECT_TRUE(std::isnan(SnapToNearestGridCoord({7.9f, 13.2f}, Vec2(5), 0, 20, 0, 10, false).x));
}

TEST_F(SmallRules, TextsAreReadAndWrittenInOneForm) {
    // A part that is not a number is read as 0 and does not spoil the others.
    EXPECT_EQ(VectorExtensions::TryParse("(1.5, x, -2.25)"), Vec3(1.5f, 0, -2.25f));
    EXPECT_EQ(RemoveNullChars("\"a\"b\"\r\n"), "a\"b");
    EXPECT_EQ(FormatDate(*DateTime::Parse("12/24/2030 00:05:00")), "12/24/2030 12:05 AM");
}

} // namespace
} // namespace skerrow
