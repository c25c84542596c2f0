#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"
#include "game/core/data/TimedActions.h"
#include "game/core/pools/PoolIds.h"
#include "game/ship/StatusEffectData.h"

namespace skerrow {

class AudioSource;
class ParticleEmitter;

/// A field of lava: while the player's ship is in it, it burns the ship and its friends within reach once a second,
/// silences the music and roars. Scene events tell it when the ship comes and goes.
class LavaField : public Component {
    REFLECTED(LavaField);

public:
    static constexpr int MostServed = 20;

    Ref<AudioSource> FireSource;
    /// Its radius, unscaled, is the reach of each burn.
    Ref<SphereCollider> SphereColliderComp;
    Ref<SceneObject> LavaGo;
    Ref<ParticleEmitter> LavaParticle;
    StatusEffectList StatusEffects;
    /// The damageables served in the current tick.
    std::vector<ObjectId> HitEnts;
    TimedAction TickEvent;

    void OnPlayerEnter();
    void OnPlayerExit();
    /// Ends the field for good: its lava goes once it is well off screen.
    void DisableWhenOffscreen();
    void DoDamage();
    bool IsBurning() const { return TickEvent && TickEvent->Action; }

protected:
    /// A field switched off with the ship inside still lets the music back in.
    void OnDisable() override;
};

/// Makes a lava rock passable until the unit that it rose under has sailed out of it, and solid after.
class LavaRock : public Component {
    REFLECTED(LavaRock);

public:
    Ref<Collider> ColliderComp;

    void OnTriggerExit(Collider& other) override;

protected:
    void OnCreate() override { ColliderComp = Self().Get<Collider>(); }
    void OnDisable() override;
};

/// Raises rocks out of the lava, now and then, that drift, tumble and shrink away.
class LavaRockSpawner : public Component {
    REFLECTED(LavaRockSpawner);

public:
    E_POOL_MESH PooledMeshToSpawn = E_POOL_MESH::NONE;
    float SpawnInterval = 3;
    float RockLifetime = 5;
    float ScaleTime = 1;
    FloatRange ScaleRange{0.5f, 1};
    FloatRange MoveSpeedRange{1, 3};
    FloatRange RotationRateRange{1, 4};
    float CurrentTime = 0;

    void ResetTime() { CurrentTime = SpawnInterval; }
    void SpawnRock();
    static void ScaleOverTime(SceneObject& object, float duration, float scale, Callback<> onFinished = {});

protected:
    void OnFirstFrame() override { ResetTime(); }
    void OnUpdate() override;
    void OnDisable() override { ResetTime(); }
};

} // namespace skerrow
