/*
 * Changes the loaded profile and the ship in play: health, currency, items, ships, level and
 * locales. The random weapon commands build a Draw and pass it to FillSlots, which walks the HUD's
 * item slots and lets FillSlot choose, own and place one item for each. The level commands share
 * ChangeLevel. Currency, goods, whole collections, levels and locales are saved at once with
 * SaveProfile, while the random weapons, the dabloons and RandomizeLoadout make no such call here.
 */
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/items/Item_Fetch.h"
#include "game/items/ShipItem.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

#include <fmt/format.h>

namespace skerrow {
namespace {

constexpr int CurrencyGift = 5000;
constexpr int GoodsGift = 5000;
constexpr int DabloonGift = 5000;
// How many of a drawn weapon the captain gets when he owns none of it.
constexpr int WeaponsGiven = 10;
/// Items that the last fight cannot use.
constexpr std::string_view KeptFromFinalBoss[] = {"wrecking_ball", "wrecking_flail", "barge_tower"};

/// Which rarities a draw takes, and whether it keeps out the cargo of fetch missions.
struct Draw {
    E_ITEM_RARITY Rarity;
    bool OrHigher;
    bool KeepsOutFetchItems;
};

// The orHigher argument is used in place of draw.OrHigher, because Redraw widens the search
// without changing the draw.
bool Fits(const ShipItem& item, E_SLOT_TYPE slot, const Draw& draw, bool orHigher) {
    if (item.ItemType == E_ITEM_TYPE::CONSUMABLE || item.SlotType() != slot)
        return false;
    if (draw.KeepsOutFetchItems && As<const Item_Fetch>(&item))
        return false;
    // An UNCOMMON draw takes only uncommon items when exact, and rare and legendary ones too when
    // orHigher is set. This relies on the rarities being declared from lowest to highest.
    return orHigher ? item.ItemRarity >= draw.Rarity : item.ItemRarity == draw.Rarity;
}

std::vector<Ref<ShipItem>> Candidates(E_SLOT_TYPE slot, const Draw& draw, bool orHigher) {
    std::vector<Ref<ShipItem>> found;
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (item && Fits(*item, slot, draw, orHigher))
            found.push_back(item);
    return found;
}

/// Its asset's name and its kind, as in "Trident (Item_Trident)".
bool IsTrident(const ShipItem& item) {
    return ContainsText(ToLower(fmt::format("{} ({})", item.AssetName(), item.ClassName())), "trident");
}

// Applies only while the loaded story mission is the final one. The ID is lowered and searched for
// each part, so "Heavy_Wrecking_Ball" would match "wrecking_ball".
bool IsKeptFromFinalBoss(const ShipItem& item) {
    const MissionManager* missions = MissionManager::Instance.Get();
    const Ref<StoryMission> story = missions ? missions->GetLoadedStoryMission() : nullptr;
    if (!story || story->ID != StoryMission::FinalMissionId)
        return false;
    const std::string id = ToLower(item.ID);
    return std::ranges::any_of(KeptFromFinalBoss, [&](std::string_view part) { return ContainsText(id, part); });
}

/// A different item from the one the slot holds, or none when only that one fits.
Ref<ShipItem> Redraw(const ShipItem& held, E_SLOT_TYPE slot, const Draw& draw) {
    // Looks at the rarity or above even for an exact draw. If the slot holds the only COMMON
    // weapon that fits it, an UNCOMMON one can take its place.
    std::vector<Ref<ShipItem>> others = Candidates(slot, draw, true);
    std::erase_if(others, [&](const Ref<ShipItem>& item) { return item->ID == held.ID; });
    return others.empty() ? nullptr : GetRandom(others);
}

void FillSlot(UIBrinkoDragDropItem& slot, Inventory& inventory, const Draw& draw) {
    const E_SLOT_TYPE type = slot.Slot.Type;
    const std::vector<Ref<ShipItem>> candidates = Candidates(type, draw, draw.OrHigher);
    // A trident already in the slot is never replaced. An empty slot has no item to test and is
    // filled like the others.
    if (candidates.empty() || (slot.Item && IsTrident(*slot.Item)))
        return;
    Ref<ShipItem> drawn = GetRandom(candidates);
    if (slot.Item && slot.Item->ID == drawn->ID)
        drawn = Redraw(*slot.Item, type, draw);
    // A draw that the last fight cannot use is dropped without another try, and the slot keeps
    // what it had.
    if (!drawn || IsKeptFromFinalBoss(*drawn))
        return;
    // The item is given before it is placed, so the slot never names something the captain does
    // not own. An owned item gets no more copies, so repeated draws do not pile up.
    if (!inventory.OwnsItem(drawn->ID))
        inventory.GiveItem(drawn->ID, WeaponsGiven);
    slot.SetItem(drawn->ID);
}

void FillSlots(const Draw& draw) {
    Inventory* inventory = PlayerProfile::LoadedInventory();
    const InGameHUD* hud = InGameHUD::Instance.Get();
    if (!inventory || !hud)
        return;
    for (const Ref<UIBrinkoDragDropItem>& slot : hud->ItemSlots())
        if (slot)
            FillSlot(*slot, *inventory, draw);
}

/// The new ship's slot bars are built as she spawns; the weapons go on them a frame later, once she sails.
Routine FillSlotsOfNewShip() {
    co_await NextFrame();
    PlayerProfileCheats::GiveRandomWeaponsOfRarityOrHigher(E_ITEM_RARITY::RARE);
}

} // namespace

bool PlayerProfileCheats::IsValid() {
    return PlayerProfile::LoadedProfile != nullptr;
}

void PlayerProfileCheats::GiveRandomWeaponsOfRarity(E_ITEM_RARITY rarity) {
    // Only exact draws keep out fetch cargo; the draw of a rarity and above lets it through.
    FillSlots({.Rarity = rarity, .OrHigher = false, .KeepsOutFetchItems = true});
}

void PlayerProfileCheats::GiveRandomWeaponsOfRarityOrHigher(E_ITEM_RARITY rarity) {
    FillSlots({.Rarity = rarity, .OrHigher = true, .KeepsOutFetchItems = false});
}

void PlayerProfileCheats::ChangeLevel(int level) {
    if (!IsValid())
        return;
    // The level is set before the ship is sunk, so whatever runs on her death finds the new one.
    // The save comes last and takes in both. With no ship alive only the profile changes.
    PlayerProfile::LoadedProfile->PlayerLevel = level;
    if (GameManager::IsPlayerAlive())
        GameManager::GetPlayer()->Kill();
    PlayerProfile::SaveProfile();
}

void PlayerProfileCheats::FullHeal() {
    // Gives the full maximum rather than the missing part, so a ship at 30 of 100 is given 100,
    // not 70.
    if (const Ref<Ship> ship = GameManager::Instance() ? GameManager::GetPlayer() : nullptr)
        ship->GiveHealth(ship->MaxHealth());
}

void PlayerProfileCheats::GiveGoldGems() {
    if (!IsValid())
        return;
    PlayerProfile::LoadedProfile->PlayerInventory.GiveWholeCurrency({.Gold = CurrencyGift,
                                                                     .Emerald = CurrencyGift,
                                                                     .Sapphire = CurrencyGift,
                                                                     .Ruby = CurrencyGift,
                                                                     .Diamond = CurrencyGift});
    PlayerProfile::SaveProfile();
}

void PlayerProfileCheats::GiveGoods() {
    if (!IsValid())
        return;
    PlayerProfile::LoadedProfile->PlayerInventory.GiveGoods(GoodsGift);
    PlayerProfile::SaveProfile();
}

void PlayerProfileCheats::GiveDabloons() {
    if (IsValid())
        PlayerProfile::LoadedProfile->GiveDabloons(DabloonGift);
}

void PlayerProfileCheats::GiveUncollectedDabloons() {
    if (IsValid())
        PlayerProfile::LoadedProfile->GiveUncollectedDabloons(DabloonGift);
}

void PlayerProfileCheats::GiveCommonWeapons() {
    GiveRandomWeaponsOfRarity(E_ITEM_RARITY::COMMON);
}

void PlayerProfileCheats::GiveUncommonWeapons() {
    GiveRandomWeaponsOfRarity(E_ITEM_RARITY::UNCOMMON);
}

void PlayerProfileCheats::GiveRareWeapons() {
    GiveRandomWeaponsOfRarity(E_ITEM_RARITY::RARE);
}

void PlayerProfileCheats::GiveLegendaryWeapons() {
    GiveRandomWeaponsOfRarity(E_ITEM_RARITY::LEGENDARY);
}

void PlayerProfileCheats::RandomizeLoadout() {
    PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!profile)
        return;
    // Every ship is given first, so that the one drawn below is already owned.
    for (const Ref<Ship>& ship : Ship::AllShips())
        profile->GiveShip(ship.Get());
    const Ref<Ship> current = Ship::GetPlayerShip(profile->NextShipID);
    std::vector<Ref<Ship>> others = Ship::AllShips();
    // The ship named by NextShipID is left out, so the draw always brings a change. If that ID
    // finds no ship, all of them stay in the draw.
    std::erase_if(others, [&](const Ref<Ship>& ship) { return current && ship->ID == current->ID; });
    if (others.empty())
        return;
    // The profile must name the new ship before ChangeShips brings her in, and the slots are
    // filled only after that. Without a game manager the profile's choice is changed and no
    // weapons are drawn.
    profile->ChangeShip(GetRandom(others).Get());
    if (const Ref<GameManager> game = GameManager::Instance()) {
        GameManager::ChangeShips();
        game->StartRoutine(FillSlotsOfNewShip());
    }
}

