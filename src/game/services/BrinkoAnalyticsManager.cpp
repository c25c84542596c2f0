/*
 * Turns game events into named records with key and value fields and hands them to AnalyticsLog.
 * Events about the player's progress go through RecordWithPlayer, which puts a snapshot from
 * GetBasicPlayerInfo before the event's own fields; the others call Record directly and carry just
 * what the caller passed. The snapshot reads the loaded profile and the current ship, and its
 * lists of items and ships are joined into text by ListNames. GameOver also passes the event on to
 * the services manager.
 */
#include "game/services/BrinkoAnalyticsManager.h"

#include "engine/scene/Scene.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoServicesManager.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

using AnalyticsLog::Fields;
using AnalyticsLog::Record;

/// Everything is bought with the game's own currencies.
const std::string SoftCurrency = "soft";

// Copies the text into an owned string, so the field does not depend on the caller's buffer.
Fields::value_type Text(std::string key, std::string_view value) {
    return {std::move(key), std::string(value)};
}

// The event's own fields follow the player's, and nothing merges equal keys, so a new field needs
// a key that the snapshot does not use. With an empty snapshot the event is still recorded with
// its own fields.
void RecordWithPlayer(std::string_view event, const Fields& own = {}) {
    Fields fields = BrinkoAnalyticsManager::GetBasicPlayerInfo();
    fields.insert(fields.end(), own.begin(), own.end());
    Record(event, fields);
}

void RecordAd(std::string_view event, bool isRewardAd, std::string_view network) {
    Record(event, {{"rewarded", isRewardAd}, Text("network", network)});
}

// No value for an unknown id, which ListNames skips; an item whose name is empty would still be
// listed.
std::optional<std::string> ItemName(const std::string& id) {
    const ShipItem* item = ShipItem::GetItemById(id);
    return item ? std::optional(item->ItemName) : std::nullopt;
}

/// Entries without a name are skipped, and leave the comma before them standing.
template <class Entry, class NameOf>
std::string ListNames(const std::vector<Entry>& entries, NameOf nameOf) {
    std::string text;
    // The last entry is told by its address, not its value, so two equal entries still get a comma
    // between them: "Oar, Oar". The loop must go by reference, as a copy's address would never
    // match.
    for (const Entry& entry : entries)
        if (const std::optional<std::string> name = nameOf(entry))
            text += *name + (&entry == &entries.back() ? "" : ", ");
    return text;
}

} // namespace

// Empty both without a profile and with no items, so the two cases look the same in the record.
std::string BrinkoAnalyticsManager::InventoryItemsToString() {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!profile)
        return "";
    return ListNames(profile->PlayerInventory.PlayerItems, [](const PlayerItem& item) { return ItemName(item.ID); });
}

std::string BrinkoAnalyticsManager::OwnedShipsToString() {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!profile)
        return "";
    // The profile stores only ship ids, so each name is looked up, and an id without a ship is
    // skipped.
    return ListNames(profile->PlayerShips, [](const PlayerShip& owned) {
        const Ship* ship = Ship::GetPlayerShip(owned.ShipId);
        return ship ? std::optional(ship->ShipName) : std::nullopt;
    });
}

std::string BrinkoAnalyticsManager::GetEquippedItems(E_SLOT_TYPE slotType) {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!profile)
        return "";
    // Reads the ship under NextShipID, whereas the snapshot's "ship" field names the one that
    // GameManager returns.
    const std::vector<std::string> ids = profile->GetPlayerShip(profile->NextShipID).GetItemsBySlot(slotType);
    // "None" marks an empty slot type, while empty text means that there was no profile or that no
    // id had a name.
    return ids.empty() ? "None" : ListNames(ids, ItemName);
}

Fields BrinkoAnalyticsManager::GetBasicPlayerInfo() {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile;
    const Ship* ship = GameManager::GetPlayer(true);
    // All or nothing: without either a profile or a ship the snapshot has no fields, rather than
    // some of them.
    if (!profile || !ship)
        return {};
    Fields info = {{"ship", ship->ShipName},
                   {"currency", profile->PlayerInventory.PlayerCurrency.ToString()},
                   {"goods", profile->PlayerInventory.PlayerGoods},
                   {"level", profile->PlayerLevel},
                   {"ownedItems", InventoryItemsToString()},
                   {"ownedShips", OwnedShipsToString()}};
    // One field for each slot type, so a new enumerator adds its own. The key is built from the
    // type's name, and renaming the enumerator changes the key in the records.
    for (const E_SLOT_TYPE slotType : EnumValues<E_SLOT_TYPE>())
        info.emplace_back("equipped " + FirstLetterUppercase(slotType) + " Items", GetEquippedItems(slotType));
    return info;
}

void BrinkoAnalyticsManager::ScreenVisit(std::string_view screenName) {
    Record("screen_visit", {Text("screenName", screenName)});
}

