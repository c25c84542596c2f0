/*
 * Moves the player into a ship drawn from a pool, counts the kills made in it and puts the earlier
 * ship back when the mission ends. SetMissionRewards draws the ship, Initialize notes the current
 * one, adds the listeners and boards. A loaded mission goes through SetData instead, which
 * restores the ids and the listeners but boards nothing. Completion and cancellation both go
 * through the virtual RevertToPreviousShip, where the lent kind also takes its ship away. The two
 * subclasses differ in which ships they allow and in how they board and leave them.
 */
#include "game/missions/kinds/Mission_TestShip.h"

#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/missions/MissionManager.h"
#include "game/missions/kinds/MissionProgress.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/battlepass/BattlePassSeason.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

bool IsShipTest(const Held<Mission>& mission) {
    return mission && As<Mission_TestShip>(mission);
}

} // namespace

REFLECT(Mission_TestShip, Mission, FIELDS(ShipPool));
REFLECT(Mission_TestOwnedShip, Mission_TestShip);
REFLECT(Mission_TestUnownedShip, Mission_TestShip);

// Levels go in bands: a player at 9 is offered ships up to level 9, one at 10 up to 19, and one at
// 20 or above up to 30.
int Mission_TestShip::GetTargetLevel(int playerLevel) {
    return playerLevel < 10 ? 9 : playerLevel < 20 ? 19 : 30;
}

Ref<Ship> Mission_TestShip::ShipToTest() const {
    return Ship::GetPlayerShip(ShipIDToTest);
}

std::string Mission_TestShip::MissionInfo() const {
    const Ref<Ship> ship = ShipToTest();
    return ship ? ship->ShipName : ShipIDToTest;
}

// Needs a loaded profile. A player at level 12 has a target of 19, so a level 20 ship drops out;
// so do an id that names no ship, a ship that a mission already requires and the ship the profile
// has set as next.
std::vector<std::string> Mission_TestShip::Candidates() const {
    const PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    const int targetLevel = GetTargetLevel(profile.PlayerLevel);
    std::vector<std::string> found;
    for (const std::string& id : ShipPool) {
        const Ref<Ship> ship = Ship::GetPlayerShip(id);
        const bool inTest = MissionManager::Instance && MissionManager::Instance->IsShipRequiredForMission(id);
        if (ship && ship->ShipLevel <= targetLevel && !inTest && id != profile.NextShipID && AllowsShip(id))
            found.push_back(id);
    }
    return found;
}

bool Mission_TestShip::DetermineIsAvailable(bool isHighReward) const {
    return Mission::DetermineIsAvailable(isHighReward) && AnyShipsAvailable();
}

// Looks at waiting and running missions alike and matches on the common base, so an owned test
// also blocks an unowned one. Without a manager there is nothing to clash with.
bool Mission_TestShip::HasLessThanMaxCount() const {
    if (!MissionManager::Instance)
        return true;
    const MissionManager& manager = *MissionManager::Instance;
    return std::ranges::none_of(manager.QueuedMissions, IsShipTest) &&
           std::ranges::none_of(manager.ActiveMissions, IsShipTest);
}

void Mission_TestShip::SetMissionRewards(bool isHighReward, bool highNumberRewards) {
    Mission::SetMissionRewards(isHighReward, highNumberRewards);
    // Draws from the same list that DetermineIsAvailable checks; an empty list leaves ShipIDToTest
    // as it was.
    if (const std::vector<std::string> candidates = Candidates(); !candidates.empty())
        ShipIDToTest = GetRandom(candidates);
}

void Mission_TestShip::Initialize() {
    // Must come before BoardTestedShip, which changes the profile's ship; read later, this could
    // name the tested ship itself.
    PreviousShipId = PlayerProfile::LoadedProfile->NextShipID;
    MissionManager::OnEnemyKilled.Add(this, &Mission_TestShip::OnEnemyKilled);
    GameManager::OnPlayerKilled.Add(this, &Mission_TestShip::Expire);
    BoardTestedShip();
}

void Mission_TestShip::OnEnemyKilled(IDamageable& /*unit*/) {
    const Ref<Ship> player = GameManager::GetPlayer();
    if (!player)
        return;
    Log::Info("test {} previous {}", ShipIDToTest, player->ID);
    // Compares with the ship in play, so a kill made in any other ship adds nothing.
    if (player->ID != ShipIDToTest)
        return;
    if (AddProgress(*this, 1))
        CompleteMission();
}

