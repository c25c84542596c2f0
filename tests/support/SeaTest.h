#pragma once

#include "game/core/managers/GameManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"
#include "tests/support/EngineTest.h"

namespace skerrow {

class UIOpenChest;

/// A run in open water: the real sea scene without its islands, a new profile that has seen every tutorial and holds
/// no daily quests, and the starting ship at the origin, heading north, with its warm-up over.
class SeaTest : public EngineTest {
protected:
    enum class Launch { Now, Later };

    /// With Later, a test can change the profile first and then call SetSail.
    explicit SeaTest(Launch launch = Launch::Now);

    /// Saves the profile, and starts a run from it.
    static void SetSail();
    /// Holds the ship still and takes its weapons away, so that it does nothing by itself.
    static void DropAnchor();

    static GameManager& Game() { return *GameManager::Instance(); }
    static Ship& Player() { return *GameManager::GetPlayer(); }
    static PlayerProfile& Profile() { return *PlayerProfile::LoadedProfile; }
    /// The loaded profile as the next launch would read it from its file, were the game killed now.
    static Held<PlayerProfile> ProfileOnDisk();

    /// On a chest's screen that has been opened: waits for the cards, turns each and collects them, as the player does.
    static void TurnAndCollectCards(UIOpenChest& screen);

    /// The banner shows this line, or holds it in its queue.
    static bool IsAnnounced(std::string_view text);

    /// Puts a template on the water, active.
    template <class T>
    static T& SpawnAt(std::string_view path, Vec3 position) {
        T& copy = SpawnCopy(Resources::Require<T>(path), position, Quat());
        copy.Self().SetActive(true);
        return copy;
    }
};

} // namespace skerrow
