#pragma once

#include "game/missions/Mission.h"

namespace skerrow {

class IDamageable;
class Ship;

/// Puts the player in another ship for a day; each kill made in it counts. Only one ship test runs or waits at a time.
class Mission_TestShip : public Mission {
    REFLECTED(Mission_TestShip);

public:
    // The readers of the saved text, which the profile also uses when it drops an expired test.
    static std::string GetShipIDToTestFromSave(const SavedMissionData& data) { return data.InfoField(0); }
    static std::string GetPreviousShipIDFromSave(const SavedMissionData& data) { return data.InfoField(1); }
    /// The highest ship level on offer to a player of that level.
    static int GetTargetLevel(int playerLevel);

    /// The ships that this mission may use.
    std::vector<std::string> ShipPool;
    /// What the player sailed before the test.
    std::string PreviousShipId;
    std::string ShipIDToTest = "Ship ID Here";

    std::string MessageName() const override { return "Testing"; }
    std::string MissionInfo() const override;
    int MaxCount() const override { return 1; }
    std::string GetDescription() const override;
    bool HasLessThanMaxCount() const override;
    void Initialize() override;
    void OnMissionCancelled() override;
    void CompleteMission() override;
    SavedMissionData GenerateSaveData() const override;
    void SetData(const SavedMissionData& data) override;
    void SetMissionRewards(bool isHighReward, bool highNumberRewards) override;

    Ref<Ship> ShipToTest() const;
    virtual bool AnyShipsAvailable() const { return !Candidates().empty(); }
    virtual void RevertToPreviousShip();

protected:
    int NumDaysToComplete() const override { return 1; }
    bool DetermineIsAvailable(bool isHighReward) const override;
    /// The pool's ships that may be tested now, in pool order.
    std::vector<std::string> Candidates() const;
    /// Whether the kind can test a ship that the player does or does not own.
    virtual bool AllowsShip(const std::string& shipId) const = 0;
    /// Puts the player in the tested ship.
    virtual void BoardTestedShip() = 0;

private:
    void OnEnemyKilled(IDamageable& unit);
};

/// The ship is one of the player's own.
class Mission_TestOwnedShip : public Mission_TestShip {
    REFLECTED(Mission_TestOwnedShip);

protected:
    bool AllowsShip(const std::string& shipId) const override;
    void BoardTestedShip() override;
};

/// The ship is lent, and taken back afterwards.
class Mission_TestUnownedShip : public Mission_TestShip {
    REFLECTED(Mission_TestUnownedShip);

public:
    void RevertToPreviousShip() override;

protected:
    bool AllowsShip(const std::string& shipId) const override;
    void BoardTestedShip() override;
};

} // namespace skerrow
