#include "devtools/playtest/pilot/Pilot.h"

#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/scene/Scene.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/PlayerLevel.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/hud/cards/UIBrinkoDragDropKinds.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/world/volumes/ShopAccessVolume.h"

#include <fmt/format.h>

// The pilot's errand to a harbour: it sails to the nearest once the purse holds the price of an item, buys the
// cheapest it can pay for through the shop's own buttons, and drags it from the hold onto the ship.
namespace skerrow::playtest {
namespace {

/// A call at a harbour that has not bought and fitted an item by then is given up, and tried again after a while.
constexpr long LongestShopping = 60 * FramesPerSecond;
constexpr long ShopAgainAfter = 60 * FramesPerSecond;
/// After the price is paid, the purchase takes a moment to reach the hold.
constexpr long PurchaseTakes = 5 * FramesPerSecond;
constexpr int MostDrags = 3;

/// How many of the item the captain's next ship carries.
int FittedCopies(const ShipItem& item) {
    const PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    return static_cast<int>(
        std::ranges::count_if(profile.GetItems(profile.NextShipID, item.SlotType()),
                              [&](const Ref<ShipItem>& fitted) { return fitted && fitted->ID == item.ID; }));
}

} // namespace

std::optional<int> Pilot::CheapestStockPrice() {
    const std::vector<E_ITEM_RARITY> rarities = BrinkoStatics::CalculateStandardRarities();
    std::optional<int> cheapest;
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (item->CanBeChestReward && item->ItemType != E_ITEM_TYPE::CONSUMABLE && item->Cost.HasOnlyGold() &&
            std::ranges::find(rarities, item->ItemRarity) != rarities.end())
            cheapest = std::min(cheapest.value_or(item->Cost.Gold), item->Cost.Gold);
    return cheapest;
}

bool Pilot::WantsToShop() const {
    if (Mood != Temper::Careful || SavesUp || HasBought || Frames < ShopAgainAt || !PlayerProfile::LoadedProfile)
        return false;
    const std::optional<int> price = CheapestStockPrice();
    return price && PlayerProfile::LoadedProfile->PlayerInventory.PlayerCurrency.Gold >= std::max(*price, NeededGold);
}

std::optional<Vec3> Pilot::Harbour(Vec3 place) {
    const Ref<GameManager> game = GameManager::Instance();
    if (game && game->CurrentShop && Frames >= HailAgainAt) {
        HailAgainAt = Frames + 3 * FramesPerSecond;
        Tap(Key::E);
    }
    std::vector<Vec3> moorings;
    for (const Ref<ShopAccessVolume>& shop : Scene::FindAll<ShopAccessVolume>(Inactive::Include))
        moorings.push_back(shop->TargetCircle ? shop->TargetCircle->Position() : shop->Self().Position());
    return NearestInWaters(moorings, place);
}

bool Pilot::OnErrand() {
    const Ref<GameManager> game = GameManager::Instance();
    const bool open = GameManager::GameIsPaused() && !FindThings(Word{"Harbour/Tabs"}).empty();
    if (open && ShoppingSince >= 0)
        return true;
    if (!open && ShoppingSince >= 0 && !HasEquipped)
        ShopAgainAt = Frames + ShopAgainAfter;
    if (!open)
        ShoppingSince = -1;
    // A harbour's menu that the pilot opened on the way, from the HUD, is left to the other looks.
    if (!open || !game || !game->CurrentShop || !WantsToShop())
        return false;
    ShoppingSince = Frames;
    Choice.clear();
    PaidAt = -1;
    Drags = 0;
    HoldOpened = false;
    return true;
}

bool Pilot::Shop() {
    if (!OnErrand())
        return false;
    // A page's tip is read, and put away by a click on its note.
    if (!FindThings(Word{"Screen_ToolTip_Services"}).empty() || !FindThings(Word{"@UIToolTipBasic"}).empty()) {
        TryClick(Word{"@UIToolTipBasic/Note"});
        return true;
    }
    if (HasEquipped || Frames - ShoppingSince > LongestShopping)
        return LeaveHarbour();
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    if (!HasBought && !Choice.empty() && profile.PlayerInventory.GetTotalItemCount(Choice) > OwnedBefore) {
        HasBought = true;
        Log.Bought = Seconds();
        Log.BoughtItem = Choice;
        fmt::print("pilot: bought {} {:.0f} s after the warm-up, with {} gold left\n", Choice,
                   Seconds() - Log.WarmupEnded.value_or(0), profile.PlayerInventory.PlayerCurrency.Gold);
    }
    if (HasBought)
        return EquipBought();
    if (PaidAt >= 0)
        return Frames - PaidAt < PurchaseTakes || LeaveHarbour();
    if (TryClick(FindLabels("Pay", Match::Whole))) {
        PaidAt = Frames;
        return true;
    }
    if (!Choice.empty() && TryClick(Word{"Pages/Inventory/Purchase"}))
        return true;
    if (ChooseItem())
        return true;
    // A stock that the purse cannot reach yet: the captain comes back richer.
    if (NeededGold > profile.PlayerInventory.PlayerCurrency.Gold)
        return LeaveHarbour();
    // Between pages, the next look finds the shop's.
    TryClick(Word{"Tabs/Items"});
    return true;
}

bool Pilot::ChooseItem() {
    const int gold = PlayerProfile::LoadedProfile->PlayerInventory.PlayerCurrency.Gold;
    Ref<UIBrinkoDragDropShopCard> cheapest;
    for (const Ref<UIBrinkoDragDropShopCard>& card : Scene::FindAll<UIBrinkoDragDropShopCard>())
        if (card->Item && card->Item->Cost.HasOnlyGold() &&
            (!cheapest || card->Item->Cost.Gold < cheapest->Item->Cost.Gold))
            cheapest = card;
    if (!cheapest)
        return false;
    if (cheapest->Item->Cost.Gold > gold) {
        NeededGold = cheapest->Item->Cost.Gold;
        return false;
    }
    SceneObject* const place[] = {&cheapest->Self()};
    if (!TryClick(place))
        return false;
    Choice = cheapest->Item->ID;
    OwnedBefore = PlayerProfile::LoadedProfile->PlayerInventory.GetTotalItemCount(Choice);
    FittedBefore = FittedCopies(*cheapest->Item);
    return true;
}

bool Pilot::EquipBought() {
    const Ref<ShipItem> item = ShipItem::GetItemById(Choice);
    if (!item || Drags >= MostDrags || !InGameHUD::Instance)
        return LeaveHarbour();
    if (FittedCopies(*item) > FittedBefore) {
        HasEquipped = true;
        fmt::print("pilot: fitted {} {:.0f} s after the warm-up\n", Choice, Seconds() - Log.WarmupEnded.value_or(0));
        return LeaveHarbour();
    }
    // The shop's own page shows the bought card too, but only the hold's cards can be dragged.
    if (!HoldOpened) {
        HoldOpened = TryClick(Word{"Tabs/Hold"});
        return true;
    }
    // The hold's card of the item goes onto an empty slot of its kind, or else onto one that holds another item.
    Ref<UIBrinkoDragDropCard> card;
    for (const Ref<UIBrinkoDragDropCard>& held : Scene::FindAll<UIBrinkoDragDropCard>())
        if (held->Item && held->Item->ID == Choice && !held->Self().Get<UIBrinkoDragDropShopCard>())
            card = held;
    Ref<UIBrinkoDragDropItem> slot;
    for (const Ref<UIBrinkoDragDropItem>& each : InGameHUD::Instance->ItemSlots())
        if (each && each->Self().IsActiveInScene() && each->Slot.IsMatchingSlot(&*item) &&
            (!each->Item || each->Item->ID != Choice) && (!slot || !each->Item))
            slot = each;
    if (!card || !slot) {
        TryClick(Word{"Tabs/Hold"});
        return true;
    }
    try {
        SceneObject* const held[] = {&card->Self()};
        const Vec2 from = ClickablePlace(held);
        const Vec2 to = ScreenPlace(slot->Self());
        ++Drags;
        Steer(0);
        Play.Drag(from, to);
    } catch (const Missing&) {
        // The card is not in reach yet.
    }
    return true;
}

bool Pilot::LeaveHarbour() {
    if (!TryClick(Word{"Harbour/Close"}))
        Play.Press(Key::Escape);
    return true;
}

} // namespace skerrow::playtest
