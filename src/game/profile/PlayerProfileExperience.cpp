/*
 * Awards experience, raises levels and moves dabloons from the uncollected pot to the inventory.
 * GiveXp scales the amount with BoostedXp, adds it to PlayerXP and, once PlayerMaxXP is reached,
 * calls LevelUp, which climbs through ClimbLevels, raises the event and saves. GiveXp itself asks
 * for a save only through LevelUp.
 */
#include "game/profile/PlayerProfile.h"

#include "engine/assets/Resources.h"
#include "engine/base/Saturating.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/profile/BrinkoLevelSystem.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/ship/PlayerPerk.h"
#include "game/ship/Ship.h"

namespace skerrow {

namespace {

// Without a HUD the OnXPUpdated event is skipped along with the label, so listeners do not hear of
// such awards.
void ShowXp(int amount, bool levelledUp, PlayerPerk* boost) {
    if (!InGameHUD::Instance)
        return;
    GameManager::OnXPUpdated.Raise(levelledUp);
    if (const auto ship = GameManager::GetPlayer(false)) {
        const E_SPRITE_INDEX icon = boost && boost->IsActive() ? E_SPRITE_INDEX::XP_MULTIPLIER : E_SPRITE_INDEX::XP;
        InGameHUD::ThrowScreenLabel(BrinkoStatics::GetCurrencyIcon(icon, std::to_string(amount)),
                                    ship->GetDamageTargetPosition(), E_POOL_LABEL::XP);
    }
}

} // namespace

Ref<BrinkoLevelSystem> PlayerProfile::LevelSystem() {
    return Resources::Load<BrinkoLevelSystem>(BrinkoLevelSystem::Path);
}

// False at the top level and also when the level table cannot be loaded, so ClimbLevels can use
// the table right after a true result.
bool PlayerProfile::CanLevelUp() const {
    const BrinkoLevelSystem* table = LevelSystem();
    if (!table)
        Log::Error("LevelSystem: No levels in LevelSystem");
    return table && PlayerLevel < table->GetMaxLevel();
}

void PlayerProfile::GiveXp(int amount, Vec3, E_REWARD_SOURCE_TYPE source) {
    if (amount <= 0 || !CanLevelUp())
        return;
    const bool fromWorld = source == E_REWARD_SOURCE_TYPE::WORLD;
    PlayerPerk* boost = XPPerk();
    const int given = BoostedXp(amount, source);

    Increase(PlayerXP, given);
    // Read before LevelUp, which changes both PlayerXP and PlayerMaxXP; afterwards the comparison
    // would no longer tell whether this award gained a level.
    const bool levelledUp = PlayerXP >= PlayerMaxXP;
    if (levelledUp)
        LevelUp();
    ShowXp(given, levelledUp, boost);
    if (fromWorld)
        Increase(CurrentRunStats.XPGained, given);
    // Loops over a copy, so a quest may change CurrentDailyQuests while it counts its progress.
    // Quests receive the boosted amount, not the one passed in.
    for (const Held<DailyQuest>& quest : std::vector(CurrentDailyQuests))
        if (quest && !quest->IsComplete && quest->QuestType == E_QUEST_TYPE::EARN_XP)
            quest->IncrementProgress(static_cast<float>(given));
}

// Rounds up: 5 XP from the world with a boost of 1.5 and a multiplier of 1 make 7.5 and give 8.
// XpMultiplier counts for WORLD awards only, the perk's value for every source.
int PlayerProfile::BoostedXp(int amount, E_REWARD_SOURCE_TYPE source) {
    PlayerPerk* boost = XPPerk();
    const float multiplier = source == E_REWARD_SOURCE_TYPE::WORLD ? XpMultiplier : 1;
    return CeilToInt(static_cast<float>(amount) * (boost ? boost->GetValue() : 1) * multiplier);
}

bool PlayerProfile::ClimbLevels() {
    if (!CanLevelUp())
        return false;
    // Kept aside because the loop overwrites PlayerMaxXP with the next threshold. With 130 XP, a
    // price of 100 and a next threshold of 150, one level is gained and 30 XP remain.
    const int price = PlayerMaxXP;
    while (PlayerXP >= PlayerMaxXP && CanLevelUp()) {
        PlayerMaxXP = LevelSystem()->GetXpToLevelUp(++PlayerLevel);
        if (Contains(TitleLevels, PlayerLevel)) {
            // Given with the level and saved with it: the screen that celebrates the title waits its turn on the HUD,
            // and a game closed before it shows would lose a gift that never comes again.
            PlayerInventory.GiveWholeCurrency(TitleGift);
            UncelebratedTitleLevels.push_back(PlayerLevel);
        }
    }
    // At the top level PlayerXP is set equal to PlayerMaxXP, and GiveXp turns away further awards.
    PlayerXP = CanLevelUp() ? SaturatingSubtract(PlayerXP, price) : PlayerMaxXP;
    return true;
}

void PlayerProfile::LevelUp() {
    if (!ClimbLevels())
        return;
    // Raised before the clearing below, so listeners can still read the title levels just reached.
    GameManager::OnPlayerDidLevelUp.Raise();
    // Away from the sea no screen celebrates them.
    UncelebratedTitleLevels.clear();
    BrinkoAnalyticsManager::LevelUp();
    SaveProfile();
}

void PlayerProfile::GivePoints(int amount) {
    Increase(PlayerPoints, amount);
    GameManager::OnPointsUpdated.Raise();
}

void PlayerProfile::GiveXpMultiplier(float value) {
    XpMultiplier += value;
    Log::Info("PlayerProfile.GiveXpMultiplier: Multiplier {} value {}", XpMultiplier, value);
}

void PlayerProfile::TakeXpMultiplier(float value) {
    // A float does not always come back to 1 from adding and taking the same bonus, and awards are rounded up.
    constexpr float roundingError = 1e-5f;
    // A remainder of 1.000001 would turn an award of 10 into 10.00001, which BoostedXp rounds up
    // to 11. Taking more than was given also ends at 1.
    XpMultiplier = XpMultiplier - value < 1 + roundingError ? 1 : XpMultiplier - value;
    Log::Info("PlayerProfile.TakeXpMultiplier: {} value {}", XpMultiplier, value);
}

// Reports whole steps, so 2.5 comes back as 2, and other sources get 1. BoostedXp applies the
// unrounded multiplier.
float PlayerProfile::GetXpMultiplier(E_REWARD_SOURCE_TYPE source) const {
    const float applied = source == E_REWARD_SOURCE_TYPE::WORLD ? std::floor(XpMultiplier) : 1;
    Log::Info("PlayerProfile.GetXpMultiplier: Source={} Amount={} Multiplier={}", source, applied, XpMultiplier);
    return applied;
}

void PlayerProfile::GiveDabloons(int amount) {
    PlayerInventory.GiveDabloons(amount);
    SaveProfile();
}

void PlayerProfile::TakeDabloons(int amount) {
    PlayerInventory.TakeDabloons(amount);
}

void PlayerProfile::GiveUncollectedDabloons(int amount) {
    if (amount <= 0)
        return;
    Increase(UncollectedDabloons, amount);
    SaveProfile();
}

void PlayerProfile::TakeUncollectedDabloons() {
    if (UncollectedDabloons <= 0)
        return;
    // The pot is emptied before the inventory is paid, so a second call made by a listener of the
    // event pays nothing.
    PlayerInventory.GiveDabloons(std::exchange(UncollectedDabloons, 0));
    OnDabloonsCollected.Raise();
    SaveProfile();
}

} // namespace skerrow
