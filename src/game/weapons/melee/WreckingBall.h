#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Joint;
class LineRibbon;
class ParticleEmitter;

/// A ball swung on a chain of joints behind a ship or a unit: draws the chain through the joints and keeps the ball
/// with the ship when the world shifts under it. BallDamage on the ball does the hurting. The second child rides the
/// water.
class WreckingBall : public Component {
    REFLECTED(WreckingBall);

public:
    Ref<ParticleEmitter> WakeParticles;
    /// In the order of the chain.
    std::vector<Ref<Joint>> Joints;
    Ref<LineRibbon> LineRendComp;
    /// A ship's ball goes with it round the world's edge; a ball tied to a unit stays with the unit.
    bool MovesWithPlayer = true;

protected:
    static constexpr float WaterHeight = 0.01f;
    static constexpr float ChainHeight = 0.15f;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void DrawByAnchor();
    void OnPrePlayerTeleport();
    void OnPlayerTeleported(Vec2 offset);
};

} // namespace skerrow
