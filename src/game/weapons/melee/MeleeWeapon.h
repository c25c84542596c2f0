#pragma once

#include "engine/scene/Component.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class CapsuleCollider;
class ClipPlayer;

/// The blow that one swing deals.
struct MeleeHitInfo {
    RECORD(MeleeHitInfo);

    MeleeHitInfo() = default;
    MeleeHitInfo(int damage, E_POOL_VFX vfx, E_GAME_SFX sfx) : Damage(damage), OnHitVFX(vfx), OnHitSFX(sfx) {}

    int Damage = 0;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::NONE;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::NONE;
};

/// A pooled blade swung by a clip. Its trigger strikes the first target of the other side that it meets, once a
/// swing, and it goes back to its pool when the clip is over.
class MeleeWeapon : public Component {
    REFLECTED(MeleeWeapon);

public:
    MeleeHitInfo HitInfo;
    Ref<CapsuleCollider> CapsuleComponent;
    Ref<ClipPlayer> AnimationCompnoent;
    /// This swing has struck.
    bool DidHit = false;

    /// Plays the first clip whose name holds animName.
    void Attack(const std::string& animName);

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    void OnDisable() override { DidHit = false; }
};

} // namespace skerrow
