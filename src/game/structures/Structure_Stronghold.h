#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Event.h"
#include "game/core/data/TimedActions.h"
#include "game/structures/Structure.h"

#include <string>
#include <vector>

namespace skerrow {

class AIBehavior_Attack;
class BrinkoAIEntity;
class IBrinkoAI;
class IDamageable;
class Structure_Stronghold;
class UIStrongholdAmmoCounter;
class UIStrongholdSpecialButton;

ENUM(E_STRONGHOLD_AMMO_TYPE, BOTTOM, TOP, SPECIAL);

/// One store of a stronghold's ammunition, with the counter that floats over it.
struct WeaponAmmoData {
    RECORD(WeaponAmmoData);

    E_STRONGHOLD_AMMO_TYPE AmmoType = E_STRONGHOLD_AMMO_TYPE::BOTTOM;
    int CurrentAmmo = 0;
    /// As authored until the first refill, then the refill's amount.
    int MaxAmmo = 0;
    Ref<SceneObject> AmmoUIHolder;
    Ref<UIStrongholdAmmoCounter> AmmoCounterPrefab;
    Ref<UIStrongholdAmmoCounter> AmmoCounter;

    static constexpr int MaxRefill = 1000;

    bool HasEnoughAmmo() const { return CurrentAmmo > 0; }
    void ConsumeAmmo();
    void SetCurrentAmmo(int amount);
    void RefillAmmo(int amount);
    /// Shows the counter over its holder while there is ammunition, and takes it away when there is none.
    void UpdateAmmoPosition();
    void RemoveAmmoUI();
};

/// One of a stronghold's turrets, which shoots the enemies in its reach while its store lasts.
struct Stronghold_Weapon {
    RECORD(Stronghold_Weapon);

    E_STRONGHOLD_AMMO_TYPE AmmoType = E_STRONGHOLD_AMMO_TYPE::BOTTOM;
    Ref<AIBehavior_Attack> AttackBehavior;
    Ref<SceneObject> AttackTransform;
    /// Raised after each shot.
    Event<> OnAttack;
    Ref<BrinkoAIEntity> BrinkoAI;
    Ref<Structure_Stronghold> OwningStructure;
    /// Seconds to the next shot.
    float CurrentTime = 0;

    void Initialize(Structure_Stronghold& owner, BrinkoAIEntity& ai);
    void ProcessAttack(int index);
    bool HasTarget(int index, IDamageable*& target) const;
    void Attack(int index, IDamageable* target);
};

/// A stronghold defends its site: its turrets fire at raiders on their own while they have ammunition, which its
/// services sell, and its special weapon is fired from a HUD button while the ship is in its reach.
class Structure_Stronghold : public Structure {
    REFLECTED(Structure_Stronghold);

public:
    /// Entry i is refilled by service i.
    std::vector<WeaponAmmoData> AmmoData;
    std::vector<Stronghold_Weapon> Weapons;
    Ref<UIStrongholdSpecialButton> SpecialButtonPrefab;
    std::string SpecialIconName;
    Ref<AIBehavior_Attack> SpecialAttackBehavior;
    TimedAction DistanceCheckEvent;
    Ref<UIStrongholdSpecialButton> SpecialButton;

    int GetAmmoByType(E_STRONGHOLD_AMMO_TYPE type) const;
    void ConsumeAmmoByType(E_STRONGHOLD_AMMO_TYPE type);
    void RefillAmmoByType(E_STRONGHOLD_AMMO_TYPE type, int amount);
    void ResetAmmo(E_STRONGHOLD_AMMO_TYPE type);
    void SetAmmoFromUpgrade(const std::vector<WeaponAmmoData>& stores);
    /// Calls the action whenever a turret with that ammunition fires.
    void SetWeaponAttackAction(E_STRONGHOLD_AMMO_TYPE type, const Callback<>& action);
    void TryStartDistanceCheck();
    void PerformDistanceCheck();
    /// Uses a special charge and fires. The reach is not watched again until a refill, a reset or a restart.
    void TryFireSpecialWeapon();
    void FireSpecialWeapon();

    Ref<Structure> Upgrade() override;
    bool CanPurchaseService(int index, std::string& reason) const override;
    using Structure::CanPurchaseService;
    SavedStructureData GenerateSaveData() override;
    void OnStructureDestroyed() override;
    void InitStructureFromSavedData(const SavedStructureData& record) override;

    /// "12,0,1": the charges of each store, in order.
    std::string AmmoText() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void StopDistanceCheck();
    void RemoveSpecialButton();

    Ref<BrinkoAIEntity> AIEntity;
};

} // namespace skerrow
