#pragma once

#include "engine/animation/Playhead.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/OrderedMap.h"
#include "game/core/data/TimedActions.h"
#include "game/hud/CurveProperties.h"
#include "game/profile/Currency.h"
#include "game/ship/IShip.h"
#include "game/ship/SlotData.h"
#include "game/ship/abilities/AbilityStatInfo.h"

#include <algorithm>

namespace skerrow {

class ActiveShipAbility;
class BrinkoAIEntity;
class ClipPlayer;
class DamageCondition;
class IBrinkoAI;
class ShieldItem;
class ShipItem;
struct FrozenAxes;

/// The player's ship. As a template under Ships/Player it is an entry of the shipyard's catalogue; in the sea scene it
/// reads the controls, carries the equipped items, keeps the list of targets and takes the hits.
class Ship : public Component, public IShip {
    REFLECTED(Ship);

public:
    using ItemList = std::vector<Ref<ShipItem>>;
    using TargetList = std::vector<std::shared_ptr<TargetInfoData>>;

    // The catalogue. An id that names no ship gives nothing, quietly.

    static const std::vector<Ref<Ship>>& AllShips();
    static bool DoesExist(std::string_view shipId) { return GetPlayerShip(shipId) != nullptr; }
    static Ref<Ship> GetPlayerShip(std::string_view shipId);
    /// The template of the model that menus show.
    static Ref<SceneObject> GetShipMesh(const Ship* ship);
    static int GetNumOfSlotsByTag(std::string_view shipID, E_SLOT_TYPE slotType);
    static std::vector<SlotData> GetSlotsByTag(std::string_view shipID, E_SLOT_TYPE slotType);

    /// Profiles know the ship by it.
    std::string ID = "Unique Ship ID Here";
    std::string ShipName = "Starter";
    std::string IconSpriteName = "Ship_Starter";
    std::string Description = "Plunders the high seas";
    /// The player level from which it is for sale.
    int ShipLevel = 1;
    Currency ShipCost{.Gold = 2000};
    E_ENTITY_SIZE ShipSize = E_ENTITY_SIZE::SMALL;
    std::vector<SlotData> Slots;
    /// Also the maximum.
    int InitialHealth = 500;
    float BaseArmorRating = 0;
    /// Hits take no health.
    bool GodMode = false;
    AudioClip DeathSFX;
    E_POOL_VFX DeathVFX = E_POOL_VFX::EXPLOSION_FIREBALL;
    // How menus pose the model and bend the name.
    Vec3 RendTexSpawnPos{0, 0, 0.5f};
    Vec3 RendTexSpawnRot{0, 135, 0};
    Vec3 RendTexSpawnScale{1};
    CurveProperties CurveConfig;
    CurveProperties CurveConfigShipMenu;

    float TARGET_ALLOC_INTERVAL = 1;
    float TARGET_ALLOC_RADIUS = 5;
    /// The ability kinds that a push cuts short: the dash.
    std::vector<const TypeInfo*> AbilitiesCancelledByForce = DashOnly();
    /// The targets that projectiles of the current volley have claimed.
    TargetList ItemSharedTargets;
    /// A child for whatever items hang on the ship.
    Ref<SceneObject> ItemContainer;
    Ref<ActiveShipAbility> ActiveAbilityComp;
    Ref<ClipPlayer> ShipAnimationComponent;
    Ref<DamageCondition> DamageConditionComp;
    /// The game manager measures the distance sailed from here.
    Vec3 LastTransformPosition{0};

    const std::string& ShipID() const { return ID; }
    const std::string& DisplayName() const { return ShipName; }
    const std::string& IconName() const { return IconSpriteName; }

    // The motor's tuning, also on templates.
    float& Speed() const;
    float& Acceleration() const;
    float& TurnSpeed() const;
    float& TiltAngle() const;
    float& TiltSpeed() const;

    // The ability, also on templates.
    std::vector<AbilityStatInfo> GetAbilityStats() const;
    std::string GetAbilityName() const;
    std::string GetAbilityDescription() const;

    // Slots and items. The lists have one entry for each slot, empty ones included.

