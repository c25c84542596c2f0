#pragma once

#include "game/ai/BrinkoEnemy.h"
#include "game/bosses/BossType.h"
#include "game/core/data/Ranges.h"

namespace skerrow {

class AudioSource;
class BossCamp;
class DeathCondition;
class UIBossHealthbar;

/// A camp boss: an enemy that only its camp wakes, with more health as the player grows, a battle tune and a bar of
/// its own, that no push moves, and that dies only once the last boss of its camp is down.
class BrinkoBoss : public BrinkoEnemy {
    REFLECTED(BrinkoBoss);

public:
    E_BOSS_TYPE BossType = E_BOSS_TYPE::BROADSIDE;
    E_GAME_MUSIC BattleMusic = E_GAME_MUSIC::BROADSIDE;
    Ref<AudioSource> AudioSourceComponent;
    Ref<UIBossHealthbar> Healthbar;
    Ref<DeathCondition> DeathConditionComp;

    E_GAME_MUSIC Music() const { return BattleMusic; }
    E_BOSS_TYPE TypeOfBoss() const { return BossType; }

    /// Entering the camp restores the boss to full health under a new bar.
    void SetupHealthbar(UIBossHealthbar* healthbar);
    virtual void ActivateBoss();
    virtual void DeactivateBoss();

    /// Only the camp wakes a boss.
    void Activate() override {}
    void Deactivate() override {}
    bool IsCampBoss() const final { return true; }
    void Aggro() override;
    void UnAggro() override;
    void Kill() override;
    void AddImpulse(Vec3, Vec3) override {}
    void AddForce(Vec3, Vec3) override {}
    void PlayFollowVFX(E_POOL_VFX vfx, Vec3 position, Quat rotation, bool worldSpace = false) override;

    /// Health that a boss gains at the player's level.
    static int LevelBonus(int playerLevel);

    /// The player's offset from the boss along its beam (starboard positive) and its keel, in world units.
    float GetRightDot() const;
    float GetForwardDot() const;
    /// Flat and squared, between the boss's body and the ship's; the greatest float while either has none.
    float GetDistanceSqrToPlayer() const;

protected:
    void OnCreate() override;
    void PlayDeathSFX() override;

    /// A reset boss sails back to where it started, still in the fight.
    void SendHome();
    /// The boss fights where it stands again: about its own start, or about its island's middle when it has one.
    void HoldGround(bool aboutIsland = false);
    /// Whether the body is moved by the boss alone, not by the physics.
    void SetKinematic(bool kinematic);

private:
    /// Nothing while there is no player.
    Vec3 OffsetToPlayer() const;
    Ref<BossCamp> FindCamp() const;
    /// What every boss of a camp goes through once none of them is standing.
    void Die();
    void ReportVictory();
};

} // namespace skerrow
