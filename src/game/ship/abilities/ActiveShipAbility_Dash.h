#pragma once

#include "engine/animation/Playhead.h"
#include "game/ship/abilities/ActiveShipAbility.h"

namespace skerrow {

class IDamageable;
class ParticleEmitter;

/// Hurls the ship forward, perhaps ramming what its bow meets, and then eases back to its usual top speed. A push
/// from outside cuts it short.
class ActiveShipAbility_Dash : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_Dash);

public:
    float DashSpeed = 15;
    float DashDuration = 0.35f;
    float DecelerationTime = 1;
    float DashMass = 1;
    bool ShouldDamageOnHit = false;
    float ForcePushMultiplier = 1;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::NONE;

    /// The ship's wake, which may have more particles during the dash.
    Ref<ParticleEmitter> WakeVFX;
    /// Shown until the ship has slowed down.
    std::vector<Ref<ParticleEmitter>> TrailFX;
    /// Shown only at full speed.
    std::vector<Ref<ParticleEmitter>> DashParticles;

    bool PlayAnimations = false;
    std::string DashStartAnimName = "Start";
    std::string DashStopAnimName = "Stop";
    std::string DashEndAnimName = "Move";

    std::vector<AbilityStatInfo> GetStats() const override;
    void EndAbility() override;

protected:
    void OnFirstFrame() override;
    Routine FireAbilityCallback() override;
    void ShipComponent_OnKill() override;

private:
    void BeginDash();
    void LeaveFullSpeed();
    void FinishDash();
    void OnDashEnd();
    void RamAhead();
    bool CanRam(const IDamageable& target) const;
    void Ram(IDamageable& target, Vec3 bow);
    void TryPlayAnimation(std::string_view name, float speed, Playback wrap) const;

    int CachedMaxParticleCount = 0;
    float CachedMass = 1;
    std::vector<ObjectId> HitEntities;
};

} // namespace skerrow
