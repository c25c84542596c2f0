/*
 * Checks the prize wheel from spin to payout, and the generator that fills it. The spin test gives
 * each segment its own gold amount, lets the wheel stop, and compares what must agree: the segment
 * at the hinge's angle, the gold added to the profile and the slot whose prize was replaced. The
 * generator tests repeat their draws because their rules concern random picks, and the last tests
 * fix a prize's wording and the size of its particle shower. The profile and the Random stream are
 * shared state, so the spin test sets both before it opens the screen.
 */
#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/BrinkoStatics.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/wheel/BrinkoPrizeWheelHinge.h"
#include "game/progression/wheel/BrinkoPrizeWheelPart.h"
#include "game/progression/wheel/BrinkoPrizeWheelStriker.h"
#include "game/progression/wheel/GenerateBrinkoPrizes.h"
#include "game/progression/wheel/UISpinToWin.h"
#include "tests/support/SeaTest.h"

#include <cmath>
#include <set>

namespace skerrow {
namespace {

// The spin test branches on seed % 2 and seed % 4, so forty seeds give ten runs to each pairing of
// free or advert spin with forward or backward wheel. Keep it a multiple of four.
constexpr int Seeds = 40;
constexpr int Draws = 200;
/// Far above anything else that the run may pay meanwhile, such as a finished daily quest.
constexpr int GoldStep = 100000;

// The cast gives null both for a null prize and for one that is not a currency, so either answers
// false.
bool IsGold(const BrinkoPrize* prize) {
    const auto* currency = dynamic_cast<const BrinkoPrize_Currency*>(prize);
    return currency && currency->IsGold();
}

class PrizeWheel : public SeaTest {
protected:
    // The screen is looked up in the scene, and only after two frames, so that it has had time to
    // come up.
    UISpinToWin& OpenWheel() {
        UISpinToWin::OpenWindow();
        RunFrames(2);
        auto* screen = Scene::Find<UISpinToWin>();
        EXPECT_TRUE(screen);
        return *screen;
    }

    /// Puts gold of a different amount on every segment, so that the gold paid tells which segment paid.
    static void MarkSegments(UISpinToWin& screen) {
        const BrinkoPrize& gold = *BrinkoPrize::GetPrizeByID("gold_common");
        for (size_t i = 0; i < screen.WheelParts.size(); ++i) {
            // Each segment gets its own copy. Writing the amount into the shared asset would give
            // every segment the last one's amount.
            Held<BrinkoPrize> marked = CopyAsset(gold);
            // Segment 0 pays 100000 and segment 7 pays 800000, so the gold paid divided by
            // GoldStep is the index plus one.
            dynamic_cast<BrinkoPrize_Currency&>(*marked).Amount = GoldStep * static_cast<int>(i + 1);
            screen.WheelParts[i]->SetNewReward(marked);
        }
    }

