/*
 * Runs a stronghold's turrets, its ammunition stores and its special weapon. Once built, it lets
 * each weapon track and shoot targets every frame and moves the ammo counters on the HUD. Weapons
 * find their stores by ammo type, while services and saved amounts go by position in AmmoData, so
 * the order of that list matters. A repeating distance check offers the special weapon's button
 * while the player's ship is in range; refilling, resetting or loading stores starts it, and
 * firing, upgrading or destruction stops it.
 */
#include "game/structures/Structure_Stronghold.h"

#include "engine/base/Text.h"
#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/bars/SeaProjection.h"
#include "game/screens/UIStrongholdAmmoCounter.h"
#include "game/screens/UIStrongholdSpecialButton.h"
#include "game/ship/Ship.h"
#include "game/structures/StructureService.h"

#include <algorithm>
#include <cmath>

namespace skerrow {

REFLECT_RECORD(WeaponAmmoData, FIELDS(AmmoType, CurrentAmmo, MaxAmmo, AmmoUIHolder, AmmoCounterPrefab));
REFLECT_RECORD(Stronghold_Weapon, FIELDS(AmmoType, AttackBehavior, AttackTransform, OnAttack));
REFLECT(Structure_Stronghold, Structure,
        FIELDS(AmmoData, Weapons, SpecialButtonPrefab, SpecialIconName, SpecialAttackBehavior),
        OPERATIONS(TryFireSpecialWeapon));

// A store.

void WeaponAmmoData::ConsumeAmmo() {
    // Stops at 0, so consuming from an empty store changes nothing.
    CurrentAmmo = std::clamp(CurrentAmmo - 1, 0, MaxAmmo);
    if (AmmoCounter)
        AmmoCounter->UpdateAmmoCount(CurrentAmmo);
}

void WeaponAmmoData::SetCurrentAmmo(int amount) {
    // MaxAmmo is kept and limits the amount: 30 set on a store of 20 gives 20. A negative MaxAmmo
    // is treated as 0, because std::clamp needs an upper bound that is not below the lower one.
    CurrentAmmo = std::clamp(amount, 0, std::max(MaxAmmo, 0));
    if (AmmoCounter)
        AmmoCounter->Initialize(CurrentAmmo, MaxAmmo);
}

// Replaces the amount and the maximum together, so the store is full afterwards. A store at 15 of
// 20 refilled with 10 becomes 10 of 10.
void WeaponAmmoData::RefillAmmo(int amount) {
    CurrentAmmo = MaxAmmo = std::clamp(amount, 0, MaxRefill);
    if (AmmoCounter)
        AmmoCounter->Initialize(CurrentAmmo, MaxAmmo);
}

void WeaponAmmoData::UpdateAmmoPosition() {
    // An empty store shows no counter. One is created again on a later frame, once the store has
    // ammunition.
    if (CurrentAmmo < 1 || MaxAmmo == 0) {
        RemoveAmmoUI();
        return;
    }
    if (!InGameHUD::Instance || !InGameHUD::Instance->LabelContainer || !AmmoCounterPrefab)
        return;
    if (!AmmoCounter) {
        AmmoCounter =
            TryAddChild<UIStrongholdAmmoCounter>(*InGameHUD::Instance->LabelContainer, &AmmoCounterPrefab->Self());
        if (!AmmoCounter)
            return;
        AmmoCounter->Initialize(CurrentAmmo, MaxAmmo);
        BrinkoDebug::Log(fmt::format("Ammo counter {0}/{1}", CurrentAmmo, MaxAmmo));
    }
    // Projected again on each call, because the holder's place on the screen moves with the view.
    if (AmmoUIHolder)
        AmmoCounter->Self().SetLocalPosition(
            SeaProjection(*InGameHUD::Instance->LabelContainer).Of(AmmoUIHolder->Position()));
}

void WeaponAmmoData::RemoveAmmoUI() {
    // The reference is emptied before the object is destroyed, so calling this again finds nothing
    // to remove.
    if (const Ref<UIStrongholdAmmoCounter> counter = std::exchange(AmmoCounter, nullptr))
        Destroy(counter->Self());
}

// A turret.

void Stronghold_Weapon::Initialize(Structure_Stronghold& owner, BrinkoAIEntity& ai) {
    OwningStructure = &owner;
    BrinkoAI = &ai;
    // Starts with a random cooldown, so turrets sharing a behavior need not fire in step.
    CurrentTime = AttackBehavior ? static_cast<float>(AttackBehavior->AttackCooldown.GetRandom()) : 0;
    // Drops earlier listeners, so SetWeaponAttackAction has an effect only when called after the
    // stronghold's OnCreate.
    OnAttack.Clear();
}

// Takes the first living, targetable unit in range that is not on the friendly layer, in the order
// of the manager's list; it is not necessarily the nearest. The target is null when the result is
// false.
bool Stronghold_Weapon::HasTarget(int index, IDamageable*& target) const {
    target = nullptr;
    if (!AttackBehavior || !BrinkoAI || !GameManager::AI_MANAGER)
        return false;
    for (IBrinkoAI* unit : GameManager::AI_MANAGER->GetBattleAIs()) {
        if (!unit || !unit->IsTargetable() || unit->Health() <= 0 || unit->GetTransform().Layer() == LAYER_FRIENDLY)
            continue;
        if (AttackBehavior->IsTargetInRange(index, *BrinkoAI, unit)) {
            target = unit;
            break;
        }
    }
    return target && target->Health() > 0 && AttackBehavior->IsTargetInRange(index, *BrinkoAI, target);
}

void Stronghold_Weapon::ProcessAttack(int index) {
    if (!OwningStructure || !BrinkoAI || OwningStructure->GetAmmoByType(AmmoType) < 1)
        return;
    IDamageable* target = nullptr;
    // The entity hears of the target on each frame, also during the cooldown, well before a shot
    // is due.
    if (HasTarget(index, target))
        BrinkoAI->OnProcessAttack(index, target);
    // The cooldown runs on without a target, so a turret that has waited long enough can fire as
    // soon as one appears. It stands still while the store is empty, because of the return above.
    CurrentTime -= Time::Delta();
    if (CurrentTime <= 0)
        Attack(index, target);
}

// A target is passed in only if HasTarget found one, which requires both AttackBehavior and
// BrinkoAI, so both are used here without a check.
void Stronghold_Weapon::Attack(int index, IDamageable* target) {
    // A turret that cannot shoot yet fires on the first frame it can.
    if (!target || target->Health() <= 0 || !AttackBehavior->IsLookingAt(index, *BrinkoAI, target))
        return;
    AttackBehavior->Attack(index, *BrinkoAI, target);
    OnAttack.Raise();
    // A new cooldown begins only after a real shot, and each shot takes one unit from the store.
    CurrentTime = static_cast<float>(AttackBehavior->AttackCooldown.GetRandom());
    if (OwningStructure)
        OwningStructure->ConsumeAmmoByType(AmmoType);
}

// The stronghold.

void Structure_Stronghold::OnCreate() {
    Structure::OnCreate();
    AIEntity = Self().Get<BrinkoAIEntity>();
    if (!AIEntity)
        return;
    // The entity is there to aim and fire: it cannot be targeted and has GodMode set.
    AIEntity->SetTargetable(false);
    AIEntity->GodMode = true;
    // Rebuilt in the order of Weapons, so that the index handed to ProcessAttack stands for the
    // same turret in both lists.
    AIEntity->WeaponTransforms.clear();
    for (Stronghold_Weapon& weapon : Weapons)
        AIEntity->WeaponTransforms.push_back(weapon.AttackTransform);
    for (Stronghold_Weapon& weapon : Weapons)
        weapon.Initialize(*this, *AIEntity);
}

void Structure_Stronghold::OnUpdate() {
    Structure::OnUpdate();
    if (!IsBuildComplete())
        return;
    // Bought ammunition is not spent while the game stands still; the counters still follow the stronghold.
    if (!GameManager::GameIsPaused())
        for (int i = 0; i < std::ssize(Weapons); ++i)
            Guarded(this, [&] { Weapons[i].ProcessAttack(i); });
    // Runs after the weapons have fired, so a store emptied in this frame loses its counter at
    // once.
    for (WeaponAmmoData& store : AmmoData)
        store.UpdateAmmoPosition();
}

// The counters live under the HUD and not under the stronghold, so they have to be removed
// explicitly. OnUpdate makes them again if it resumes.
void Structure_Stronghold::OnDisable() {
    Structure::OnDisable();
    for (WeaponAmmoData& store : AmmoData)
        store.RemoveAmmoUI();
}

// Reads the first store of the type. A missing store counts as 0, which keeps its weapons from
// firing.
int Structure_Stronghold::GetAmmoByType(E_STRONGHOLD_AMMO_TYPE type) const {
    const auto store = std::ranges::find(AmmoData, type, &WeaponAmmoData::AmmoType);
    return store == AmmoData.end() ? 0 : store->CurrentAmmo;
}

void Structure_Stronghold::ConsumeAmmoByType(E_STRONGHOLD_AMMO_TYPE type) {
    for (WeaponAmmoData& store : AmmoData)
        if (store.AmmoType == type)
            store.ConsumeAmmo();
}

void Structure_Stronghold::RefillAmmoByType(E_STRONGHOLD_AMMO_TYPE type, int amount) {
    for (WeaponAmmoData& store : AmmoData)
        if (store.AmmoType == type)
            store.RefillAmmo(amount);
    TryStartDistanceCheck();
}

// Empties the store but keeps its maximum, so a store with a maximum of 20 can be bought full
// again.
void Structure_Stronghold::ResetAmmo(E_STRONGHOLD_AMMO_TYPE type) {
    const auto store = std::ranges::find(AmmoData, type, &WeaponAmmoData::AmmoType);
    if (store != AmmoData.end())
        store->SetCurrentAmmo(0);
    TryStartDistanceCheck();
}

// Copies only the current amounts, matched by type. Each is limited by this stronghold's own
// maximum, so 30 given to a store of 20 becomes 20.
void Structure_Stronghold::SetAmmoFromUpgrade(const std::vector<WeaponAmmoData>& stores) {
    for (WeaponAmmoData& own : AmmoData)
        for (const WeaponAmmoData& given : stores)
            if (given.AmmoType == own.AmmoType)
                own.SetCurrentAmmo(given.CurrentAmmo);
    TryStartDistanceCheck();
}

// The listener holds its own copy of the action, because the reference passed in may not outlive
// this call.
void Structure_Stronghold::SetWeaponAttackAction(E_STRONGHOLD_AMMO_TYPE type, const Callback<>& action) {
    for (Stronghold_Weapon& weapon : Weapons)
        if (weapon.AmmoType == type)
            weapon.OnAttack.Add(this, [action] { action(); });
}

// The stored event doubles as the sign that a check is running, so repeated calls do not start a
// second one.
void Structure_Stronghold::TryStartDistanceCheck() {
    if (!DistanceCheckEvent)
        DistanceCheckEvent = InvokePauseable(this, &Structure_Stronghold::PerformDistanceCheck, 1, true);
}

void Structure_Stronghold::StopDistanceCheck() {
    // Emptied before removal, so that TryStartDistanceCheck can start a new check later.
    if (const TimedAction check = std::exchange(DistanceCheckEvent, nullptr))
        RemovePauseableEvent(check);
}

void Structure_Stronghold::PerformDistanceCheck() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    // The button is hidden while the ship is missing or dead, but the check goes on, so the button
    // can return with the ship.
    if (!ship || ship->Health() <= 0) {
        if (SpecialButton)
            SpecialButton->Deactivate();
        return;
    }
    if (IsDestroyed()) {
        if (SpecialButton)
            SpecialButton->Deactivate();
        StopDistanceCheck();
        return;
    }
    const Body* body = ship->Self().Get<Body>();
    const Vec3 offset = (body ? body->Self().Position() : ship->Self().Position()) - Self().Position();
    // Measures over the water only and ignores height: an offset of (3, 10, 4) is a distance of 5.
    const float distance = std::hypot(offset.x, offset.z);
    if (SpecialAttackBehavior && SpecialAttackBehavior->AttackRange.IsInRange(distance) &&
        GetAmmoByType(E_STRONGHOLD_AMMO_TYPE::SPECIAL) > 0) {
        // The button is created on first need and afterwards only deactivated and initialized
        // again, until RemoveSpecialButton destroys it.
        if (!SpecialButton && SpecialButtonPrefab && InGameHUD::Instance)
            SpecialButton = InGameHUD::Instance->CreateStrongholdSpecialButton(*SpecialButtonPrefab);
        if (SpecialButton)
            SpecialButton->Initialize(*this, SpecialIconName);
    } else if (SpecialButton) {
        SpecialButton->Deactivate();
    }
}