    int GetNumSlotsByType(E_SLOT_TYPE slotType) const;
    std::vector<SlotData> GetSlotsByTag(E_SLOT_TYPE slotType) const;
    /// Equips copies of the items that the player owns. An item that stays in its slot runs on undisturbed.
    void SetItems(E_SLOT_TYPE slot, const std::vector<std::string>& items);
    Ref<ShipItem> GetItemByTag(E_SLOT_TYPE slotType, int index) const;
    ItemList GetItemsBySlot(E_SLOT_TYPE slotType) const;
    ItemList GetAllItems() const;
    Ref<ShipItem> GetEquippedItem(std::string_view itemId) const;
    /// In a slot of any type, provided that slots of this type have been filled.
    bool IsItemEquipped(E_SLOT_TYPE slotType, std::string_view itemId) const;
    bool IsItemEquipped(const ShipItem* item) const;
    bool IsItemEquipped(std::string_view itemId) const;
    /// -1 when it is not equipped.
    int FindSlotIndexByItem(std::string_view itemID) const;

    // Control.

    /// Starts reading the controls again, as after a cinematic.
    void ResumeBattleTick();
    /// 1 is to starboard and -1 to port.
    virtual void Turn(int direction);
    /// The first active item.
    void ActivateSlot1(bool isPressed) { ActivateSlot(E_SLOT_TYPE::ACTIVE, isPressed); }
    /// The first summon item.
    void ActivateSlot2(bool isPressed) { ActivateSlot(E_SLOT_TYPE::SUMMON, isPressed); }
    /// Uses the nearest thing that can be used.
    void Interact();
    /// Puts the ship at a place at once, stopped, and tells the camera, water, wake and weather as the world's edge
    /// does; unlike the edge, it leaves the units about it where they are.
    void TeleportTo(Vec3 place);
    virtual void GatherTargets();
    /// The first clip whose name contains the text.
    virtual void PlayAnimation(std::string_view basicAnimName, float speed = 1, Playback wrapMode = Playback::Once);

    // Health and life.

    /// Like GiveHealthOverTime, but each step sets the health outright, so damage taken meanwhile is undone.
    Routine GiveHealthOverTime_Lerped(int totalHealthToGive, int numSteps = 6, bool throwScreenLabel = false);
    void SetHealthPercent(float percent);
    /// Tells nobody, unlike Hit and GiveHealth.
    void SetHealth(int health);
    int MaxHealth() const { return InitialHealth; }
    /// Begins (true) or ends (false) one spell in which hits take no health, as under GodMode. The spells are counted,
    /// so that neither the end of one nor GodMode turned off lifts another that overlaps it.
    void Spare(bool spared) { SparedBy = std::max(0, SparedBy + (spared ? 1 : -1)); }
    /// Under GodMode or a spell of sparing.
    bool TakesNoHarm() const { return GodMode || SparedBy > 0; }
    virtual void UpdateDamageCondition();
    /// Takes the ship out of play for another to take its place. The object goes some seconds later.
    void DestroyPendingNewShip();
    void StopAbility();
    /// The sphere within which pickups are drawn in.
    Ref<SphereCollider> GetCollectionTrigger();

    // IShip.

    const TargetList& Targets() const override { return CurrentTargets; }
    Ref<BoatMotor> MotorComponent() const override;
    SceneObject& GetFireTransform() const override;
    Vec3 GetFirePosition() const override { return GetFireTransform().Position(); }
    int GetShieldHealth() const override;
    void ToggleShieldEffects(bool state) override;
    void GiveArmor(float amount) override;
    void TakeArmor(float) override { CurrentArmor = BaseArmorRating; }
    void GiveSpeed(float amount) override;
    void TakeSpeed(float amount) override;
    void FireActiveAbility() override;
    void PassiveAbilityTick() override;

    // IDamageable.

    int Health() const override { return CurrentHealth; }
    int GetMaxHealth() const override { return InitialHealth; }
    float GetHealthDelta() const override;
    bool IsDead() const override { return Dead; }
    float Armor() const override { return CurrentArmor; }
    int BaseGoldValue() const override { return 0; }
    float BaseWantedValue() const override { return 0; }
    bool IsTargetable() const override { return Targetable; }
    void SetTargetable(bool targetable) override { Targetable = targetable; }
    bool ShouldPlayDeathSFX() const override { return PlaysDeathSFX; }
    bool GiveRewardsOnDeath() const override { return GivesRewards; }
    void SetGiveRewardsOnDeath(bool giveRewards) override { GivesRewards = giveRewards; }
    E_ENTITY_SIZE GetEntitySize() const override { return ShipSize; }
    E_TARGETABLE_TYPE GetTargetType() const override { return E_TARGETABLE_TYPE::SHIP; }
    SceneObject& GetTransform() const override { return Self(); }
    /// The layer that the ship was created on, even while its object is hidden on another.
    int Layer() const override { return HomeLayer.value_or(Self().Layer()); }
    Ref<Body> RigidbodyComponent() const override;
    Ref<CapsuleCollider> GetDamageCollider() const override;
    Vec3 GetDamageTargetPosition() const override;
    Ref<SphereCollider> GetTargetAllocationTrigger() const override;

