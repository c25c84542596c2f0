#pragma once

#include "game/ai/BrinkoFriend.h"
#include "game/ship/PerkType.h"

namespace skerrow {

/// A flyer that leaves the player only for enemies that have come close.
class BrinkoFriend_Aircraft : public BrinkoFriend {
    REFLECTED(BrinkoFriend_Aircraft);

public:
    /// How near to the player an enemy must be for the aircraft to go after it.
    float MaxDistance = 3;

    void GetTargets(const UnitList& units) override { DefendPlayerWithin(MaxDistance, units); }
    void Kill() override;

private:
    Routine Sink();
};

/// Sails with the player for as long as a boost runs. Nothing can hurt it.
class BrinkoFriend_PerkBoat : public BrinkoFriend {
    REFLECTED(BrinkoFriend_PerkBoat);

public:
    E_PERK_TYPE PerkType = E_PERK_TYPE::NONE;

    E_PERK_TYPE GetPerkType() const { return PerkType; }
    void Aggro() override;
    void Hit(int, bool = true, bool = true, bool = true) override {}
    void Hit(int, Vec3, bool = true, bool = true, bool = true) override {}
    void AddForce(Vec3, Vec3) override {}

protected:
    void OnFirstFrame() override;
};

} // namespace skerrow