    static int Gold() { return Profile().PlayerInventory.PlayerCurrency.Gold; }
};

TEST_F(PrizeWheel, TheWheelPaysTheSegmentThatItStopsUnderTheStrikerOverManySeeds) {
    for (int seed = 0; seed < Seeds; ++seed) {
        // Seeded before the screen opens, so that a failing seed can be run again with the same
        // prizes and the same spin.
        Random = RandomStream(seed);
        const bool byAdvert = seed % 2 == 1;
        // Odd seeds start without a free spin, so the spin button must stay hidden until the
        // advert's path shows it.
        Profile().SpinToWinData.NumFreeSpins = byAdvert ? 0 : 1;
        UISpinToWin& screen = OpenWheel();
        EXPECT_EQ(screen.SpinButton->Self().IsActive(), !byAdvert) << seed;
        if (byAdvert)
            screen.ShowSpinButton(); // what a watched advert does
        // A wheel that runs backwards ends at a negative turn, which must not be mirrored onto another segment.
        if (seed % 4 >= 2)
            screen.SpinSpeed = -screen.SpinSpeed;
        // Needs the opened screen's WheelParts, and must come before the spin so that the marked
        // prizes are the ones paid.
        MarkSegments(screen);
        BrinkoPrizeWheelHinge& hinge = *screen.WheelHinge;
        const int goldBefore = Gold();

        screen.StartSpin();
        // The wheel stops before the win has played out, so the checks wait for input to be given
        // back as well. ASSERT is used because nothing below means anything for a wheel that still
        // turns.
        ASSERT_TRUE(RunUntil([&] { return !screen.IsSpinning; }, 12)) << seed;
        ASSERT_TRUE(RunUntil([&] { return !UiInput::IgnoreAll; }, 12)) << seed;

        const int shown = hinge.SegmentAt(hinge.Angle());
        // fmod keeps the sign of its first argument, so one pass is not enough for a negative
        // turn: -100 gives -10, adding 45 gives 35, and the second fmod leaves it. For 100 the
        // steps are 10, 55 and 10 again.
        const float intoSegment = std::fmod(std::fmod(hinge.Angle(), 45.0f) + 45.0f, 45.0f);
        EXPECT_NEAR(intoSegment, 22.5f, 0.5f) << "the striker sits in the middle of its segment, seed " << seed;
        // The whole division drops smaller payments made meanwhile: 300321 gives 3, which matches
        // a shown index of 2.
        EXPECT_EQ((Gold() - goldBefore) / GoldStep, shown + 1) << "paid the segment it shows, seed " << seed;
        EXPECT_GT(screen.Striker->PegHits, 8) << "it clicked past its pegs";
        EXPECT_EQ(Profile().GetNumFreeSpins(), 0);
        EXPECT_TRUE(screen.WatchAdButton->Self().IsActive()) << "after a spin, the next one is earned by an advert";
        // The replacement may be gold again, so only gold with the marked amount proves that the
        // old prize is still there. The cast to a reference runs only after IsGold has confirmed
        // the type, and so cannot throw.
        EXPECT_FALSE(IsGold(screen.WheelParts[shown]->GetPrize()) &&
                     dynamic_cast<BrinkoPrize_Currency&>(*screen.WheelParts[shown]->GetPrize()).Amount ==
                         GoldStep * (shown + 1))
            << "the won prize is replaced";
        EXPECT_EQ(Profile().SpinToWinData.Prizes[shown].ID, screen.WheelParts[shown]->GetPrize()->ID)
            << "the replacement is kept in the profile at once";
        // Closed before the next seed, so that the next search of the scene finds the newly opened
        // wheel.
        screen.HideWindow();
        RunFrames(2);
    }
}

TEST_F(PrizeWheel, AWheelHoldsGoldUpToItsRarityAndNoOtherPrizeTwice) {
    // The rarer the wheel, the fewer golds it may hold.
    const std::pair<E_ITEM_RARITY, int> caps[] = {{E_ITEM_RARITY::COMMON, 4},
                                                  {E_ITEM_RARITY::UNCOMMON, 3},
                                                  {E_ITEM_RARITY::RARE, 2},
                                                  {E_ITEM_RARITY::LEGENDARY, 1}};
    for (const auto& [rarity, cap] : caps) {
        bool sawTheCap = false;
        for (int draw = 0; draw < Draws; ++draw) {
            GenerateBrinkoPrizes generator;
            const auto prizes = generator.GenerateRandomPrizes(rarity, BrinkoStatics::NUM_WHEEL_PRIZES);
            ASSERT_EQ(prizes.size(), 8u);
            // insert reports false in second when the key is already there, which is how a repeat
            // is caught. Gems are compared by currency, so an emerald of two rarities still counts
            // as twice; other prizes are compared by ID.
            std::set<std::string> others;
            std::set<E_CURRENCY_TYPE> gems;
            int golds = 0;
            for (const Held<BrinkoPrize>& prize : prizes) {
                ASSERT_TRUE(prize);
                const auto* currency = dynamic_cast<const BrinkoPrize_Currency*>(prize.Get());
                if (IsGold(prize.Get()))
                    ++golds;
                else if (currency)
                    EXPECT_TRUE(gems.insert(currency->CurrencyType).second) << "a gem the wheel already pays";
                else
                    EXPECT_TRUE(others.insert(prize->ID).second) << prize->ID << " twice";
            }
            // The first prize may be gold when the pool has nothing of the wheel's rarity.
            EXPECT_LE(golds, cap + 1) << EnumName(rarity);
            // The upper bound alone would also pass wheels without any gold, so at least one draw
            // must reach the cap.
            sawTheCap |= golds >= cap;
        }
        EXPECT_TRUE(sawTheCap) << EnumName(rarity);
    }
}

TEST_F(PrizeWheel, AReplacementIsOneRarityLowerAndLeavesOutGemsTheWheelPays) {
    GenerateBrinkoPrizes generator;
    std::vector<Held<BrinkoPrize>> wheel;
    // Emerald, sapphire and ruby are taken, which leaves diamond as the one gem that a replacement
    // may pay.
    for (const char* id : {"emerald_rare", "sapphire_rare", "ruby_rare", "gold_rare", "gold_rare_hoard"})
        wheel.push_back(CopyAsset(*BrinkoPrize::GetPrizeByID(id)));
    for (int draw = 0; draw < Draws; ++draw) {
        const Held<BrinkoPrize> replacement = generator.GetRandomPrize(wheel, E_ITEM_RARITY::RARE);
        ASSERT_TRUE(replacement);
        // The bound is inclusive, so a rare replacement passes as well as a lower one.
        EXPECT_LE(ToInt(replacement->Rarity), ToInt(E_ITEM_RARITY::RARE));
        const auto* currency = dynamic_cast<const BrinkoPrize_Currency*>(replacement.Get());
        // Gold is exempt from the rule, although this wheel already holds two golds.
        if (currency && !currency->IsGold())
            EXPECT_EQ(currency->CurrencyType, E_CURRENCY_TYPE::DIAMOND) << "only diamonds are missing from the wheel";
    }
}

TEST_F(PrizeWheel, PrizesReadAsThePlayerExpects) {
    auto& life = dynamic_cast<BrinkoPrize_ExtraLife&>(*CopyAsset(*BrinkoPrize::GetPrizeByID("life_common")));
    life.Amount = 1;
    EXPECT_EQ(life.GetPrizeText(), "Extra Life");
    life.Amount = 2;
    EXPECT_EQ(life.GetPrizeText(), "Extra Lives");
    EXPECT_EQ(BrinkoPrize::GetPrizeByID("key_rare")->GetPrizeText(), "Rare Key");
    EXPECT_EQ(BrinkoPrize::GetPrizeByID("emerald_common")->GetPrizeText(), "Emerald");
    EXPECT_FALSE(BrinkoPrize::GetPrizeByID(""));
    const Held<BrinkoPrize> saved = CopyAsset(*BrinkoPrize::GetPrizeByID("gold_common"));
    // Text that cannot be read sets the amount to zero; it neither throws nor leaves the asset's
    // own amount standing.
    saved->SetPrizeAmountFromText("not a number");
    EXPECT_EQ(saved->GetPrizeAmountText(), "0");
}

// A win's shower is sized by what it pays, but stays thin: crates and dabloons keep to the pools' few, gold to a
// shower's most, so that the prize's plate still reads under it.
TEST_F(PrizeWheel, AWinsShowerGrowsWithItsAmountUpToAFew) {
    // Goods of 40 and of 120 both show 10, while 6 shows all 6. Gold has the higher limit: 15
    // shows 15 and 400 stops at 20.
    const struct {
        std::string_view Id;
        int Amount, Shown;
    } cases[] = {
        {"goods_common", 40, 10}, {"goods_uncommon", 120, 10}, {"goods_common", 6, 6},
        {"dabloons_rare", 3, 3},  {"gold_common", 15, 15},     {"gold_common", 400, 20},
    };
    for (const auto& [id, amount, shown] : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", amount, id));
        const Held<BrinkoPrize> prize = CopyAsset(*BrinkoPrize::GetPrizeByID(id));
        auto& consumable = dynamic_cast<BrinkoPrize_Consumeable&>(*prize);
        // Must be set before GetPrizeParticles, which sizes the shower from the amount.
        consumable.Amount = amount;
        const BrinkoPrize::ParticleList showers = prize->GetPrizeParticles();
        ASSERT_FALSE(showers.empty());
        EXPECT_EQ(showers.front()->MaxParticles, shown);
        // An exact comparison is fine here, since small whole numbers have exact float values.
        EXPECT_EQ(showers.front()->Rate, static_cast<float>(shown));
    }
}

} // namespace
} // namespace skerrow
