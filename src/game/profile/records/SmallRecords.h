#pragma once

#include "game/ai/EntityEnums.h"
#include "game/hud/NotificationType.h"
#include "game/missions/StoryCollectable.h"
#include "game/world/WorldLocale.h"

#include <map>
#include <set>
#include <string>

namespace skerrow {

/// Which badges the player has viewed.
class SavedNotificationData {
public:
    const std::map<E_NOTIFICATION_TYPE, bool>& Notifications() const { return Data; }
    void SetNotification(E_NOTIFICATION_TYPE type, bool state) { Data[type] = state; }
    bool GetNotificationState(E_NOTIFICATION_TYPE type) const { return Data.contains(type) && Data.at(type); }

private:
    std::map<E_NOTIFICATION_TYPE, bool> Data;
};

/// The story's treasures that the player holds.
class SavedCollectablesData {
public:
    const std::set<E_STORY_COLLECTABLE>& Collectables() const { return Data; }
    void GiveCollectable(E_STORY_COLLECTABLE collectable) { Data.insert(collectable); }
    bool OwnsCollectable(E_STORY_COLLECTABLE collectable) const { return Data.contains(collectable); }

private:
    std::set<E_STORY_COLLECTABLE> Data;
};

/// Where the player stands in the story.
struct SavedStoryData {
    std::string CurrentStoryID;
    bool DidComplete = false;
    /// Side missions may be offered.
    bool CanStartMissions = false;

    bool operator==(const SavedStoryData&) const = default;
};

/// A friendly unit that stays with the player between runs.
struct SavedFriendlyAIData {
    std::string ID;
    E_POOL_ENTITY Entity{};
    int NumLives = 0;

    /// A fresh id for a newly hired unit: 32 random hexadecimal digits in groups of 8-4-4-4-12.
    static std::string NewId();

    bool operator==(const SavedFriendlyAIData&) const = default;
};

struct UnlockedLocale {
    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::ORC;
    bool Unlocked = false;

    std::string ToString() const;

    bool operator==(const UnlockedLocale&) const = default;
};

} // namespace skerrow
