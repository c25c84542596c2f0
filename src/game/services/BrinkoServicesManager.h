#pragma once

#include <string_view>

namespace skerrow {

/// The game's one door to the games services. Nothing happens while the player is signed out.
class BrinkoServicesManager {
public:
    // PENDING: sign-in, cloud saves, achievements and leaderboards

    static void Initialize() {}
    /// Uploads the loaded profile.
    static void SaveGame() {}
    static void DeleteGame(std::string_view /*name*/) {}
    static void IncrementAchievement(std::string_view /*id*/, int /*amount*/) {}
};

} // namespace skerrow
