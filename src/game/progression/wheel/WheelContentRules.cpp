/*
 * Checks the wheel's content with two rules. The first walks the prize assets, gathering ids and
 * gold rarities as it goes, and then looks for gaps in what it gathered. The second loads the
 * wheel's screen and checks its prices, parts, particles and sprites against what the spin and
 * upgrade code relies on.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/progression/wheel/BrinkoPrize.h"
#include "game/progression/wheel/BrinkoPrizeWheelHinge.h"
#include "game/progression/wheel/BrinkoPrizeWheelPart.h"
#include "game/progression/wheel/UISpinToWin.h"

#include <set>

// What the prize wheel needs of its prizes and its screen.
namespace skerrow {
namespace {

constexpr std::array Rarities{E_ITEM_RARITY::COMMON, E_ITEM_RARITY::UNCOMMON, E_ITEM_RARITY::RARE,
                              E_ITEM_RARITY::LEGENDARY};

// True if the emitter or one nested under it loops. No emitter counts as not looping, so an unset
// particle passes.
bool Loops(const ParticleEmitter* particles) {
    if (!particles)
        return false;
    if (particles->Loop)
        return true;
    // Inactive children are searched too, since an effect may be kept switched off until it plays.
    for (const Ref<ParticleEmitter>& inner : particles->Self().GetAllInChildren<ParticleEmitter>(Inactive::Include))
        if (inner && inner->Loop)
            return true;
    return false;
}

const ContentRule wheelPrizes("Wheel prizes", [](ContentCheck& check) {
    std::set<std::string> ids;
    std::set<E_ITEM_RARITY> goldRarities;
    for (const Ref<BrinkoPrize>& prize : BrinkoPrize::AllPrizes()) {
        // insert().second is false for an id already in the set, so of two prizes sharing an id
        // the later one is reported. An empty id stops at the first test and is not inserted.
        check.Expect(!prize->ID.empty() && ids.insert(prize->ID).second, *prize,
                     "a profile keeps its wheel by prize id, so each id must be set and unique");
        if (const auto* currency = dynamic_cast<const BrinkoPrize_Currency*>(prize.Get());
            currency && currency->IsGold()) {
            check.Expect(currency->CurrencyType == E_CURRENCY_TYPE::GOLD, *prize, "a prize named gold must pay gold");
            // Gathered across the whole list first; whether a rarity lacks gold is known only
            // after the last prize.
            goldRarities.insert(currency->Rarity);
        }
        if (const auto* amount = dynamic_cast<const BrinkoPrize_Consumeable*>(prize.Get()))
            check.Expect(amount->AmountToGiveRange.RangeStart > 0 && amount->AmountToGiveRange.RangeEnd > 0, *prize,
                         "a prize with an amount must give at least one");
    }
    for (const E_ITEM_RARITY rarity : Rarities)
        check.Expect(goldRarities.contains(rarity), "WheelPrizes/",
                     fmt::format("a wheel draws a gold prize of every rarity, and there is none at {}", rarity));
});

const ContentRule wheelScreen("Wheel screen", [](ContentCheck& check) {
    const UISpinToWin* screen = check.ExpectResource<UISpinToWin>(UISpinToWin::TemplatePath);
    // Without the screen there is nothing to check below.
    if (!screen)
        return;
    // COMMON is left out because it is the rarity the wheel starts at, and an upgrade only leads
    // to the ones above.
    for (const E_ITEM_RARITY rarity : {E_ITEM_RARITY::UNCOMMON, E_ITEM_RARITY::RARE, E_ITEM_RARITY::LEGENDARY})
        check.Expect(std::ranges::any_of(
                         screen->UpgradeData,
                         [rarity](const UpgradeCostData& data) { return data.Rarity == rarity && data.Cost.Gold > 0; }),
                     *screen, fmt::format("upgrading the wheel to {} needs a price, or it would be free", rarity));
    check.Expect(screen->WheelHinge && screen->WheelPartToSpawn && screen->PegToSpawn && screen->SelectedPrizePart,
                 *screen, "the wheel needs its hinge, a segment and a peg to copy, and the part that shows a win");
    check.Expect(!Loops(screen->UpgradeParticle.Get()) && !Loops(screen->WinParticle.Get()), *screen,
                 "the wheel's particles must not loop, or input stays blocked");
    // AtRarity clamps its index, so a list that is too short would quietly repeat its last sprite
    // for the higher rarities instead of failing.
    check.Expect(screen->WheelRaritySprites.size() == Rarities.size(), *screen, "the wheel needs a sprite per rarity");
});

} // namespace
} // namespace skerrow
