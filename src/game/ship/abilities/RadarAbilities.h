#pragma once

#include "engine/scene/Layers.h"
#include "game/core/data/TimedActions.h"
#include "game/ship/abilities/ActiveShipAbility.h"

namespace skerrow {

class IntVariable;
class ParticleEmitter;
class StringVariable;

/// One radar pulse: whatever it finds about the ship, and every enemy of a camp it finds, blinks red on the
/// minimap for a while, one after another.
class ActiveShipAbility_Radar : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_Radar);

public:
    float radarDetectionRadius = 4;
    LayerMask detectionLayers;
    Ref<StringVariable> minimapSpriteName;
    Ref<IntVariable> minimapSpriteSize;
    /// In unpaused seconds.
    float minimapIconLifetime = 2;
    float minimapIconPingDelay = 0.2f;

protected:
    Routine FireAbilityCallback() override;

private:
    Routine Ping(Ref<SceneObject> found);
    void AddRadarIcon(SceneObject& object) const;
};

/// Dives the ship for a while: it cannot be targeted, its hull shrinks from the enemies' eyes, it heals, and a
/// sonar pulse puts everything about it on both maps. Then it surfaces.
class ActiveShipAbility_Submarine : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_Submarine);

public:
    static constexpr float SubmergedScale = 0.1f;
    static constexpr int RadarPulses = 4;

    std::string StartAbilityAnimName = "Down";
    std::string EndAbilityAnimName = "Up";
    std::string MoveAnimName = "Move";
    float TimeBeforeBreach = 10;
    Ref<SceneObject> SurfaceWake;
    Ref<SceneObject> SubmergeWake;
    float HealInterval = 1;
    int HealAmount = 10;
    float RadarDetectionRadius = 6;
    LayerMask RadarDetectionLayers;
    Ref<ParticleEmitter> RadarPulseVFX;
    Ref<StringVariable> MapSpriteName;
    Ref<IntVariable> MinimapSpriteSize;
    /// Beyond the dive.
    float MinimapIconLifetime = 2;
    Color MapIconColor = Color::White;
    Ref<IntVariable> BigMapSpriteSize;
    TimedAction HealEvent;

    std::vector<AbilityStatInfo> GetStats() const override;
    /// Whether the ship is under water, from its dive to its surfacing.
    bool IsSubmerged() const { return Submerged; }
    /// A ship under water may not dive again.
    bool WaitForAbilityCheck() const override;
    void DeactivateAbility() override;

    void HealShip();
    void StopHealing();
    void OnHeal();
    void PlaySurfacedWake() const;
    void PlaySubmergedWake() const;
    Routine DoRadarPulse(float iconLifetime);
    void AddIconToMaps(SceneObject& object, float lifetime) const;

protected:
    void OnCreate() override;
    Routine FireAbilityCallback() override;
    void ShipComponent_OnKill() override;

private:
    void ScaleHull(float scale, float seconds) const;

    bool Submerged = false;
};

} // namespace skerrow
