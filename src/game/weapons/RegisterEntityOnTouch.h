#pragma once

#include "engine/scene/Component.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class IDamageable;
class RotationTween;

/// A radar sweep: a pooled trigger that a rotation tween swings round once. Every living unit of the other side that it
/// touches is collected in Entities and marked with an effect and a sound. When the swing ends the sweep returns to its
/// pool, and its users read the list in the quarter second before it is emptied.
class RegisterEntityOnTouch : public Component {
    REFLECTED(RegisterEntityOnTouch);

public:
    E_POOL_VFX SelectedEntityVFX = E_POOL_VFX::NONE;
    E_GAME_SFX SelectedEntitySFX = E_GAME_SFX::NONE;
    Ref<RotationTween> TweenRotationComp;
    /// In the order touched.
    std::vector<Ref<IDamageable>> Entities;

    void OnTriggerEnter(Collider& other) override;
    /// A sweep about a unit that sinks finishes its turn where the unit was, rather than going down with the wreck.
    void OnOwnerKilled();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSweepFinished();
    void ClearEntities() { Entities.clear(); }
    void Mark(const IDamageable& target) const;
};

} // namespace skerrow