void Mission_TestShip::CompleteMission() {
    // A second call would otherwise revert the ship and save again.
    if (HasEnded())
        return;
    Mission::CompleteMission();
    MissionManager::OnEnemyKilled.Remove(this, &Mission_TestShip::OnEnemyKilled);
    RevertToPreviousShip();
    // The completion wrote a file without the mission and still with the tested ship: written again, a close of the
    // game just now can no longer keep the ship for good.
    PlayerProfile::SaveProfile();
}

void Mission_TestShip::OnMissionCancelled() {
    // Only the kill listener goes here; RevertToPreviousShip drops the one for the player's death.
    MissionManager::OnEnemyKilled.Remove(this, &Mission_TestShip::OnEnemyKilled);
    RevertToPreviousShip();
}

void Mission_TestShip::RevertToPreviousShip() {
    Ref<Ship> previous = Ship::GetPlayerShip(PreviousShipId);
    // An id that no longer names a ship falls back to the starting ship, so that the player is not
    // left in the tested one.
    if (!previous)
        previous = Ship::GetPlayerShip(GameManager::StartingShipID);
    // The profile changes first, then the ship in play.
    PlayerProfile::LoadedProfile->ChangeShip(previous);
    GameManager::ChangeShips();
    GameManager::OnPlayerKilled.Remove(this, &Mission_TestShip::Expire);
}

std::string Mission_TestShip::GetDescription() const {
    return fmt::format("In {} day, Kill {} enemies using the {} Ship.", NumDaysToComplete(), RequiredAmount,
                       MissionInfo());
}

SavedMissionData Mission_TestShip::GenerateSaveData() const {
    SavedMissionData data = Mission::GenerateSaveData();
    // The order is fixed by the readers in the header: field 0 is the tested ship, field 1 the
    // previous one, as in "A#B".
    data.MissionInfo = fmt::format("{}#{}", ShipIDToTest, PreviousShipId);
    return data;
}

// The profile already sails the tested ship: only the count and the deadline come back.
void Mission_TestShip::SetData(const SavedMissionData& data) {
    Mission::SetData(data);
    CancelNearExpiration();
    ShipIDToTest = GetShipIDToTestFromSave(data);
    PreviousShipId = GetPreviousShipIDFromSave(data);
    // Saved text without a ship id gets a draw from the whole pool, without the checks of
    // Candidates, and the starting ship to return to.
    if (ShipIDToTest.empty() && !ShipPool.empty()) {
        ShipIDToTest = GetRandom(ShipPool);
        PreviousShipId = GameManager::StartingShipID;
    }
    MissionManager::OnEnemyKilled.Add(this, &Mission_TestShip::OnEnemyKilled);
    GameManager::OnPlayerKilled.Add(this, &Mission_TestShip::Expire);
}

// One of the player's own.

bool Mission_TestOwnedShip::AllowsShip(const std::string& shipId) const {
    return PlayerProfile::LoadedProfile->OwnsShip(shipId);
}

void Mission_TestOwnedShip::BoardTestedShip() {
    PlayerProfile::LoadedProfile->ChangeShip(ShipToTest());
    GameManager::ChangeShips();
}

// A lent one.

bool Mission_TestUnownedShip::AllowsShip(const std::string& shipId) const {
    if (PlayerProfile::LoadedProfile->OwnsShip(shipId))
        return false;
    // A ship of the current season is not lent. With no season running, ownership alone decides.
    const Ref<BattlePass::BattlePassSeason> season = BattlePass::BattlePassSeason::Current();
    return !season || !Contains(season->GetCurrentSeasonShipIds(), shipId);
}

void Mission_TestUnownedShip::BoardTestedShip() {
    PlayerProfile::LoadedProfile->GiveShipForMission(ShipToTest());
    GameManager::ChangeShips();
}

void Mission_TestUnownedShip::RevertToPreviousShip() {
    // The player leaves the lent ship before the profile loses it; the other way round, the
    // profile would still be sailing a ship it had just removed.
    Mission_TestShip::RevertToPreviousShip();
    PlayerProfile::LoadedProfile->RemoveShip(ShipToTest());
}

} // namespace skerrow