void PlayerProfileCheats::GiveCommonOrHigherRandomWeapons() {
    GiveRandomWeaponsOfRarityOrHigher(E_ITEM_RARITY::COMMON);
}

void PlayerProfileCheats::GiveUncommonOrHigherRandomWeapons() {
    GiveRandomWeaponsOfRarityOrHigher(E_ITEM_RARITY::UNCOMMON);
}

void PlayerProfileCheats::GiveRareOrHigherRandomWeapons() {
    GiveRandomWeaponsOfRarityOrHigher(E_ITEM_RARITY::RARE);
}

void PlayerProfileCheats::GiveLegendaryOrHigherRandomWeapons() {
    GiveRandomWeaponsOfRarityOrHigher(E_ITEM_RARITY::LEGENDARY);
}

void PlayerProfileCheats::GiveAllWeapons() {
    if (!IsValid())
        return;
    Inventory& inventory = PlayerProfile::LoadedProfile->PlayerInventory;
    // Fetch cargo is told by its ID here, while the random draws tell it by its class. Each call
    // adds one more of every item, owned or not.
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (item && item->ItemType != E_ITEM_TYPE::CONSUMABLE && !ContainsText(ToLower(item->ID), "fetch"))
            inventory.GiveItem(item->ID, 1);
    PlayerProfile::SaveProfile();
}

