#pragma once

#include "game/ai/BrinkoAIEntity.h"
#include "game/hud/CurveProperties.h"
#include "game/profile/Currency.h"

namespace skerrow {

class Ship;

/// A unit on the player's side, which follows the ship and attacks the nearest enemy.
class BrinkoFriend : public BrinkoAIEntity {
    REFLECTED(BrinkoFriend);

public:
    /// Matches a mercenary with its record in the profile.
    std::string ID;
    int NumLives = 0;
    /// Its death is reported through GameManager::OnFriendKilled.
    bool ShouldSaveInProfile = false;
    /// Where the lifetime bar hangs, if not over the unit itself.
    Ref<SceneObject> ProgressBarTransform;
    /// Whom a FOLLOW_TARGET friend follows and heals.
    Ref<BrinkoAIEntity> FollowTarget;

    // For the shop.
    int Level = 1;
    std::string Description = "Defends player til death";
    Currency ShipCost{100, 100, 100, 100, 100};
    CurveProperties CurveConfig;

    void Aggro() override;
    void UnAggro() override;
    void Kill() override;
    void GetTargets(const UnitList& units) override;
    /// Shows a bar that runs down, and kills the unit when it is empty.
    void SetLifetime(float lifetime);

    // Both give "NONE" for an unarmed unit.
    std::string GetWeaponName() const;
    std::string GetWeaponDescription() const;

protected:
    void OnCreate() override;
    /// Follows the player and aims at the nearest enemy. Gives that enemy, if this search found one.
    Ref<IBrinkoAI> FindAttackTargets(const UnitList& units);
    /// The same, but goes after an enemy that is this near to the player.
    void DefendPlayerWithin(float maxDistance, const UnitList& units);

private:
    void FindFollowTarget();
    void FindHealTargets(const UnitList& units);
    void TendTo(Ship& player);
    void OnPlayerHit();
    SceneObject& LifetimeBarAnchor() const;
};

} // namespace skerrow