    /// The ship does not die here: at zero health it raises GameManager::OnPrePlayerKilled, and waits to be revived or
    /// killed.
    void Hit(int damageAmount, bool showDamageCounter = true, bool playDeathSFX = true,
             bool giveRewards = true) override;
    void Hit(int damageAmount, Vec3 damagePosition, bool showDamageCounter = true, bool playDeathSFX = true,
             bool giveRewards = true) override;
    void Kill() override;
    void GiveHealth(int amount) override;
    Routine GiveHealthOverTime(int totalHealthToGive, int numSteps = 6, bool throwScreenLabel = false) override;
    void AddImpulse(Vec3 force, Vec3 position) override { AddForce(force, position); }
    void AddForce(Vec3 force, Vec3 position) override;
    void PlayFollowVFX(E_POOL_VFX vfx, Vec3 position, Quat rotation, bool worldSpace = false) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    virtual void OnBeginPlay();
    virtual void OnWarmupBegin() {}
    virtual void OnWarmupEnd();
    virtual void OnEndGame();
    virtual void OnEnemyKilled(IBrinkoAI& enemy, bool giveRewards);
    virtual void SortPlayerTargets();
    virtual Routine PlayHitParticleCallback(E_POOL_VFX vfx, Vec3 position, Quat rotation, bool worldSpace);

    /// For kinds with equipment of their own; the ability keeps its own flag.
    bool HasFiredActiveAbility = false;

private:
    static std::vector<const TypeInfo*> DashOnly();

    void AddListeners();
    void RemoveListeners();
    void AddTutorialSteps();
    void FindShieldParticles();
    void ShowOnMap();
    void ShowCombatTutorial();
    void ShowDamageTutorial(int level, int maxLevel);
    void ShowRepairTutorial();
    void EndDamageTutorial();

    Routine BattleTick();
    void Sail();
    void ReadSlotButtons();
    void ActivateSlot(E_SLOT_TYPE slotType, bool isPressed);
    void RefreshTargetDistances();
    void FrameTargets() const;

    void Equip(E_SLOT_TYPE slotType, int index, const ShipItem* asset);
    Ref<ShieldItem> FirstShield() const;
    int AbsorbWithShield(int damage);
    int HealthAfterHealing(int amount) const;
    /// False when the ship has meanwhile lost all its health or is gone: such heals run on another host.
    RoutineOf<bool> WaitForHealingStep();
    void ShowHealingStep(bool withEffect);
    void FinishHealing();
    Routine HealAfterLevelUp();
    Routine RecoverFromPush(FrozenAxes frozenBefore);
    void ShowDeath();

    void OnPrePlayerTeleport();
    void OnPlayerTeleported(Vec2 halfJump);
    /// Whether something above the unit makes the jump too, and so takes it along.
    bool RidesOnAnother(const SceneObject& unit) const;

    int CurrentHealth = 0;
    int SparedBy = 0;
    float CurrentArmor = 0;
    bool Dead = false;
    bool Targetable = false;
    bool PlaysDeathSFX = false;
    bool GivesRewards = false;
    std::optional<int> HomeLayer;
    /// The real time of the ship's first frame.
    double TimeAlive = 0;
    /// Seconds since the last push.
    float DecelTimer = 0;

    OrderedMap<E_SLOT_TYPE, std::vector<Held<ShipItem>>> EquippedItems;
    TargetList CurrentTargets;
    TimedAction GatherTargetsEvent;
    Event<> CombatTutorialEvent;
    RoutineHandle BattleTickCoroutine;
    RoutineHandle ForceCoroutine;
    std::vector<Ref<BrinkoAIEntity>> TeleportEnts;
    std::vector<Ref<SceneObject>> TeleportHits;

    std::vector<Ref<SceneObject>> ShieldParticles;
    Ref<SphereCollider> CollectionTrigger;
    // Found on first use.
    mutable Ref<SceneObject> FireTransform;
    mutable Ref<CapsuleCollider> DamageCollider;
    mutable Ref<SphereCollider> TargetAllocationTrigger;
};

} // namespace skerrow
