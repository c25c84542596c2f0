#pragma once

#include "engine/assets/Asset.h"
#include "game/structures/StructureCost.h"

#include <string>

namespace skerrow {

class Structure;

/// One offer of a service: how it reads on the menus and how long its timer runs.
struct ServiceProperties {
    RECORD(ServiceProperties);

    std::string SpriteName;
    std::string Name;
    /// What is collected: the menus show "Collect " before it.
    std::string CollectName;
    /// Shown while the timer runs.
    std::string ProgressName;
    std::string ActionName = "Researching";
    /// May hold line breaks.
    std::string ConfirmPurchaseName;
    /// Seconds.
    int BuildTime = 60;
    std::string NotificationMessage;
};

/// A timed service that a structure sells. It is bought once, unowned, to be researched, and then again and again,
/// owned, for its reward. Services are shared: what a structure owns lives in the structure.
class StructureService : public Asset {
    REFLECTED(StructureService);

public:
    ServiceProperties UnownedProperties;
    ServiceProperties OwnedProperties;
    /// Taken by the menus for each purchase.
    StructureCost Cost{100, 100};
    /// The structure's level must be at least this.
    int LevelRequirement = 1;

    const ServiceProperties& GetOwnedProperties() const { return OwnedProperties; }
    const ServiceProperties& GetUnownedProperties() const { return UnownedProperties; }
    const ServiceProperties& GetProperties(bool owned) const { return owned ? OwnedProperties : UnownedProperties; }
    const StructureCost& GetCost() const { return Cost; }
    int GetLevelRequirement() const { return LevelRequirement; }

    virtual std::string GetRewardText() const { return OwnedProperties.CollectName; }
    /// The amount the menus show on an owned service's badge; 0 shows none.
    virtual int GetQty() const { return 0; }
    virtual std::string GetServiceUnownedCompleteMessage() const { return UnownedProperties.ProgressName; }
    virtual std::string GetServiceOwnedCompleteMessage() const { return OwnedProperties.ProgressName; }
    /// The reward of a collected owned offer.
    virtual void GiveResource(Structure& /*owner*/) {}
    virtual std::string GetResourceSpriteName(const Structure& owner) const;
    virtual std::string GetUnownedDescription() const { return {}; }
    virtual std::string GetOwnedInfoText() const;
    /// When either offer's timer starts, not when a saved one resumes.
    virtual void OnServiceTimerStarted() {}

    /// "Build Time: 1 Hrs, 30 Mins."
    std::string GetOwnedFormattedBuildTime() const;
    /// "1 Hrs, 30 Mins.", and under an hour ", 30 Mins.".
    std::string GetUnownedFormattedBuildTime() const;
    /// Whether the player is looking at the structure, in its menu or in the captain's log.
    static bool IsInCaptainsLogOrStructureMenu(const std::string& structureId);
};

} // namespace skerrow
