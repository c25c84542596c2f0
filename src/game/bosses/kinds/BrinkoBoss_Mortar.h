#pragma once

#include "game/bosses/BrinkoBoss.h"

namespace skerrow {

class AIAttackBehavior_Nuke;
class AIAttackBehavior_Particle;
class ClipPlayer;
class Projectile_Smart;

/// One stream of a minion spawner: a first unit after both waits, then another after each TimeBetweenSpawns, all in
/// unpaused play.
struct MinionSpawnData {
    RECORD(MinionSpawnData);

    float InitialDelay = 0;
    float TimeBetweenSpawns = 0;
    Ref<BrinkoAIEntity> EntityToSpawn;

    /// Ends once the spawn point has gone out of the scene.
    static Routine StartSpawning(MinionSpawnData data, Ref<SceneObject> spawnTransform);
    static Routine DoCountdown(float maxTime);
};

/// Keeps up streams of units at a place while its owner fights.
class MinionSpawner : public Component {
    REFLECTED(MinionSpawner);

public:
    Ref<SceneObject> SpawnTransform;
    std::vector<MinionSpawnData> SpawnData;

    void StartSpawningMinions();
    void StopSpawningMinions() { StopAllRoutines(); }
};

/// A fortified battery that never moves. It rains a grid of shells about the player, walking outward from her, and
/// follows each volley with swarm missiles, or from level 20 with a nuke; its spawner meanwhile sends out its crews.
class BrinkoBoss_Mortar : public BrinkoBoss {
    REFLECTED(BrinkoBoss_Mortar);

public:
    E_POOL_WEAPON WeaponToFire = E_POOL_WEAPON::CANNONBALL_TOWER;
    E_POOL_VFX InAirVFX = E_POOL_VFX::TRAIL_PLAYER;
    E_POOL_VFX OnSplashVFX = E_POOL_VFX::EXPLOSION_BASIC;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::EXPLOSION_BLAST_DEBRIS;
    std::vector<Ref<SceneObject>> Muzzles;
    IntRange DamageRange{100, 200};
    FloatRange MortarTimer{5, 10};
    float TimeBetweenMortars = 0.1f;
    float CircleAppearDelay = 0.1f;
    /// Its grandchildren are the points that the shells fall on.
    Ref<SceneObject> GridHolderPrefab;
    float ForwardOffset = 3;
    float WaitTime = 1;
    float ProjHeight = 1;
    float ProjTime = 1;
    Ref<AIAttackBehavior_Particle> SwarmMissiles;
    /// Shown at each weapon transform before a nuke, for the length of its "up" clip.
    Ref<ClipPlayer> NukeVisual;
    Ref<AIAttackBehavior_Nuke> Nuke;
    float CircleRadius = 1.25f;

    Ref<SceneObject> GridHolder;
    /// The grid's point count, once the boss has started.
    int NumMortars = 13;
    std::vector<Ref<SceneObject>> TargetCircles;

    /// Below this level the special attack is the swarm, from it the nuke.
    static constexpr int NukeLevel = 20;

    void Aggro() override;
    void UnAggro() override;

    /// The shells of the volley in flight, which are the boss's until they land.
    int ShellsInFlight();

protected:
    void OnStart() override;

private:
    /// A shell and the use of it that the boss fired; once the pool has had it back, it is another's.
    struct Shell {
        Ref<Projectile_Smart> Projectile;
        int Use = 0;
    };

    Routine BattleTick();
    Routine FireMortars();
    Routine ShowTargetCircles();
    Routine LaunchNuke();
    void PopulateTargetCircles();
    void FireShell(int index);
    void ForgetLandedShells();
    Vec3 GetMuzzlePostion() const;

    std::vector<Shell> Mortars;
};

} // namespace skerrow
