#pragma once

#include "game/profile/PlayerProfile.h"
#include "game/profile/save/SaveXml.h"

namespace skerrow::SaveDocument {

// The elements that each hold one record. A writer adds its element to the parent.

void ShipToXml(Writer parent, const PlayerShip& ship);
/// Without an id when the catalogue has no such ship.
PlayerShip XmlToShip(Node element);

void StructureToXML(Writer parent, const SavedStructureData& structure);
SavedStructureData XMLToStructure(Node element);

void MissionToXML(Writer parent, const SavedMissionData& mission);
SavedMissionData XMLToMission(Node element);

// Empty slots write nothing, and what the catalogue no longer has reads as an empty slot.
void PerkToXML(Writer parent, const PlayerPerk* perk);
Held<PlayerPerk> XmlToPerk(Node element);
void QuestToXml(Writer parent, const DailyQuest* quest);
Held<DailyQuest> XmlToQuest(Node element);

void ChestsToXml(Writer parent, const Inventory::ChestCounts& chests);
Inventory::ChestCounts XmlToChests(Node parent);

void FriendToXml(Writer parent, const SavedFriendlyAIData& unit);
SavedFriendlyAIData XmlToFriend(Node element);

void TierStateToXml(Writer parent, const SavedBattlePassData::SavedTierState& tier);
SavedBattlePassData::SavedTierState XmlToTierState(Node element);

void StatsToXml(Writer element, const PlayerRunStats& stats);
PlayerRunStats PopulateRunStats(Node element);

/// The lifetime counters that follow the time played and the distance.
inline constexpr std::pair<const char*, int PlayerProfile::*> TotalCounters[] = {
    {"TotalEnemiesKilled", &PlayerProfile::TotalEnemiesKilled},
    {"TotalShipsKilled", &PlayerProfile::TotalShipsKilled},
    {"TotalTowersKilled", &PlayerProfile::TotalTowersKilled},
    {"KrakensKilled", &PlayerProfile::TotalKrakensKilled},
    {"TotalBountiesKilled", &PlayerProfile::TotalBountiesKilled},
    {"TotalBountiesCompleted", &PlayerProfile::TotalBountiesCompleted},
    {"TotalObstaclesDestroyed", &PlayerProfile::TotalObstaclesDestroyed},
    {"TotalDocksDestroyed", &PlayerProfile::TotalDocksDestroyed},
    {"TotalBoatsDestroyed", &PlayerProfile::TotalBoatsDestroyed},
    {"TotalBuoysDestroyed", &PlayerProfile::TotalBuoysDestroyed},
    {"TotalChestsCollected", &PlayerProfile::TotalChestsCollected},
};

/// The five locales, with only the human one open.
std::vector<UnlockedLocale> StartingLocales();
int DrawWorldSeed();

} // namespace skerrow::SaveDocument
