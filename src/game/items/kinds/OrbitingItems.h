#pragma once

#include "game/items/ShipItem.h"
#include "game/world/triggers/ContactComponents.h"

namespace skerrow {

class Projectile;
class Projectile_Proximity;
class WreckingBall;

/// Swings a pair of saws once round the ship, one each way at two heights.
class Item_Sawblade : public ShipItem {
    REFLECTED(Item_Sawblade);

public:
    void Fire() override;

private:
    void CreateSawBlade(const IDamageable& parent, float height, float direction);
};

/// A ring of skulls circling the ship, each of which goes off against an enemy that comes near. When the last has
/// gone, the ring grows them back.
class Item_Skull : public ShipItem {
    REFLECTED(Item_Skull);

public:
    float SkullHeight = 0.15f;
    /// Degrees a second.
    float RotationSpeed = 5;
    float SkullRespawnDelay = 1;
    E_GAME_SFX RespawnSFX = E_GAME_SFX::ABILITY_RELEASE;
    E_POOL_VFX RespawnVFX = E_POOL_VFX::ENERGY_GATHER;
    Ref<SceneObject> WeaponSkull;
    std::vector<Ref<Projectile_Proximity>> ChildSkulls;
    std::vector<Ref<ParticleEmitter>> RespawnParticles;
    int NumSkulls = 0;
    int NumActiveSkulls = 0;
    Vec3 Up = Axis::Up;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;

private:
    Routine RotateSkulls();
    void RespawnSkulls();
    void OnSkullExploded(Projectile& skull, Vec3 position, int damage, IDamageable* hitEnt);

    RoutineHandle Turning;
};

/// Which pooled ball to hang, and where: degrees of yaw off the ship's heading.
struct WreckingBallSpawnData {
    RECORD(WreckingBallSpawnData);

    E_POOL_WEAPON WeaponToSpawn = E_POOL_WEAPON::WRECKING_BALL;
    float SpawnAngle = 0;
};

/// Balls on chains jointed to the hull, which hurt what they swing into fast enough.
class Item_WreckingBall : public ShipItem {
    REFLECTED(Item_WreckingBall);

public:
    E_ENTITY_SIZE RequriedDestructableSize = E_ENTITY_SIZE::SMALL;
    std::vector<WreckingBallSpawnData> SpawnData;
    std::vector<Ref<WreckingBall>> WreckingBallWeapons;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    std::string GetItemStatsForCard() const override;

    /// A gate that the balls can break listens to their blows through this, while it is open to them.
    template <std::derived_from<Object> Owner, class Handler>
    void AddCollisionMessage(Owner* owner, Handler handler) {
        for (SendCollisionMessage* messages : AddMessengers())
            messages->OnEnteredCollider.Add(owner, handler);
    }
    void RemoveCollisionMessage();

private:
    void SetupWreckingBall();
    void SetupBallDamage(int index);
    std::vector<Ref<SendCollisionMessage>> AddMessengers();
};

} // namespace skerrow
