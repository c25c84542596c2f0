/*
 * Defines the state shared by all profiles, namely the loaded one, the list found on the device
 * and the damaged files, and gives a new profile its starting sizes.
 */
#include "game/profile/PlayerProfile.h"

#include "engine/base/Statics.h"
#include "engine/scene/Reflect.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/PlayerPerk.h"

namespace skerrow {

namespace {

constexpr int NumLocales = 5;

} // namespace

REFLECT(PlayerProfile, Asset);

Held<PlayerProfile> PlayerProfile::LoadedProfile = Resettable(LoadedProfile);
std::vector<Held<PlayerProfile>> PlayerProfile::ProfilesOnSystem = Resettable(ProfilesOnSystem);
std::vector<PlayerProfile::DamagedProfile> PlayerProfile::DamagedProfiles = Resettable(DamagedProfiles);

// The lists start at full length with default entries: one perk place for each perk in the
// catalogue, four quest places and five locales.
PlayerProfile::PlayerProfile()
    : NextShipID(GameManager::StartingShipID), CurrentPerks(PlayerPerkUtility::AllPerks().size()),
      CurrentDailyQuests(MAX_NUM_QUESTS), UnlockedLocales(NumLocales) {}

} // namespace skerrow