// Pays for the shot first, then stops the check and fires, and saves last so that the profile gets
// the reduced store.
void Structure_Stronghold::TryFireSpecialWeapon() {
    ConsumeAmmoByType(E_STRONGHOLD_AMMO_TYPE::SPECIAL);
    StopDistanceCheck();
    FireSpecialWeapon();
    SaveStructures(true);
}

void Structure_Stronghold::FireSpecialWeapon() {
    // The special attack is launched with no target, so its behavior has to work without one.
    if (SpecialAttackBehavior && AIEntity)
        SpecialAttackBehavior->Attack(0, *AIEntity, nullptr);
}

Ref<Structure> Structure_Stronghold::Upgrade() {
    const Ref<Structure> built = Structure::Upgrade();
    // Null is returned when the upgrade did not produce a stronghold; this one then keeps its
    // check and its button.
    auto* stronghold = dynamic_cast<Structure_Stronghold*>(built.Get());
    if (!stronghold)
        return nullptr;
    StopDistanceCheck();
    // The old stronghold is gone within a quarter of a second; its button must not stay bound to it.
    RemoveSpecialButton();
    // The upgraded stronghold starts with empty stores and owns none of its services, so each has
    // to be researched again. The save follows these resets so that it includes them.
    stronghold->ResetAmmo(E_STRONGHOLD_AMMO_TYPE::BOTTOM);
    stronghold->ResetAmmo(E_STRONGHOLD_AMMO_TYPE::TOP);
    stronghold->ResetAmmo(E_STRONGHOLD_AMMO_TYPE::SPECIAL);
    for (OwnedAmountData& owned : stronghold->OwnedData)
        owned.Owned = false;
    SaveStructures(true);
    return stronghold;
}

