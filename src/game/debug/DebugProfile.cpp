/*
 * Carries out the cheats of the developers' page on the profile screen. Each one works on the
 * loaded profile and does nothing without one; most change it directly and then save it. The
 * random loadout builds on the others: it first unlocks and grants everything, then picks a ship
 * and a spawn locale and fills the ship's slots from shuffled queues of items.
 */
#include "game/debug/DebugProfile.h"

#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/WidgetRoot.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BossItemReward.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

// The random loadout picks only among ships of exactly this level.
constexpr int LoadoutShipLevel = 20;

/// Rare and legendary chest rewards of one slot type that no boss gives, in a random order.
std::vector<Ref<ShipItem>> LoadoutQueue(E_SLOT_TYPE slot, bool (*isBossItem)(std::string_view)) {
    std::vector<Ref<ShipItem>> queue;
    // An item must pass every test: no "fetch" in its id in any case of letters, no boss item,
    // allowed as a chest reward, of the right slot type, and rarer than uncommon.
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (item && !ContainsText(ToLower(item->ID), "fetch") && !isBossItem(item->ID) && item->CanBeChestReward &&
            item->SlotType() == slot && item->ItemRarity > E_ITEM_RARITY::UNCOMMON)
            queue.push_back(item);
    return InRandomOrder(std::move(queue));
}

/// Slots beyond the queue keep what they hold.
void FillSlots(PlayerProfile& profile, const std::string& shipId, E_SLOT_TYPE slot,
               const std::vector<Ref<ShipItem>>& queue) {
    const int slots = static_cast<int>(profile.GetPlayerShip(shipId).GetItemsBySlot(slot).size());
    // Stops at the shorter of the two: with 3 slots and 2 queued items, slots 0 and 1 are filled
    // and slot 2 keeps its item. Each slot takes a different entry of the queue.
    for (int index = 0; index < slots && index < static_cast<int>(queue.size()); ++index)
        profile.GiveItem(shipId, slot, queue[index]->ID, index);
}

} // namespace

REFLECT(DebugProfile, Component,
        OPERATIONS(GiveAllItems, GiveAllShips, SetLevel01, SetLevel04, SetLevel05, SetLevel06, SetLevel10, SetLevel20,
                   IncreaseLevel, RandomLoadout, UnlockAllBiomes, ResetBosses));

// The page exists only in a development run, and a template that doesn't load adds nothing.
void DebugProfile::AddTo(SceneObject& profileScreen) {
    if (!BrinkoDebug::IsDevelopmentRun)
        return;
    if (const SceneObject* page = Resources::Load<SceneObject>(Template))
        AddWidgetChild(profileScreen, *page);
}

// Asks for the boss items anew on each call and passes over empty entries. LoadoutQueue takes it
// as a function pointer and calls it once for each item that gets as far as that test.
bool DebugProfile::IsBossItem(std::string_view itemId) {
    const std::vector<Ref<ShipItem>> bossItems = BossItemReward::GetAllBossItems();
    return std::ranges::any_of(bossItems, [&](const Ref<ShipItem>& item) { return item && item->ID == itemId; });
}

void DebugProfile::SetLevel(int level) {
    if (!PlayerProfile::LoadedProfile)
        return;
    PlayButtonPush();
    // Writes the level directly and leaves the XP untouched, unlike DebugButtons::LevelUp, which
    // goes through GiveXp.
    PlayerProfile::LoadedProfile->PlayerLevel = level;
    PlayerProfile::SaveProfile();
}

void DebugProfile::GiveAllItems() {
    if (!PlayerProfile::LoadedProfile)
        return;
    PlayButtonPush();
    Inventory& inventory = PlayerProfile::LoadedProfile->PlayerInventory;
    // Items already owned are skipped, so pressing again gives no second copies. Consumables and
    // items with "fetch" in their id are left out.
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (item && item->ItemType != E_ITEM_TYPE::CONSUMABLE && !ContainsText(item->ID, "fetch") &&
            !inventory.OwnsItem(item->ID))
            inventory.GiveItem(item->ID, 1);
    PlayerProfile::SaveProfile();
}