void PlayerProfileCheats::GiveAllShips() {
    if (!IsValid())
        return;
    for (const Ref<Ship>& ship : Ship::AllShips())
        PlayerProfile::LoadedProfile->GiveShip(ship.Get());
    PlayerProfile::SaveProfile();
}

void PlayerProfileCheats::SetLevel1() {
    ChangeLevel(1);
}

void PlayerProfileCheats::SetLevel2() {
    ChangeLevel(2);
}

void PlayerProfileCheats::SetLevel3() {
    ChangeLevel(3);
}

void PlayerProfileCheats::SetLevel4() {
    ChangeLevel(4);
}

void PlayerProfileCheats::SetLevel5() {
    ChangeLevel(5);
}

void PlayerProfileCheats::SetLevel6() {
    ChangeLevel(6);
}

void PlayerProfileCheats::SetLevel7() {
    ChangeLevel(7);
}

void PlayerProfileCheats::SetLevel8() {
    ChangeLevel(8);
}

void PlayerProfileCheats::SetLevel9() {
    ChangeLevel(9);
}

void PlayerProfileCheats::SetLevel10() {
    ChangeLevel(10);
}

void PlayerProfileCheats::SetLevel20() {
    ChangeLevel(20);
}

void PlayerProfileCheats::SetLevel30() {
    ChangeLevel(30);
}

void PlayerProfileCheats::UnlockAllLocales() {
    if (!IsValid())
        return;
    // The locales are listed by hand, so a new one must be added here to be unlocked with the
    // rest.
    for (const E_WORLD_LOCALE locale : {E_WORLD_LOCALE::ELF, E_WORLD_LOCALE::DWARF, E_WORLD_LOCALE::HUMAN,
                                        E_WORLD_LOCALE::VIKING, E_WORLD_LOCALE::ORC})
        PlayerProfile::LoadedProfile->SetLocaleUnlockState(locale, true);
    PlayerProfile::SaveProfile();
}

} // namespace skerrow