// The index serves both lists: service number i is taken to fill store number i, so AmmoData must
// be in the order of the services. An invalid index gives false with an empty reason.
bool Structure_Stronghold::CanPurchaseService(int index, std::string& reason) const {
    reason.clear();
    const auto& services = GetServices();
    if (index < 0 || index >= std::ssize(services) || !services[index])
        return false;
    if (Level < services[index]->LevelRequirement) {
        std::string name = services[index]->UnownedProperties.ConfirmPurchaseName;
        // The name may hold line breaks for the menus, and the reason is a single sentence, so
        // they become spaces.
        std::ranges::replace(name, '\n', ' ');
        std::ranges::replace(name, '\r', ' ');
        reason = "Upgrade " + DisplayName + " to unlock " + name + ".";
        return false;
    }
    if (index >= std::ssize(AmmoData))
        return false;
    const WeaponAmmoData& store = AmmoData[index];
    BrinkoDebug::Log(fmt::format("Ammo button {0} {1} : Current Ammo {2}, Max Ammo: {3}.", index, store.AmmoType,
                                 store.CurrentAmmo, store.MaxAmmo));
    // Any shortfall is enough: 19 of 20 may be bought, 20 of 20 is refused.
    if (store.CurrentAmmo < store.MaxAmmo)
        return true;
    reason = "Ammo is full, can't build while full.";
    return false;
}

