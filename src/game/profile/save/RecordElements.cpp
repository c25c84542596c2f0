/*
 * Turns single records of a profile, such as a ship, a mission or a quest, into XML elements and
 * back. Attributes are read by position, so the order of the With calls in a writer is part of the
 * format, while child elements are found by name. Perks and quests are read by copying the
 * catalogue's entry and laying the saved values over it. Lists within one text are joined with
 * separators that the matching reader splits on again, so writer and reader have to change
 * together.
 */
#include "game/profile/save/RecordElements.h"

#include "engine/base/Random.h"
#include "game/missions/MissionReward.h"
#include "game/progression/quests/DailyQuestUtility.h"
#include "game/ship/PlayerPerk.h"
#include "game/ship/Ship.h"

namespace skerrow::SaveDocument {

namespace {

// Lets a reader accept text with fewer parts than it looks for: index 2 of "a$b" gives the missing
// value. The result is a view, so the text that was split must outlive it.
std::string_view PartAt(const std::vector<std::string_view>& parts, size_t index, std::string_view missing = "") {
    return index < parts.size() ? parts[index] : missing;
}

// Finds the loadout whatever the case of its name, since ShipToXml writes the enum's name
// capitalised. A ship without that loadout gives an empty list.
std::vector<std::string> GetChildNodeAttributesByTag(Node ship, E_SLOT_TYPE slotType) {
    const Node loadout =
        ship.find_child([&](Node child) { return EqualsIgnoringCase(child.name(), EnumName(slotType)); });
    std::vector<std::string> ids;
    for (Node item : ChildrenOf(loadout))
        ids.push_back(ReadAttribute<std::string>(item, 0));
    return ids;
}

void XmlAddItemsToShip(PlayerShip& ship, E_SLOT_TYPE slotType, std::vector<std::string> ids) {
    // Fits the saved list to the slots the ship has now: three ids for two slots lose the last
    // one, and one id for two slots gains an empty text.
    ids.resize(Ship::GetNumOfSlotsByTag(ship.ShipId, slotType));
    ship.GiveItems(slotType, ids);
}

// The Reward text separates bonuses with '#' and the fields of a bonus with '$', in the order
// type, amount, value. "T$5#U$2$x" gives type T with amount 5 and an empty value, then type U with
// amount 2 and value "x".
std::shared_ptr<MissionReward> XmlToReward(Node mission) {
    auto reward = std::make_shared<MissionReward>(Lenient<bool>(GetInnerTextFromElement(mission, "IsHighReward")));
    const std::string bonuses = GetInnerTextFromElement(mission, "Reward");
    // MissionToXML writes empty text for a mission without a reward, so that mission comes back
    // with a reward that holds no bonuses, not with a null one.
    if (bonuses.empty())
        return reward;
    for (std::string_view text : Split(bonuses, '#')) {
        const auto parts = Split(text, '$');
        auto bonus = MissionBonus::GetBonus(Lenient<E_MISSION_BONUS_TYPE>(parts.front()));
        bonus->Amount = Lenient<int>(PartAt(parts, 1));
        bonus->Value = PartAt(parts, 2);
        reward->Bonuses.push_back(std::move(bonus));
    }
    return reward;
}

/// Calls `visit(name, field)` for each saved field of a quest, in order.
void VisitQuest(auto& quest, auto visit) {
    // QuestToXml and XmlToQuest both go through this one list, so a field added here is saved and
    // loaded alike. The names are the element names in the document, and renaming one cuts it off
    // from existing saves.
    visit("QuestType", quest.QuestType);
    visit("ShouldPlayRevealAnimation", quest.ShouldPlayRevealAnimation);
    visit("EnemyRace", quest.EnemyRace);
    visit("TargetSize", quest.TargetSize);
    visit("EnemyTarget", quest.EnemyTarget);
    visit("StructureToDestroy", quest.StructureToDestroy);
    visit("TravelType", quest.TravelType);
    visit("LocaleToVisit", quest.LocaleToVisit);
    visit("RewardType", quest.RewardType);
    visit("CurrencyType", quest.CurrencyType);
    visit("RewardAmount", quest.RewardAmount);
    visit("Complete", quest.IsComplete);
    visit("WasKilled", quest.WasKilled);
    visit("CurrentValue", quest.CurrentValue);
    visit("TargetValue", quest.TargetValue);
    visit("Assigned", quest.DateAssigned);
    visit("Expires", quest.Expiration);
}

std::pair<E_ITEM_RARITY, int> XMLToChest(Node element) {
    return {ReadAttribute<E_ITEM_RARITY>(element, 0), ReadAttribute<int>(element, 1)};
}

// XmlToFriend uses this for the older form of a record. A size without a case of its own becomes
// the small ship.
E_POOL_ENTITY MercenaryOfSize(E_ENTITY_SIZE size) {
    switch (size) {
    case E_ENTITY_SIZE::MEDIUM: return E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_MEDIUM;
    case E_ENTITY_SIZE::LARGE: return E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_LARGE;
    case E_ENTITY_SIZE::EXTRA_LARGE: return E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_EXTRA_LARGE;
    default: return E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_SMALL;
    }
}

} // namespace

void ShipToXml(Writer parent, const PlayerShip& ship) {
    // XmlToShip returns a ship without an id when it cannot find the saved one, and such a ship
    // leaves no element behind.
    if (ship.ShipId.empty())
        return;
    Writer element = parent.Add("Ship").With("id", ship.ShipId);
    for (const auto& [slotType, ids] : ship.EquippedItems()) {
        Writer loadout = element.Add(Capitalised(EnumName(slotType)).c_str());
        const int numSlots = Ship::GetNumOfSlotsByTag(ship.ShipId, slotType);
        // Goes by the ship's slots and not by the ids, so an item's position in the loadout is its
        // slot. One id on a ship with three slots writes that id and then "empty" twice; ids past
        // the last slot are not written.
        for (int slot = 0; slot < numSlots; ++slot)
            loadout.Add("Item").With("id", slot < CountOf(ids) ? ids[slot] : "empty");
    }
}

PlayerShip XmlToShip(Node element) {
    Log::Info("Converting xml to ship...");
    if (!element.first_attribute()) {
        Log::Error("PlayerProfile.XmlToShip: shipNode is null!");
        return {};
    }
    PlayerShip ship(ReadAttribute<std::string>(element, 0));
    if (!Ship::GetPlayerShip(ship.ShipId)) {
        Log::Error("PlayerProfile.XmlToShip: Failed to convert XML node to Ship. Could not find ship with associated "
                   "name {}. Something broke with either PlayerProfile or Ship id has been changed.",
                   ship.ShipId);
        return {};
    }
    // Covers slot types that the document lacks too, so the ship is given a list of the right
    // length for each type.
    for (E_SLOT_TYPE slotType : EnumValues<E_SLOT_TYPE>())
        XmlAddItemsToShip(ship, slotType, GetChildNodeAttributesByTag(element, slotType));
    return ship;
}

void StructureToXML(Writer parent, const SavedStructureData& structure) {
    Writer element = parent.Add("Structure").With("id", structure.Id);
    element.Add("Locale", structure.Locale);
    element.Add("Position", structure.Position);
    element.Add("CurrentTime", structure.CurrentBuildTime);
    element.Add("TargetTime", structure.TargetBuildTime);
    element.Add("SaveDate", structure.SaveDate);
    element.Add("ProgressState", structure.ProgressState);
    element.Add("Index", structure.Index);
    element.Add("OwnedData", structure.GetOwnedDataString());
    element.Add("Info", structure.StructureInfo);
}

SavedStructureData XMLToStructure(Node element) {
    SavedStructureData structure;
    if (!element.first_attribute())
        return structure;
    structure.Id = ReadAttribute<std::string>(element, 0);
    ReadChild(element, "Locale", structure.Locale);
    ReadChild(element, "Position", structure.Position);
    ReadChild(element, "CurrentTime", structure.CurrentBuildTime);
    ReadChild(element, "TargetTime", structure.TargetBuildTime);
    ReadChild(element, "SaveDate", structure.SaveDate);
    ReadChild(element, "ProgressState", structure.ProgressState);
    ReadChild(element, "Index", structure.Index);
    // The structure packs and unpacks this text itself; GetOwnedDataString produced it.
    structure.TryParseOwnedData(GetInnerTextFromElement(element, "OwnedData"));
    ReadChild(element, "Info", structure.StructureInfo);
    return structure;
}

void MissionToXML(Writer parent, const SavedMissionData& mission) {
    const auto bonusText = [](const auto& bonus) { return bonus->GenerateSaveData(); };
    // The id is lowered here and not on reading, so a record that has been through a save carries
    // the lower-case form, and LoadMissionData looks the mission up by it.
    Writer element = parent.Add("Mission").With("id", ToLower(mission.ID));
    element.Add("Expiration", mission.Expiration);
    element.Add("Goal", mission.CurrentProgress);
    element.Add("Target", mission.TargetProgress);
    element.Add("SourcePosition", mission.SourcePosition);
    element.Add("TargetPositions", Join(mission.TargetPositions, "$", ToText<Vec3>));
    element.Add("MarkerColor", mission.MarkerColor);
    element.Add("IsHighReward", mission.Reward && mission.Reward->IsHighReward);
    element.Add("Reward", mission.Reward ? Join(mission.Reward->Bonuses, "#", bonusText) : "");
    element.Add("MissionInfo", mission.MissionInfo);
}

SavedMissionData XMLToMission(Node element) {
    SavedMissionData mission;
    if (!element.first_attribute())
        return mission;
    mission.ID = ReadAttribute<std::string>(element, 0);
    ReadChild(element, "Expiration", mission.Expiration);
    ReadChild(element, "Goal", mission.CurrentProgress);
    ReadChild(element, "Target", mission.TargetProgress);
    ReadChild(element, "SourcePosition", mission.SourcePosition);
    // Split hands out views, so the text is held in a variable that outlives the loop.
    const std::string targets = GetInnerTextFromElement(element, "TargetPositions");
    for (std::string_view target : Split(targets, '$'))
        mission.TargetPositions.push_back(ParseVector(target));
    ReadChild(element, "MarkerColor", mission.MarkerColor);
    mission.Reward = XmlToReward(element);
    ReadChild(element, "MissionInfo", mission.MissionInfo);
    return mission;
}

void PerkToXML(Writer parent, const PlayerPerk* perk) {
    if (!perk)
        return;
    // Only the type and the two dates are stored. XmlToPerk takes the rest from the catalogue and
    // works the durations out from the dates.
    Writer element = parent.Add("Perk").With("Type", perk->PerkType);
    element.Add("Assigned", perk->DateAssigned);
    element.Add("Expires", perk->Expiration);
}

Held<PlayerPerk> XmlToPerk(Node element) {
    const auto type = ReadAttribute<E_PERK_TYPE>(element, 0);
    const PlayerPerk* original = PlayerPerkUtility::GetPerkByType(type);
    if (!original) {
        Log::Error("PlayerProfile.XmlToPerk: Could not find a perk of type {}.", type);
        return nullptr;
    }
    // The dates and durations belong to this player, so they go into a copy and the catalogue's
    // own perk stays as it is for later lookups.
    Held<PlayerPerk> perk = CopyAsset(*original);
    perk->DateAssigned = Strict<DateTime>(GetInnerTextFromElement(element, "Assigned"));
    perk->Expiration = Strict<DateTime>(GetInnerTextFromElement(element, "Expires"));
    // A perk assigned on day 1 at 08:00 that expires on day 3 at 13:30 gets 2 days, 5 hours and 30
    // minutes.
    const TimeSpan::Parts duration = (perk->Expiration - perk->DateAssigned).Split();
    perk->DayDuration = duration.Days;
    perk->HourDuration = duration.Hours;
    perk->MinuteDuration = duration.Minutes;
    return perk;
}

void QuestToXml(Writer parent, const DailyQuest* quest) {
    if (!quest)
        return;
    Writer element = parent.Add("Quest").With("Name", quest->QuestName);
    VisitQuest(*quest, [&](const char* name, const auto& field) { element.Add(name, field); });
}

Held<DailyQuest> XmlToQuest(Node element) {
    const std::string_view questName = GetTextFromAttributeCollection(element, 0);
    const DailyQuest* original = DailyQuestUtility::GetQuestByName(questName);
    if (!original) {
        Log::Error(
            "Player Profile: Failed to convert XML node to Quest. Could not find quest associated with name '{}'.",
            questName);
        return nullptr;
    }
    Held<DailyQuest> quest = CopyAsset(*original);
    // Has to come before the RewardType check, which has the last word: where RewardType reads as
    // a currency, it replaces the CurrencyType read here.
    VisitQuest(*quest, [&](const char* name, auto& field) { ReadChild(element, name, field); });
    // Older documents kept the currency under RewardType.
    if (const auto currency = GetEnumFromXMLNode<E_CURRENCY_TYPE>(element, "RewardType"))
        quest->CurrencyType = *currency;
    return quest;
}

void ChestsToXml(Writer parent, const Inventory::ChestCounts& chests) {
    for (const auto& [rarity, count] : chests)
        parent.Add("Chest").With("Rarity", rarity).With("Count", count);
}

// Looks only at Chest children, so the bare number of the older form, which LoadChestData handles,
// is ignored here. A second entry for a rarity fails the insert and rejects the document, rather
// than picking one of the two counts.
Inventory::ChestCounts XmlToChests(Node parent) {
    Inventory::ChestCounts chests;
    for (Node chest : parent.children("Chest"))
        if (!chests.insert(XMLToChest(chest)).second)
            throw SaveError("a rarity of chest is listed twice");
    return chests;
}

void FriendToXml(Writer parent, const SavedFriendlyAIData& unit) {
    parent.Add("AI").With("id", unit.ID).With("entity", unit.Entity).With("numLives", unit.NumLives);
}

SavedFriendlyAIData XmlToFriend(Node element) {
    // The second attribute holds an entity or, in the older form, a size. The size is tried first:
    // text that reads as LARGE becomes FRIENDLY_MERCENARY_SHIP_LARGE, and text that is no size is
    // read as the entity itself.
    const std::string_view entity = GetTextFromAttributeCollection(element, 1);
    // Older documents named only the mercenary's size.
    const auto size = FromText<E_ENTITY_SIZE>(entity);
    return {ReadAttribute<std::string>(element, 0), size ? MercenaryOfSize(*size) : Lenient<E_POOL_ENTITY>(entity),
            Strict<int>(GetTextFromAttributeCollection(element, 2))};
}

void TierStateToXml(Writer parent, const SavedBattlePassData::SavedTierState& tier) {
    // XmlToTierState splits this text at the commas, so neither id may contain one.
    parent.Add("TierState", fmt::format("{},{},{},{}", tier.FreeState, tier.PaidState, tier.FreeAltID, tier.PaidAltID));
}

SavedBattlePassData::SavedTierState XmlToTierState(Node element) {
    const std::string text = TextOf(element);
    const auto parts = Split(text, ',');
    // Short text is accepted: "1,2" gives both states and "0" for both ids. The ids are copied,
    // because the parts are views into a local text.
    return {Lenient<BattlePass::RewardState>(parts.front()), Lenient<BattlePass::RewardState>(PartAt(parts, 1)),
            std::string(PartAt(parts, 2, "0")), std::string(PartAt(parts, 3, "0"))};
}

void StatsToXml(Writer element, const PlayerRunStats& stats) {
    // Fills the element it is given instead of adding one for the record. PopulateRunStats walks
    // the same table, which keeps names and fields in step.
    for (const auto& [name, counter] : RunStatCounters)
        element.Add(name, stats.*counter);
}

PlayerRunStats PopulateRunStats(Node element) {
    PlayerRunStats stats;
    if (!element) {
        Log::Info("PopulateRunStats is NULL!");
        return stats;
    }
    for (const auto& [name, counter] : RunStatCounters)
        ReadChild(element, name, stats.*counter);
    return stats;
}

// Enum values below zero are left out of the list.
std::vector<UnlockedLocale> StartingLocales() {
    std::vector<UnlockedLocale> locales;
    for (E_WORLD_LOCALE locale : EnumValues<E_WORLD_LOCALE>())
        if (ToInt(locale) >= 0)
            locales.push_back({locale, locale == E_WORLD_LOCALE::HUMAN});
    return locales;
}

int DrawWorldSeed() {
    return Random.Int(0, std::numeric_limits<int>::max());
}

} // namespace skerrow::SaveDocument
