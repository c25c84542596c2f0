/*
 * Takes the lent item out of the inventory first, whatever else is found, and then tries to refill
 * its slot through the HUD. It stops early when the item sat in no slot, no spare is left or there
 * is no HUD.
 */
#include "game/missions/kinds/MissionLoans.h"

#include "engine/base/Log.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/hud/slots/UIItemSlots.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

namespace skerrow {

void ReturnLentItem(const std::string& lentId, const std::string& previousId) {
    const Ref<Ship> player = GameManager::GetPlayer();
    const Ref<ShipItem> lent = ShipItem::GetItemById(lentId);
    // Looked up before the item is taken, because the refill needs the slot it sat in; a negative
    // index means no slot, or no ship.
    const int index = player ? player->FindSlotIndexByItem(lentId) : -1;
    Inventory& inventory = PlayerProfile::LoadedProfile->PlayerInventory;
    inventory.TakeItemForMission(lentId, 1);
    if (index < 0 || !lent)
        return;
    const int spare = inventory.GetTotalMinusEquippedItemCount(previousId);
    Log::Info("prevID {} prevIDX {} numLeftOver {}", previousId, index, spare);
    if (spare < 1 || previousId.empty() || !InGameHUD::Instance)
        return;
    for (const Ref<UIItemSlots>& bar : InGameHUD::Instance->Self().GetAllInChildren<UIItemSlots>(Inactive::Include))
        for (const Ref<UIBrinkoDragDropItem>& slot : bar->GetItemSlots())
            if (slot && slot->Slot.Type == lent->SlotType() && slot->ItemIndex == index) {
                slot->SetItem(previousId);
                return;
            }
}

} // namespace skerrow
