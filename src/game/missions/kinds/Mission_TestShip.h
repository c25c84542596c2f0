#pragma once

#include "game/missions/Mission.h"

namespace skerrow {

/// Puts the player in another ship for a day.
class Mission_TestShip : public Mission {
    REFLECTED(Mission_TestShip);

public:
    static std::string GetShipIDToTestFromSave(const SavedMissionData& data) { return data.InfoField(0); }
    static std::string GetPreviousShipIDFromSave(const SavedMissionData& data) { return data.InfoField(1); }

    std::string ShipIDToTest;

    // PENDING: the mission itself, and both of its kinds
    std::string GetDescription() const override { return DisplayName; }
    void Initialize() override {}
    void OnMissionCancelled() override {}
};

/// The ship is one of the player's own.
class Mission_TestOwnedShip : public Mission_TestShip {
    REFLECTED(Mission_TestOwnedShip);
};

/// The ship is lent, and taken back afterwards.
class Mission_TestUnownedShip : public Mission_TestShip {
    REFLECTED(Mission_TestUnownedShip);
};

} // namespace skerrow