void DebugProfile::GiveAllShips() {
    if (!PlayerProfile::LoadedProfile)
        return;
    PlayButtonPush();
    // Saved once after the loop, not after each ship.
    for (const Ref<Ship>& ship : Ship::AllShips())
        PlayerProfile::LoadedProfile->GiveShip(ship.Get());
    PlayerProfile::SaveProfile();
}

void DebugProfile::SetLevel01() {
    SetLevel(1);
}

void DebugProfile::SetLevel04() {
    SetLevel(4);
}

void DebugProfile::SetLevel05() {
    SetLevel(5);
}

void DebugProfile::SetLevel06() {
    SetLevel(6);
}

void DebugProfile::SetLevel10() {
    SetLevel(10);
}

void DebugProfile::SetLevel20() {
    SetLevel(20);
}

void DebugProfile::IncreaseLevel() {
    // The profile is tested here as well as in SetLevel, because its level is read before that
    // call. There is no upper limit.
    if (PlayerProfile::LoadedProfile)
        SetLevel(PlayerProfile::LoadedProfile->PlayerLevel + 1);
}

void DebugProfile::UnlockAllBiomes() {
    if (!PlayerProfile::LoadedProfile)
        return;
    PlayButtonPush();
    // Only the locales listed here are unlocked; a new one has to be added by hand.
    for (const E_WORLD_LOCALE locale : {E_WORLD_LOCALE::HUMAN, E_WORLD_LOCALE::DWARF, E_WORLD_LOCALE::ELF,
                                        E_WORLD_LOCALE::ORC, E_WORLD_LOCALE::VIKING})
        PlayerProfile::LoadedProfile->SetLocaleUnlockState(locale, true);
    PlayerProfile::SaveProfile();
}

void DebugProfile::ResetBosses() {
    if (!PlayerProfile::LoadedProfile)
        return;
    PlayerProfile::LoadedProfile->ResetBosses();
    PlayerProfile::SaveProfile();
}

void DebugProfile::RandomLoadout() {
    PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!profile)
        return;
    PlayButtonPush();
    // These come before the choice, so that the ship and the items picked below are already in the
    // profile. Each of them saves by itself, so the unlocks remain even if no ship fits and the
    // method returns early.
    UnlockAllBiomes();
    GiveAllItems();
    GiveAllShips();
    std::vector<Ref<Ship>> ships = Ship::AllShips();
    // Works on a local list, so the removal doesn't touch the game's own list of ships.
    std::erase_if(ships, [](const Ref<Ship>& ship) { return ship->ShipLevel != LoadoutShipLevel; });
    if (ships.empty())
        return;
    const Ref<Ship> ship = GetRandom(ships);
    profile->ChangeShip(ship.Get());
    // The cast relies on the numbers from ORC to VIKING all being locales. The choice goes into
    // the start data for a spawn and isn't part of the saved profile's slots.
    GameManager::SpawnStartData.SetLocaleSpawn(
        static_cast<E_WORLD_LOCALE>(Random.Int(ToInt(E_WORLD_LOCALE::ORC), ToInt(E_WORLD_LOCALE::VIKING) + 1)));
    // One queue for each slot type, so passive items can't land in active slots or the other way
    // round.
    const auto passive = LoadoutQueue(E_SLOT_TYPE::PASSIVE, &IsBossItem);
    const auto active = LoadoutQueue(E_SLOT_TYPE::ACTIVE, &IsBossItem);
    FillSlots(*profile, ship->ID, E_SLOT_TYPE::PASSIVE, passive);
    FillSlots(*profile, ship->ID, E_SLOT_TYPE::ACTIVE, active);
    // The earlier saves came before the ship change and the slots, so this one is needed to keep
    // them.
    PlayerProfile::SaveProfile();
}

} // namespace skerrow