// Lists the current amounts in the order of AmmoData, for example "12,0,3".
// InitStructureFromSavedData reads them back by position, so reordering the stores would mix up
// existing saves.
std::string Structure_Stronghold::AmmoText() const {
    std::string text;
    for (const WeaponAmmoData& store : AmmoData)
        text += (text.empty() ? "" : ",") + std::to_string(store.CurrentAmmo);
    return text;
}

SavedStructureData Structure_Stronghold::GenerateSaveData() {
    SavedStructureData record = Structure::GenerateSaveData();
    record.StructureInfo = AmmoText();
    return record;
}

void Structure_Stronghold::InitStructureFromSavedData(const SavedStructureData& record) {
    Structure::InitStructureFromSavedData(record);
    // A record without amounts leaves the stores as they were set up and starts no distance check.
    if (record.StructureInfo.empty())
        return;
    const std::vector<std::string_view> parts = Split(record.StructureInfo, ',');
    // Stops at the shorter of the two lists, so extra stores keep their amounts and extra numbers
    // are ignored. A part that is not a number counts as 0: "12,x" sets 12 and 0.
    for (int i = 0; i < std::ssize(AmmoData) && i < std::ssize(parts); ++i)
        AmmoData[i].SetCurrentAmmo(ParseInt(Trim(parts[i])).value_or(0));
    TryStartDistanceCheck();
}

void Structure_Stronghold::RemoveSpecialButton() {
    if (const Ref<UIStrongholdSpecialButton> button = std::exchange(SpecialButton, nullptr))
        Destroy(button->Self());
    // The grid is laid out again after the removal, so that the remaining buttons take up the
    // freed place.
    if (InGameHUD::Instance && InGameHUD::Instance->SpecialButtonGrid)
        InGameHUD::Instance->SpecialButtonGrid->Reposition();
}

void Structure_Stronghold::OnStructureDestroyed() {
    Structure::OnStructureDestroyed();
    // The check is stopped before the button is removed, since a running check could create the
    // button again.
    StopDistanceCheck();
    RemoveSpecialButton();
}

} // namespace skerrow
