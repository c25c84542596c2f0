#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/core/data/TimedActions.h"

#include <string>
#include <vector>

namespace skerrow {

class BrinkoEnemy_Guard;
class IDamageable;
class ParticleEmitter;
class StructureAnimation;
class UICaptureBar;

/// The water that must be held to win a building site. A ship that stays within reach, with no living enemy beside
/// it, for CaptureTime seconds of play takes the site: its keep falls and a fort stands in its place. The keep is the
/// first damageable beside the zone whose name holds "structure"; the guards beside it keep to it until a ship comes.
class CaptureZone : public Component {
    REFLECTED(CaptureZone);

public:
    static inline const std::string CAPTURE_ANIM_NAME = "capturing";
    /// Health given back to each guard for every second that the site lay out of play.
    static constexpr int GuardHealingPerSecond = 10;
    /// Found in the guarded object's name, whatever its case.
    static inline const std::string GuardedName = "structure";

    Ref<SceneObject> BarTransform;
    /// Seconds.
    float CaptureTime = 5;
    Ref<SceneObject> TargetCircle;
    /// The reach of the zone, for the player and for enemies alike.
    float AggroDistance = 5;

    /// Raised once, as the site is taken.
    Event<CaptureZone*> OnCapatured;

    float GetCurrentCaptureTime() const { return CurrentCaptureTime; }
    bool IsPlayerInZone() const { return PlayerInZone; }
    bool AreEnemiesInZone() const { return EnemiesInZone; }
    bool IsCaptured() const { return HasBeenCaptured; }
    const Ref<UICaptureBar>& GetBar() const { return CaptureBar; }
    const Ref<IDamageable>& GetGuardTarget() const { return GuardTarget; }
    const std::vector<Ref<BrinkoEnemy_Guard>>& GetGuards() const { return Guards; }

    /// Once a second of play: who is in reach, and how far the capture has come.
    void Tick();

    /// The first damageable below the site, inactive ones included, whose object's name holds GuardedName.
    static Ref<IDamageable> FindGuardedObject(const SceneObject& site);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool FindGuardTarget();
    void HealGuardsForAbsence();
    void CheckPlayer();
    void CheckEnemies();
    void Advance();
    void SetGuardsFree(bool free);
    bool AnyGuardAlive() const;
    void UpdateBar();
    void Capture();
    void PlaceFort();
    void ReturnBar();
    void RemoveTick();

    Ref<UICaptureBar> CaptureBar;
    bool PlayerInZone = false;
    bool EnemiesInZone = false;
    float CurrentCaptureTime = 0;
    bool HasBeenCaptured = false;
    std::vector<Ref<ParticleEmitter>> Particles;
    Ref<StructureAnimation> AnimComp;
    TimedAction TickEvent;
    std::vector<Ref<BrinkoEnemy_Guard>> Guards;
    Ref<IDamageable> GuardTarget;
    bool IsInitialized = false;
    double LastVisitTime = 0;
};

} // namespace skerrow
