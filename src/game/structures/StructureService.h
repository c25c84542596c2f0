#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace skerrow {

class Structure;

/// What a service shows and how long it takes, once before it is owned and once after.
struct StructureServiceProperties {
    RECORD(StructureServiceProperties);

    std::string ActionName = "Researching";
    std::string ProgressName;
    std::string SpriteName;
    std::string CollectName;
    std::string ConfirmPurchaseName;
    std::string NotificationMessage;
    /// Seconds.
    int BuildTime = 60;
};

/// A timed service that a structure sells.
// PENDING: the kinds of services, their prices and what each gives.
class StructureService : public Asset {
    REFLECTED(StructureService);

public:
    int LevelRequirement = 1;
    StructureServiceProperties UnownedProperties;
    StructureServiceProperties OwnedProperties;

    const StructureServiceProperties& GetProperties(bool owned) const {
        return owned ? OwnedProperties : UnownedProperties;
    }

    virtual void OnServiceTimerStarted(Structure&) {}
    virtual void GiveResource(Structure&) {}
    virtual std::string GetResourceSpriteName(const Structure&) const { return {}; }
};

} // namespace skerrow
