#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Lists.h"
#include "engine/scene/Component.h"
#include "game/core/data/TimedActions.h"
#include "game/hud/CurveProperties.h"
#include "game/hud/tutorial/GraphicWindowType.h"
#include "game/items/ItemEnums.h"
#include "game/profile/Currency.h"
#include "game/services/audio/SoundIds.h"
#include "game/ship/SlotType.h"
#include "game/ship/StatusEffectData.h"
#include "game/ship/TargetTypes.h"

#include <optional>

namespace skerrow {

class IDamageable;
class IShip;
class ItemRangeIndicator;
class ParticleEmitter;
class Projectile;
class Projectile_Particle;
class Ship;
class SteelTrap;
class UIBrinkoDragDropItem;
struct TargetInfoData;

/// An entry of the item catalogue or, copied and begun, an item in a ship's slot. An equipped item counts its cooldown
/// down, waits for targets or for its button, and fires; what firing does is up to its kind. See docs/items.md.
class ShipItem : public Asset {
    REFLECTED(ShipItem);

public:
    using ParticleList = std::vector<Ref<ParticleEmitter>>;

    static inline const std::string COOLDOWN_MODIFIER_ID = "stat_modifier_cooldown";
    static inline const std::string DAMAGE_MODIFIER_ID = "stat_modifier_damage";
    static inline const std::string MAGIC_ARMOR_ID = "Armor_Magic";

    // The catalogue. The empty text and "empty" name no item, and an unknown id gives nothing, quietly.
    static const std::vector<Ref<ShipItem>>& AllItems();
    static Ref<ShipItem> GetItemById(std::string_view id);
    /// One entry for each id, in order, and an empty one where the catalogue has no such item.
    static std::vector<Ref<ShipItem>> GetItemsByIds(const std::vector<std::string>& ids);
    static bool TryGetItemById(std::string_view id, Ref<ShipItem>& item) { return (item = GetItemById(id)) != nullptr; }
    static bool DoesExist(std::string_view id) { return GetItemById(id) != nullptr; }
    static std::optional<E_ITEM_TYPE> GetItemType(std::string_view id);
    static std::optional<E_SLOT_TYPE> GetItemSlotType(std::string_view id);
    /// Such an item cannot be sold.
    static bool IsBossItem(std::string_view itemId);
    /// The cargo of a fetch mission, told by its id: it is never sold, priced or dragged.
    static bool IsFetchItem(std::string_view itemId);

    std::string ID = "Unique Item ID Here";
    std::string ItemName = "Item Name Goes Here";
    std::string ItemDescription = "What Do I Do?";
    /// A sprite of the interface's atlas.
    std::string IconName = "What is my Item Name?";
    /// 0 is no limit.
    int MaxEquipCount = 0;
    /// How far a card's title rises in its middle, in interface units.
    static constexpr float NameArchHeight = 16;
    /// Bends the name on the card.
    CurveProperties CurveConfig = CurveProperties::Arch(NameArchHeight);
    E_ITEM_TYPE ItemType = E_ITEM_TYPE::PASSIVE_ITEM;
    E_ITEM_RARITY ItemRarity = E_ITEM_RARITY::COMMON;
    Currency Cost{.Gold = 10};
    bool CanBeChestReward = true;
    /// This item cannot be equipped while one of these is. The rule does not work the other way round.
    std::vector<std::string> ExcludedItemIds;

    E_POOL_VFX OnLaunchVFX = E_POOL_VFX::LAUNCH_BASIC;
    E_POOL_VFX InAirVFX = E_POOL_VFX::TRAIL_PLAYER;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::HIT_BASIC;
    E_POOL_VFX OnSplashVFX = E_POOL_VFX::SPLASH_BASIC;
    /// Whether a kind that plays its own sounds varies their pitch.
    bool ShouldModulate = true;
    E_GAME_SFX OnLaunchSFX = E_GAME_SFX::LARGE_SHOT;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::IMPACT_THUD;
    E_DEDICATED_GAME_SFX OnSplashSFX = E_DEDICATED_GAME_SFX::SPLASH_01;
    E_GAME_SFX OnRewardSFX = E_GAME_SFX::NEW_ITEM_COMMON;

    E_POOL_WEAPON WeaponToFire = E_POOL_WEAPON::NONE;
    IntRange DamageRange{20, 30};
    FloatRange AttackRange{1, 5};
    float BaseCooldownTime = 10;
    bool CanShowCooldown = true;
    E_TARGETABLE_TYPE TargetableType = E_TARGETABLE_TYPE::EVERYTHING;
    StatusEffectList StatusEffects;
    /// What the kinds hand to their projectiles.
    DamageHitInfo CriticalHitInfo;

    // The state of an equipped copy.
    /// Seconds until the item may act; -1 while it is ready and waiting.
    float CooldownTimer = 0;
    Ref<IShip> PlayerShip;
    int ItemIndex = 0;
    /// Staggers passive items that share a rhythm.
    float DynamicFireDelay = 0;
    /// The cooldown stands still while this is set. Fire sets it, and each kind clears it when its action is over.
    bool IsFiring = false;
    Ref<ItemRangeIndicator> RangeIndicator;

