#pragma once

#include "game/items/ShipItem.h"

// Items that bring an ally into the fight.
namespace skerrow {

class Barge;
class BrinkoFriend;
class DragonWeaponController;
class ParticleEmitter;
class UICaptureBar;

/// How a dragon makes its passes. Every asset gives all of it.
struct DragonProperties {
    RECORD(DragonProperties);

    /// After the roar.
    float TimeBeforeFlyStart = 0;
    /// After each pass.
    float TimeBetweenFlybys = 0;
    /// How long one pass lasts.
    float FlyBackForthTime = 0;
    int NumTimesToFlyBy = 0;
    E_GAME_SFX RoarSFX = E_GAME_SFX::NONE;
    E_GAME_SFX AttackSFX = E_GAME_SFX::NONE;
    E_GAME_SFX BreathFireSFX = E_GAME_SFX::NONE;
    float RoarVolume = 1;
    float AttackVolume = 1;
};

/// Hushes the music, roars, and sends a dragon across the screen a few times. Wherever its breath meets the water a
/// wall of fire stands for ten seconds and gives the item's effects to all who touch it.
class Item_Dragon : public ShipItem {
    REFLECTED(Item_Dragon);

public:
    DragonProperties DragonProps;
    /// Taken for each firing, and given back at its end.
    Ref<DragonWeaponController> DragonController;

    void OnItemEnd() override;
    void Fire() override;

    /// The whole attack, from the roar to the music's return.
    float AttackTime() const;

private:
    Routine StartDragonAttack();
    Routine FlyBackForth(int pass);
    void OnBreathFire(Vec3 point);
    void ReleaseDragon();

    RoutineHandle Attack;
};

/// Tows a barge with a tower on it. The tower is built over the item's cooldown, unhurt meanwhile and with a bar on
/// the HUD, and then fights for the ship. When it falls another is built on the same barge.
class Item_BargeTower : public ShipItem {
    REFLECTED(Item_BargeTower);

public:
    Ref<Barge> BargePrefab;
    Ref<BrinkoFriend> FriendPrefab;
    Ref<ParticleEmitter> DustPrefab;
    Ref<Barge> SpawnedBarge;
    Ref<BrinkoFriend> SpawnedFriend;
    Ref<UICaptureBar> CaptureBar;
    bool ShouldRespawn = true;
    RoutineHandle BuildRoutine;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;

private:
    void SpawnFriend();
    void RespawnWithDelay();
    Routine PlayBirthAnim(Ref<BrinkoFriend> tower);
    void ReturnCaptureBar();

    TimedAction Rebuild;
};

} // namespace skerrow
