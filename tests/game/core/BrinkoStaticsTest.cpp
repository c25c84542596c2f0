/*
 * Exercises the game's shared helper functions: texts for times and prices, lenient enum parsing,
 * quality settings, level scaling, damage, target searches and points on circles. Most tests are
 * tables of inputs placed on both sides of a threshold. The helpers read global state, among it
 * ThisDevice, the stored preferences and the loaded profile, so the tests set that state before
 * calling, and the order of the steps can matter.
 */
#include "game/core/BrinkoStatics.h"

#include "engine/physics/Collider.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/profile/PlayerProfile.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TargetDummy.h"

namespace skerrow {
namespace {

using namespace BrinkoStatics;

class Statics : public EngineTest {
protected:
    static TargetDummy& Enemy(Vec3 position) {
        SceneObject& hull = SceneObject::Create("Enemy");
        hull.SetLayer(LAYER_ENEMY);
        hull.SetPosition(position);
        return hull.Add<TargetDummy>();
    }

    // Builds a device that reaches the given score through memory alone. For 45 the memory is 45 *
    // 512 + 511 = 23551, the largest amount that still divides to 45, so a score that rounded up
    // would land on 46 and show at the thresholds.
    static void SetScore(int score) {
        ThisDevice = {
            .SystemMemory = score * 512 + 511, .GraphicsMemory = 0, .ProcessorCount = 1, .ProcessorFrequency = 399};
    }
};

TEST_F(Statics, ACountdownShowsEveryUnitBelowItsLargest) {
    // Units start at the largest one in use and run down to seconds, zeros included: 3605 s is one
    // hour, no minutes and five seconds, "01:00:05". Zero and negative times both give "00".
    for (const auto& [seconds, text] : {std::pair{0, "00"},
                                        {-3, "00"},
                                        {59, "59"},
                                        {60, "01:00"},
                                        {3600, "01:00:00"},
                                        {3605, "01:00:05"},
                                        {86405, "01:00:00:05"}})
        EXPECT_EQ(ConvertTimeSpanFormatted(seconds), text);
    // The other form has a fixed hours, minutes and seconds layout: of one day and 65 s the day is
    // left out, and the empty hours stay.
    EXPECT_EQ(ConvertTimeSpanFormattedUnhidden(86400 + 65), "00:01:05");
}

TEST_F(Statics, APriceListsOnlyWhatItCosts) {
    EXPECT_EQ(GetWholeCurrencyWithIcons({.Gold = 100, .Emerald = 5}), "<sprite=2>100 <sprite=3>5 ");
    // A negative amount is left out like a zero. The flag puts a space between icon and number,
    // and the text then has no space at its end.
    EXPECT_EQ(GetWholeCurrencyWithIcons({.Ruby = -1, .Diamond = 7}, true), "<sprite=6> 7");
    EXPECT_EQ(GetWholeCurrencyWithIcons({}), "");
}

TEST_F(Statics, EnumerationsAreReadLeniently) {
    // Neither the spaces around the name nor its case matter.
    EXPECT_EQ(BrinkoStatics::ParseEnum<E_CURRENCY_TYPE>(" rUby "), E_CURRENCY_TYPE::RUBY);
    EXPECT_FALSE(IsEnumDefined<E_CURRENCY_TYPE>("tin"));

    auto type = E_CURRENCY_TYPE::RUBY;
    // An unknown name counts as parsed and overwrites the value with GOLD, so a caller who must
    // tell unknown names apart needs IsEnumDefined. Empty text and a value that is not text return
    // false.
    EXPECT_TRUE(TryParseEnum("tin", type));
    EXPECT_EQ(type, E_CURRENCY_TYPE::GOLD);
    EXPECT_FALSE(TryParseEnum("", type));
    EXPECT_FALSE(TryParseEnum(5, type));
}

TEST_F(Statics, TheScoreChoosesQualityAndFrameRateUnlessThePlayerHas) {
    // The scores sit on either side of the steps at 45, 60 and 100; the frame rate goes from 30 to
    // 60 with level 2.
    for (const auto& [score, level, frameRate] :
         {std::tuple{44, 0, 30}, {45, 1, 30}, {59, 1, 30}, {60, 2, 60}, {99, 2, 60}, {100, 3, 60}}) {
        SetScore(score);
        ChangeQualitySettings();
        EXPECT_EQ(Quality::Level(), level) << score;
        EXPECT_EQ(Engine::FrameRateLimit(), frameRate) << score;
    }
    // The device still scores 100 from the last row, which would mean level 3, so level 1 can only
    // stay because the player's choice wins. The frame rate follows the chosen level.
    BrinkoPlayerPrefs::SetUserSetQualitySettings(true);
    Quality::SetLevel(1);
    ChangeQualitySettings();
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_EQ(Engine::FrameRateLimit(), 30);
}

// The shadows drawn after a launch are those of the options page: off by default on a weak computer, and as the player
// left them otherwise.
TEST_F(Statics, TheStartDrawsShadowsAsTheOptionsKeptThem) {
    const struct {
        std::optional<bool> Stored;
        int Score;
        bool Drawn;
    } launches[] = {{std::nullopt, 44, false}, {true, 44, true}, {false, 100, false}};
    // The row with nothing stored must come first, because a preference stored by one row is still
    // there for the next.
    for (const auto& launch : launches) {
        SetScore(launch.Score);
        if (launch.Stored)
            BrinkoPlayerPrefs::SetShowShadows(*launch.Stored);
        // Starting from the opposite setting makes sure that the result comes from the call and
        // not from what was there before.
        Quality::SetShadows(!launch.Drawn);
        ChangeQualitySettings();
        EXPECT_EQ(Quality::Shadows(), launch.Drawn) << launch.Score;
    }
}

TEST_F(Statics, ASoftwareRendererGetsTheLowestQuality) {
    // The other figures are those of the machine running the test, so the result must be 0
    // whatever they are.
    ThisDevice = DeviceFigures::Measure(/*isSoftwareRendered*/ true);
    EXPECT_EQ(GetOptimalQualitySetting(), 0);
}

TEST_F(Statics, TabletsAndAspectRatios) {
    // Size is the screen's diagonal in inches: 1280 by 720 at 320 dots is about 4.6, and 1920 by
    // 1200 at 240 about 9.4. The third screen measures over 15 and is still no tablet, so the
    // number of pixels counts too. Ratios fall into portrait (0), ordinary (1) and wide (2), the
    // last for 2400 / 1080 = 2.2.
    for (const auto& [width, height, dots, isTablet, ratio] : {std::tuple{1280, 720, 320, false, 1},
                                                               {1920, 1200, 240, true, 1},
                                                               {799, 480, 60, false, 1},
                                                               {2400, 1080, 96, true, 2},
                                                               {1080, 1920, 96, true, 0}}) {
        Screen::Resize(width, height);
        ThisDevice.DotsPerInch = dots;
        EXPECT_EQ(IsTablet(), isTablet) << width;
        EXPECT_EQ(GetAspectRatio(), ratio) << width;
    }
}

TEST_F(Statics, DamageAndRaritiesGrowWithTheLevel) {
    using enum E_ITEM_RARITY;
    // Before a profile is loaded, damage stays as it is and only common items are on offer, so
    // this has to come before the profile is set.
    EXPECT_EQ(ScaleBossDamage(10), 10);
    EXPECT_EQ(CalculateSpecialRarities(), std::vector{COMMON});

    PlayerProfile::LoadedProfile = MakeAsset<PlayerProfile>();
    // The columns don't step together: at level 5 damage and special items improve, but keys and
    // chests follow only at level 6. The pairs 4 and 5, 5 and 6, and 15 and 16 pin those edges,
    // and level 30 shows that rarities and chests stop growing at 16 while damage goes on.
    for (const auto& [level, damage, bestKey, bestStandard, bestSpecial, chestLevel] :
         {std::tuple{4, 10, COMMON, COMMON, COMMON, 5},
          {5, 12, COMMON, COMMON, UNCOMMON, 5},
          {6, 12, UNCOMMON, COMMON, UNCOMMON, 9},
          {10, 15, UNCOMMON, UNCOMMON, RARE, 15},
          {15, 18, RARE, UNCOMMON, RARE, 15},
          {16, 18, RARE, RARE, LEGENDARY, 16},
          {30, 25, RARE, RARE, LEGENDARY, 16}}) {
        SCOPED_TRACE(level);
        PlayerProfile::LoadedProfile->PlayerLevel = level;
        EXPECT_EQ(ScaleBossDamage(10), damage);
        EXPECT_EQ(CalculateKeyRarities().back(), bestKey);
        EXPECT_EQ(CalculateStandardRarities().back(), bestStandard);
        EXPECT_EQ(CalculateSpecialRarities().back(), bestSpecial);
        EXPECT_EQ(CalculateChestLevelFromPlayerLevel(), chestLevel);
    }
}

TEST_F(Statics, OnlyACriticalHitIsMultipliedAndShowsItsEffect) {
    TargetDummy& target = Enemy({});
    DamageHitInfo hit{.Damage = 7, .OnHitVFX = E_POOL_VFX{0}, .CritMultiplier = 1.5f};
    ApplyDamage(&target, hit);
    EXPECT_TRUE(target.Effects.empty());

    // A chance of 1 makes the critical hit certain, so the test does not depend on a random draw.
    hit.CritChance = 1;
    ApplyDamage(&target, hit);
    // A missing target is allowed and does nothing; the two recorded hits below show it.
    ApplyDamage(nullptr, hit);
    // The plain hit lands as 7, and the critical one is 7 * 1.5 = 10.5, which lands as 10.
    EXPECT_EQ(target.Hits, (std::vector{7, 10}));
    EXPECT_EQ(target.Effects, std::vector{hit.OnHitVFX});
}

TEST_F(Statics, SearchesFindEachLivingTargetOnce) {
    const Ref<IDamageable> ahead = Enemy({0.5f, 0, 4});
    const Ref<IDamageable> abeam = Enemy({3, 0, 0});
    // A second collider on the same target would make a search by colliders meet it twice, yet it
    // must be listed once.
    abeam->GetTransform().Add<SphereCollider>();
    // The next three lie closer than either valid target, so a search that failed to skip the
    // dead, the untargetable or the trigger collider would return one of them first.
    Enemy({0, 0, 1}).HealthLeft = 0;
    Enemy({0, 0, 2}).Targetable = false;
    Enemy({0, 0, 1.5f}).GetDamageCollider()->IsTrigger = true;

    // Nearest first: abeam is 3 units away and ahead about 4.03.
    EXPECT_EQ(GetClosestDamageables({}, 6, ENEMY_LAYER_MASK), (std::vector{abeam, ahead}));
    EXPECT_EQ(GetClosestDamageable({}, 6, ENEMY_LAYER_MASK), abeam);
    EXPECT_FALSE(GetClosestDamageable({}, 6, FRIENDLY_LAYER_MASK));

    SceneObject& gun = SceneObject::Create("Gun");
    // Aim counts before distance: the target ahead is some 7 degrees off the gun's line and wins
    // over the nearer one at its side. Once the gun has turned 45 degrees, neither is close enough
    // to its line.
    EXPECT_EQ(GetMostAimedAtDamageable(gun, 6, ENEMY_LAYER_MASK), ahead);
    gun.SetEuler({0, 45, 0});
    EXPECT_FALSE(GetMostAimedAtDamageable(gun, 6, ENEMY_LAYER_MASK));
}

TEST_F(Statics, EveryCampBossHasItsIsland) {
    // Walking through the enumeration itself means that a boss added later is tested without a
    // change here.
    for (const E_BOSS_TYPE boss : EnumValues<E_BOSS_TYPE>())
        EXPECT_EQ(IslandModifierToBossType(BossTypeToIslandModifier(boss)), boss);
    EXPECT_EQ(BossTypeToIslandModifier(E_BOSS_TYPE::CRAB), E_ISLAND_MODIFIER::BOSS_CRAB);
    EXPECT_EQ(BossTypeToIslandModifier(E_BOSS_TYPE{8}), E_ISLAND_MODIFIER::NONE);
    EXPECT_EQ(IslandModifierToBossType(E_ISLAND_MODIFIER::FINAL_BOSS), E_BOSS_TYPE::BROADSIDE);
}

TEST_F(Statics, PointsOnACircleLieOnTheWaterAndTurnTowardsNorth) {
    // Four points on a circle of radius 2 are 90 degrees apart, starting east, so index 1 lies due
    // north at z = 5 + 2 = 7, and the centre's height of 3 is dropped. In the next check the extra
    // 90 degrees turn index 1 on to the west.
    EXPECT_LT(Distance(GetPositionsOnCircle({5, 3, 5}, 4, 2).at(1), Vec3(5, 0, 7)), 1e-4f);
    EXPECT_LT(Distance(GetPositionOnCircle({}, 1, 4, 2, 90), Vec3(-2, 0, 0)), 1e-4f);
    EXPECT_TRUE(GetPositionsOnCircle({}, -1, 2).empty());
}

} // namespace
} // namespace skerrow