    const std::string& ItemID() const { return ID; }
    const std::string& DisplayName() const { return ItemName; }
    /// With the ship's modifier.
    float CooldownTime() const;
    /// A fresh roll, with the ship's modifier.
    int Damage() const;
    int BaseDamage() const { return DamageRange.Average(); }
    float MaxRange() const { return AttackRange.RangeEnd; }
    Currency SellCost() const { return Cost / 2; }
    bool IsConsumable() const { return ItemType == E_ITEM_TYPE::CONSUMABLE; }
    bool Equals(std::string_view id) const { return ID == id; }
    bool Equals(const ShipItem* other) const { return other && other->ID == ID; }

    /// Whether menus show a price and let the item be sold.
    virtual bool CanShowCost() const { return true; }
    virtual E_SLOT_TYPE SlotType() const;

    // Equipping.
    /// Runs on a fresh copy before it begins, and on a reward when it is drawn.
    virtual void Init() {}
    /// Tells the player why, when another item is in the way.
    virtual bool CanEquip() const;
    virtual void OnItemBegin(int idx);
    /// Also destroys the copy.
    virtual void OnItemEnd();
    /// A slot of the HUD now shows the item.
    virtual void OnItemEquipped() {}
    void PlayEquipSFX() const;
    Ref<UIBrinkoDragDropItem> GetOwningSlot() const;

    // Firing.
    void TickCooldown();
    void OnOwningSlotPressed(bool isPressed);
    virtual void Fire();
    /// Chooses what to fire at, and says whether there is anything.
    virtual bool GetTargets() { return true; }
    virtual bool IsInRange(float sqrDistance) const;
    // Hand the item's effects and sounds to a weapon body.
    virtual void SetEffects(Projectile& projectile) const;
    virtual void SetEffects(SteelTrap& trap) const;
    virtual void SetEffects(Projectile_Particle& weapon) const;
    void ShowRangeIndicator();
    void HideRangeIndicator();

    // Rewards.
    /// A consumable answers false even when it has given its contents.
    virtual bool TryGiveAsReward(E_ITEM_SOURCE source);
    virtual void OnItemGiven() {}
    /// Pooled, and for the caller to place and play.
    virtual ParticleList GetRewardParticles() { return {}; }
    virtual std::string GenerateSaveData() { return {}; }
    virtual void SetSaveData(std::string_view) {}

    // Cards and the captain's log.
    virtual const StatusEffectList& GetDisplayStatusEffects() const { return StatusEffects; }
    virtual std::string GetItemIconName() const { return IconName; }
    virtual std::string GetItemDescriptionForCard() const { return ItemDescription; }
    virtual std::string GetItemStatsForCard() const;
    virtual std::string GetItemShortDescriptionForCaptainsLog() const { return ItemName; }
    /// The card's description as plain prose: the figures that some cards carry after it belong with the stats.
    virtual std::string GetItemLongDescriptionForCaptainsLog() const;

protected:
    /// What CooldownTimer rests at.
    static constexpr float Waiting = -1;

    virtual void ProcessPassiveSlotPressed(bool isPressed);
    virtual void ProcessActiveSlotPressed(bool) { Fire(); }
    virtual void InitializeRangeIndicator();
    virtual void CalculateRangeIndicateSize();

    /// The damage figure of a card: the range of a hit, or the damage over time of an item whose hits deal none.
    std::string CardDamage() const;
    /// Alive, of a type that the item aims at, and in range.
    bool CanAimAt(const TargetInfoData& target) const;
    /// The nearest such target of the ship. Without one the last choice stands, and the answer is false.
    bool ChooseNearestTarget(Ref<IDamageable>& chosen) const;
    /// Rolls the damage into CriticalHitInfo.
    const DamageHitInfo& RollHit();
    void PlayLaunchSFX(bool modulatePitch = true, bool forcePlay = false) const;
    /// On the game manager, so that it goes on when the item is unequipped.
    static RoutineHandle StartRoutine(Routine routine);
    /// Has the projectile call the handler when it strikes, for as long as it flies: a shot that was fired lands
    /// whole, its splash or shove included, even when this copy has left its slot meanwhile. The handler lets go with
    /// StopHearing, and a pooled projectile lets go of it in any case when it is next taken.
    template <class Kind, class Shot>
    void HearHits(Shot& projectile, void (Kind::*handler)(Projectile&, Vec3, int, IDamageable*)) {
        projectile.OnProjectileHit.Add(&projectile, [item = Held<Kind>(static_cast<Kind*>(this)), handler](
                                                        Projectile& shot, Vec3 at, int damage, IDamageable* hitEnt) {
            ((*item).*handler)(shot, at, damage, hitEnt);
        });
    }
    static void StopHearing(Projectile& projectile);
    /// Whether the ship that a sequence began with is still the player's and afloat; a volley ends when it is not.
    static bool IsStillAfloat(const Ship* ship);
    /// Runs the action once the player has seen the topic's window, which opens first (pausing the game) if it has
    /// not been seen; the action then waits that many unpaused seconds after it closes. At once when no window opens.
    static void AfterTutorialWindow(E_GRAPHIC_WINDOW_TYPE topic, Callback<> action, float delayAfterWindow = 0);

private:
    bool FiresByItself() const {
        return ItemType == E_ITEM_TYPE::PASSIVE_ITEM || ItemType == E_ITEM_TYPE::PASSIVE_WEAPON;
    }
    float StaggerBehindEarlierSlots(int idx) const;

    TimedAction CooldownEvent;
    TimedAction ScheduledFire;
};

} // namespace skerrow
