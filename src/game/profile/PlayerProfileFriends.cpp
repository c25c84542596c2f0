/*
 * Adds and erases the profile's saved friendly units, matching them by ID alone.
 */
#include "game/profile/PlayerProfile.h"

#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/BrinkoFriend.h"

namespace skerrow {

void PlayerProfile::GiveFriendlyAI(const BrinkoFriend& unit) {
    Log::Info("PlayerProfileGiveFriendlyAI: {}", unit.Self().Name);
    // A unit that is already saved keeps its old record, so a changed NumLives is not written by a
    // second call; remove the unit first to store it anew.
    if (FindIf(SavedFriendlyAI, [&](const SavedFriendlyAIData& saved) { return saved.ID == unit.ID; }))
        return;
    SavedFriendlyAI.push_back({unit.ID, BrinkoEntitySpawner::GetEntity(unit.EntityName), unit.NumLives});
    Log::Info("PlayerProfile.GiveFriendlyAI: Successfully gave: {}", unit.EntityName);
}

void PlayerProfile::RemoveFriendlyAI(const BrinkoFriend& unit) {
    Log::Info("PlayerProfile.RemoveFriendlyAI: Try remove: {}", unit.Self().Name);
    std::erase_if(SavedFriendlyAI, [&](const SavedFriendlyAIData& saved) { return saved.ID == unit.ID; });
}

} // namespace skerrow
