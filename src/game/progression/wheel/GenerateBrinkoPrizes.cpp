/*
 * Fills a wheel with prizes drawn from three sources: gold, gems and the pool of prizes that are
 * not currency. GenerateRandomPrizes builds a whole wheel and GetRandomPrize one replacement; both
 * try gold up to a cap, then a gem not yet on the wheel, then the pool. Pool draws use entries up,
 * while gold and gems are looked up afresh in the list of loaded prizes. Random choices come from
 * BrinkoPrize::Draws, so adding, dropping or reordering a draw shifts the results that follow.
 */
#include "game/progression/wheel/GenerateBrinkoPrizes.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "game/core/data/RandomFromCurve.h"
#include "game/progression/rewards/BrinkoRewards.h"

#include <algorithm>
#include <random>

namespace skerrow {

namespace {

constexpr std::array Gems{E_CURRENCY_TYPE::EMERALD, E_CURRENCY_TYPE::SAPPHIRE, E_CURRENCY_TYPE::RUBY,
                          E_CURRENCY_TYPE::DIAMOND};

// Lifts a rarity below common to common, which the cap, the curve path and the downward search
// rely on.
E_ITEM_RARITY AtLeastCommon(E_ITEM_RARITY rarity) {
    return ToInt(rarity) < ToInt(E_ITEM_RARITY::COMMON) ? E_ITEM_RARITY::COMMON : rarity;
}

const BrinkoPrize_Currency* AsCurrency(const BrinkoPrize* prize) {
    // Null in gives null out, so the helpers built on this accept segments without a prize.
    return dynamic_cast<const BrinkoPrize_Currency*>(prize);
}

bool IsGold(const BrinkoPrize* prize) {
    const BrinkoPrize_Currency* currency = AsCurrency(prize);
    return currency && currency->IsGold();
}

bool Pays(const std::vector<Held<BrinkoPrize>>& prizes, E_CURRENCY_TYPE type) {
    return std::ranges::any_of(prizes, [type](const Held<BrinkoPrize>& prize) {
        const BrinkoPrize_Currency* currency = AsCurrency(prize.Get());
        return currency && currency->CurrencyType == type;
    });
}

template <class Test>
std::vector<Ref<BrinkoPrize>> GetCurrencyPrizes(Test test) {
    std::vector<Ref<BrinkoPrize>> found;
    for (const Ref<BrinkoPrize>& prize : BrinkoPrize::AllPrizes())
        if (const BrinkoPrize_Currency* currency = AsCurrency(prize.Get()); currency && test(*currency))
            found.push_back(prize);
    return found;
}

Held<BrinkoPrize> CopyOfOne(const std::vector<Ref<BrinkoPrize>>& candidates) {
    if (candidates.empty())
        return nullptr;
    // Relies on Int leaving out its upper bound: three candidates give index 0, 1 or 2.
    return CopyAsset(*candidates[BrinkoPrize::Draws.Int(0, static_cast<int>(candidates.size()))]);
}

// Two steps: a uniform draw is turned into a value by the curve, and that value into a rarity.
E_ITEM_RARITY WheelRarity(const RandomRarityFromCurve& curve) {
    return curve.GetRarity(curve.GetRandomValue(BrinkoPrize::Draws.Value()));
}

Held<BrinkoPrize> Initialised(Held<BrinkoPrize> prize) {
    if (prize)
        prize->Init();
    return prize;
}

} // namespace

int GenerateBrinkoPrizes::GoldCap(E_ITEM_RARITY rarity) {
    // Each step of rarity costs one gold prize, leaving more room for the others on a rarer wheel.
    return MAX_GOLD_PRIZES - ToInt(AtLeastCommon(rarity));
}

std::string GenerateBrinkoPrizes::CurvePath(E_ITEM_RARITY rarity) {
    return "Curves/Prizes/Curve_WheelPrize_" + GenerateUniqueChestRewards::RarityName(AtLeastCommon(rarity));
}

const std::vector<Ref<BrinkoPrize>>& GenerateBrinkoPrizes::Pool() {
    // Filled on first use and not refilled when it runs empty: an empty optional means not yet
    // loaded, an empty vector means used up.
    if (!PrizePool) {
        PrizePool.emplace();
        for (const Ref<BrinkoPrize>& prize : BrinkoPrize::AllPrizes())
            if (!AsCurrency(prize.Get()))
                PrizePool->push_back(prize);
    }
    return *PrizePool;
}

Held<BrinkoPrize> GenerateBrinkoPrizes::GetRandomPrizeOfRarity(E_ITEM_RARITY rarity) {
    Pool();
    // Searches downward from the wanted rarity, so a rare request with no match left is met by the
    // next lower one that has any. Starting at common or above guarantees that the countdown
    // reaches the common check below, where gold takes over.
    for (E_ITEM_RARITY wanted = AtLeastCommon(rarity);; wanted = static_cast<E_ITEM_RARITY>(ToInt(wanted) - 1)) {
        if (PrizePool->empty())
            return GetRandomGoldPrize(E_ITEM_RARITY::COMMON);
        std::vector<Ref<BrinkoPrize>> candidates;
        for (const Ref<BrinkoPrize>& prize : *PrizePool)
            if (prize->Rarity == wanted)
                candidates.push_back(prize);
        if (!candidates.empty()) {
            const Ref<BrinkoPrize> chosen = candidates[BrinkoPrize::Draws.Int(0, static_cast<int>(candidates.size()))];
            // Removed by ID, so that entries sharing the ID go too and cannot be drawn later.
            std::erase_if(*PrizePool, [&](const Ref<BrinkoPrize>& prize) { return prize->ID == chosen->ID; });
            // Each segment gets its own copy, so that drawing an amount never touches the loaded prize.
            return CopyAsset(*chosen);
        }
        if (wanted == E_ITEM_RARITY::COMMON)
            return GetRandomGoldPrize(E_ITEM_RARITY::COMMON);
    }
}

// Matches the rarity exactly, with no step down; null, after a logged error, if there is none.
Held<BrinkoPrize> GenerateBrinkoPrizes::GetRandomGoldPrize(E_ITEM_RARITY rarity) {
    const E_ITEM_RARITY wanted = AtLeastCommon(rarity);
    Held<BrinkoPrize> prize = CopyOfOne(GetCurrencyPrizes(
        [wanted](const BrinkoPrize_Currency& currency) { return currency.Rarity == wanted && currency.IsGold(); }));
    if (!prize)
        Log::Error("There is no gold prize of rarity {}", wanted);
    return prize;
}

Held<BrinkoPrize> GenerateBrinkoPrizes::GetRandomCurrencyPrize(const std::vector<Held<BrinkoPrize>>& prizes,
                                                               E_ITEM_RARITY rarity) {
    const E_ITEM_RARITY wanted = AtLeastCommon(rarity);
    std::vector<Ref<BrinkoPrize>> candidates;
    // Candidates of all the gems not yet paid go into one list, so a gem with more prizes of this
    // rarity is likelier to be picked.
    for (const E_CURRENCY_TYPE gem : Gems)
        if (!Pays(prizes, gem))
            for (const Ref<BrinkoPrize>& prize : GetCurrencyPrizes([&](const BrinkoPrize_Currency& currency) {
                     return currency.CurrencyType == gem && currency.Rarity == wanted;
                 }))
                candidates.push_back(prize);
    return candidates.empty() ? GetRandomPrizeOfRarity(wanted) : CopyOfOne(candidates);
}

bool GenerateBrinkoPrizes::CanGenerateGemsPrize(const std::vector<Held<BrinkoPrize>>& prizes) {
    if (BrinkoPrize::Draws.Value() > CHANCE_FOR_GEMS_PRIZE)
        return false;
    // Looks at gem types only, not rarity; GetRandomCurrencyPrize falls back to the pool if no
    // free gem has the wanted rarity.
    return std::ranges::any_of(Gems, [&](E_CURRENCY_TYPE gem) { return !Pays(prizes, gem); });
}

std::vector<Held<BrinkoPrize>> GenerateBrinkoPrizes::GenerateRandomPrizes(E_ITEM_RARITY rarity, int numPrizes) {
    Pool();
    const auto& curve = Resources::Require<RandomRarityFromCurve>(CurvePath(rarity));
    std::vector<Held<BrinkoPrize>> prizes;
    if (numPrizes <= 0)
        return prizes;
    // One prize is asked for at the wheel's own rarity; the rest take theirs from the curve. The
    // shuffle at the end hides which one it was.
    prizes.push_back(Initialised(GetRandomPrizeOfRarity(rarity)));
    int goldCount = 0;
    while (static_cast<int>(prizes.size()) < numPrizes) {
        Held<BrinkoPrize> prize;
        // Below the cap, gold comes up with a chance of 0.75, a gem with 0.25 * 0.75 = 0.1875
        // while one is free, and the pool with the remaining 0.0625. At the cap the gold draw is
        // skipped altogether.
        if (goldCount < GoldCap(rarity) && BrinkoPrize::Draws.Value() < CHANCE_FOR_GOLD_PRIZE) {
            prize = GetRandomGoldPrize(WheelRarity(curve));
            ++goldCount;
        } else if (CanGenerateGemsPrize(prizes)) {
            prize = GetRandomCurrencyPrize(prizes, WheelRarity(curve));
        } else {
            prize = GetRandomPrizeOfRarity(WheelRarity(curve));
        }
        // A failed draw is added as null, so the loop still ends and the wheel keeps its count.
        prizes.push_back(Initialised(std::move(prize)));
    }
    std::vector<std::pair<uint32_t, Held<BrinkoPrize>>> keyed;
    // Shuffles by sorting on random keys. The engine is seeded by one draw from Draws, so the same
    // draws give the same order; the stable sort settles equal keys.
    std::mt19937 keys(BrinkoPrize::Draws.Bits());
    for (Held<BrinkoPrize>& prize : prizes)
        keyed.emplace_back(keys(), std::move(prize));
    std::ranges::stable_sort(keyed, {}, &std::pair<uint32_t, Held<BrinkoPrize>>::first);
    prizes.clear();
    for (auto& [key, prize] : keyed)
        prizes.push_back(std::move(prize));
    return prizes;
}

Held<BrinkoPrize> GenerateBrinkoPrizes::GetRandomPrize(const std::vector<Held<BrinkoPrize>>& prizes,
                                                       E_ITEM_RARITY rarity) {
    // Counted from the wheel as it stands, so a gold prize the caller has taken out frees its
    // place under the cap.
    const auto golds =
        std::ranges::count_if(prizes, [](const Held<BrinkoPrize>& prize) { return IsGold(prize.Get()); });
    if (golds < GoldCap(rarity) && BrinkoPrize::Draws.Value() < CHANCE_FOR_GOLD_PRIZE)
        return Initialised(GetRandomGoldPrize(rarity));
    if (CanGenerateGemsPrize(prizes))
        return Initialised(GetRandomCurrencyPrize(prizes, rarity));
    return Initialised(GetRandomPrizeOfRarity(rarity));
}

} // namespace skerrow