void BrinkoAnalyticsManager::ScreenVisit(E_STANDARD_SCREEN screen) {
    // Shares its event name with the text overload; the extra "standard" field tells the two
    // apart.
    Record("screen_visit", {{"screenName", EnumName(screen)}, {"standard", true}});
}

void BrinkoAnalyticsManager::GameStart() {
    RecordWithPlayer("game_start");
}

void BrinkoAnalyticsManager::GameOver() {
    // Recorded before the services manager is told, so the snapshot and scene name are read ahead
    // of whatever that call does.
    RecordWithPlayer("game_over", {{"levelName", Scene::Name()}});
    BrinkoServicesManager::GameOver();
}

void BrinkoAnalyticsManager::LevelUp() {
    // The level comes from the profile, so without one no event is recorded at all, unlike
    // GameStart, which then records without player fields.
    if (PlayerProfile::LoadedProfile)
        RecordWithPlayer("level_up", {{"newLevelIndex", PlayerProfile::LoadedProfile->PlayerLevel}});
}

void BrinkoAnalyticsManager::AchievementStep(int currentProgress, std::string_view achievementID) {
    // Sends the progress as a number, under the key "stepIndex", and the id as text.
    RecordWithPlayer("achievement_step", {{"stepIndex", currentProgress}, Text("achievementID", achievementID)});
}

void BrinkoAnalyticsManager::AchievementUnlocked(std::string_view achievementID) {
    RecordWithPlayer("achievement_unlocked", {Text("achievementID", achievementID)});
}

void BrinkoAnalyticsManager::StoreOpened(std::string_view screenName) {
    Record("store_opened", {{"type", SoftCurrency}, Text("screenName", screenName)});
}

void BrinkoAnalyticsManager::StoreItemClick(std::string_view itemID, std::string_view itemName,
                                            std::string_view screenName) {
    Record(
        "store_item_click",
        {{"type", SoftCurrency}, Text("itemID", itemID), Text("itemName", itemName), Text("screenName", screenName)});
}

void BrinkoAnalyticsManager::ItemAcquired(E_ITEM_SOURCE source, std::string_view itemID) {
    // Each call stands for one item, so several items acquired together need a call each.
    Record("item_acquired",
           {{"type", SoftCurrency}, {"context", EnumName(source)}, {"amount", 1}, Text("itemID", itemID)});
}

void BrinkoAnalyticsManager::AdOffer(bool isRewardAd, std::string_view network) {
    // The three ad events differ only in name; RecordAd gives them the same fields, which keeps
    // them comparable.
    RecordAd("ad_offer", isRewardAd, network);
}
void BrinkoAnalyticsManager::AdStart(bool isRewardAd, std::string_view network) {
    RecordAd("ad_start", isRewardAd, network);
}
void BrinkoAnalyticsManager::AdComplete(bool isRewardAd, std::string_view network) {
    RecordAd("ad_complete", isRewardAd, network);
}

void BrinkoAnalyticsManager::StructureAcquired(std::string_view structureID) {
    // This and the id-only events below carry no player snapshot, so they can be recorded without
    // a profile or ship.
    Record("structure_acquired", {Text("structureID", structureID)});
}
void BrinkoAnalyticsManager::MissionAcquired(std::string_view missionID) {
    Record("mission_acquired", {Text("missionID", missionID)});
}
void BrinkoAnalyticsManager::MissionCancelled(std::string_view missionID) {
    Record("mission_cancelled", {Text("missionID", missionID)});
}
void BrinkoAnalyticsManager::CompleteMission(std::string_view missionID) {
    Record("mission_completed", {Text("missionID", missionID)});
}
void BrinkoAnalyticsManager::PrizeAcquired(std::string_view prizeID) {
    Record("prize_acquired", {Text("prizeID", prizeID)});
}
void BrinkoAnalyticsManager::LocaleAcquired(E_WORLD_LOCALE locale) {
    Record("locale_acquired", {{"locale", EnumName(locale)}});
}

void BrinkoAnalyticsManager::ShipAcquired(E_ITEM_SOURCE source, std::string_view shipID) {
    Record("ship_acquired", {{"source", EnumName(source)}, Text("shipID", shipID)});
}

void BrinkoAnalyticsManager::ChestAcquired(E_ITEM_SOURCE source, E_ITEM_RARITY rarity, int count) {
    Record("chest_acquired",
           {{"source", EnumName(source)}, {"rarity", EnumName(rarity)}, {"count", std::to_string(count)}});
}

void BrinkoAnalyticsManager::BossDefeated(E_BOSS_TYPE bossType) {
    // By member name, as the game writes every enumeration out.
    RecordWithPlayer("boss_defeated", {{"bossType", EnumName(bossType)}});
}

} // namespace skerrow
