/*
 * Two rewards act as soon as they are given: one mends the player's ship through a health routine,
 * the other hands a perk to the loaded profile, reports it to analytics and may explain boosts in
 * a window. Both answer through TryGiveAsReward, where false means that nothing was given. The
 * perk's remaining methods read their texts and durations from PerkToGive, which must be assigned
 * before they are called.
 */
#include "game/items/kinds/RewardItems.h"

#include "engine/scene/Reflect.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/battlepass/UIBattlePassMenu.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/ship/PlayerPerk.h"
#include "game/ship/Ship.h"

namespace skerrow {

namespace {

constexpr int ScrapRepairSteps = 6;
constexpr float BoostTutorialDelay = 1;

/// Whether a window can wait its turn among the HUD's screens.
bool CanQueueWindows() {
    const GameManager* game = GameManager::Instance();
    if (!game || !InGameHUD::Instance || game->CurrentGameState != GameManager::GameState::RUNNING)
        return false;
    // Hidden menus are included in the search, so finding one does not mean that it is open; the
    // next line asks that.
    const auto* battlePass = InGameHUD::Instance->Self().GetInChildren<UIBattlePassMenu>(Inactive::Include);
    return !battlePass || !battlePass->Self().IsActiveInScene();
}

} // namespace

REFLECT(Item_Scrap, ShipItem, FIELDS(HealthToGive));
REFLECT(Item_Perk, ShipItem, FIELDS(PerkToGive));

bool Item_Scrap::TryGiveAsReward(E_ITEM_SOURCE) {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        return false;
    // The ship is tested again inside, since it may be gone by the time the call runs.
    const auto repair = [this, ship] {
        if (ship)
            StartRoutine(ship->GiveHealthOverTime(HealthToGive, ScrapRepairSteps, true));
    };
    // Even with no delay the repair goes through the pauseable scheduler, so true means that it is
    // arranged, not that health has been added.
    InvokePauseable(this, repair, 0);
    return true;
}

std::string Item_Scrap::GetItemStatsForCard() const {
    return fmt::format("Repairs {} of ship health.", HealthToGive);
}

E_PERK_TYPE Item_Perk::PerkType() const {
    return PerkToGive->PerkType;
}

int Item_Perk::DayDuration() const {
    return PerkToGive->DayDuration;
}

int Item_Perk::HourDuration() const {
    return PerkToGive->HourDuration;
}

int Item_Perk::MinuteDuration() const {
    return PerkToGive->MinuteDuration;
}

std::string Item_Perk::GetPerkShortDescription() const {
    return PerkToGive->GetShortDescription();
}

std::string Item_Perk::GetBattlePassDescription() const {
    return PerkToGive->LongDescription;
}

std::string Item_Perk::GetItemStatsForCard() const {
    return PerkToGive->GetLongDescription();
}

bool Item_Perk::TryGiveAsReward(E_ITEM_SOURCE source) {
    // Turned away before the profile, analytics or the tutorial is touched.
    if (!IsConsumable())
        return false;
    PlayerProfile::LoadedProfile->TryGivePerk(*PerkToGive);
    BrinkoAnalyticsManager::ItemAcquired(source, ID);
    TryShowBoostTutorial();
    return true;
}

void Item_Perk::TryShowBoostTutorial() {
    constexpr auto boost = E_GRAPHIC_WINDOW_TYPE::BOOST;
    if (PlayerProfile::LoadedProfile->HasShownTutorialWindow(boost))
        return;
    if (CanQueueWindows()) {
        // The call captures nothing of the item and looks the profile up when it runs, so it does
        // not depend on this reward.
        InvokePauseable([] { PlayerProfile::LoadedProfile->TryShowTutorialWindow(boost); }, BoostTutorialDelay);
    } else {
        // Asks for a pause only when a game exists and is not paused already; over a paused game,
        // or with no game manager, it passes false.
        const bool shouldPause = GameManager::Instance() && !GameManager::GameIsPaused();
        UIModalWindow_WithGraphic::OpenWindow(boost, shouldPause, {}, false);
    }
}

} // namespace skerrow
