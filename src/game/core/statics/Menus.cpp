/*
 * Answers questions for the menus about touches, gamepads, interface roots, focus and which items
 * fit which slots. The overloads for empty slot sprites form a chain, from item id to item type to
 * slot type to name.
 */
#include "game/core/statics/Menus.h"

#include "engine/base/Lists.h"
#include "engine/input/Input.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/interaction/Navigable.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow::BrinkoStatics {

Touch GetFirstTouch() {
    const std::span<const Touch> touches = Input::Touches();
    const auto began = std::ranges::find(touches, TouchPhase::Began, &Touch::Phase);
    return began != touches.end() ? *began : Touch();
}

bool IsControllerConnected() {
    // Some fingerprint readers pass themselves off as a gamepad.
    const std::vector<std::string> names = Input::GamepadNames();
    // The name matters only when a single device is listed; with two or more the answer is yes.
    return names.size() == 1 ? !ToLowerContains(names.front(), "uinput-fpc") : !names.empty();
}

Ref<SceneObject> GetTopMostRoot() {
    const WidgetRoot* top = WidgetRoot::Top();
    return top ? &top->Self() : nullptr;
}

bool IsObjectUnderTopRoot(const SceneObject* obj) {
    // Testing Top first keeps two nulls from comparing equal when no root is open.
    return obj && WidgetRoot::Top() && WidgetRoot::Of(*obj) == WidgetRoot::Top();
}

void EnableMenuNavigation(const SceneObject* go) {
    if (!go)
        return;
    if (const Ref<Navigable> target = TryGetComponentInChildOrParent<Navigable>(go))
        UiInput::SetHovered(&target->Self());
}

bool CanTryEquipItem(std::string_view itemID) {
    // Before a profile is loaded the answer is no. Three owned and three equipped leave 0, so that
    // is a no as well.
    return ShipItem::GetItemById(itemID) && PlayerProfile::LoadedProfile &&
           PlayerProfile::LoadedProfile->PlayerInventory.GetTotalMinusEquippedItemCount(itemID) > 0;
}

std::string GetEmptyItemSpriteName(E_SLOT_TYPE slotType) {
    switch (slotType) {
    case E_SLOT_TYPE::ACTIVE: return "Item_Slot_Active";
    case E_SLOT_TYPE::PASSIVE: return "Item_Slot_Passive";
    case E_SLOT_TYPE::SUMMON: return "Item_Slot_Diamond";
    default: return {};
    }
}

std::string GetEmptyItemSpriteName(E_ITEM_TYPE itemType) {
    // Types other than ACTIVE_ITEM, consumables included, share the passive sprite.
    return GetEmptyItemSpriteName(itemType == E_ITEM_TYPE::ACTIVE_ITEM ? E_SLOT_TYPE::ACTIVE : E_SLOT_TYPE::PASSIVE);
}

std::string GetEmptyItemSpriteName(std::string_view itemId) {
    const Ref<ShipItem> item = ShipItem::GetItemById(itemId);
    // An unknown id counts as a consumable and so ends at Item_Slot_Passive.
    return GetEmptyItemSpriteName(item ? item->ItemType : E_ITEM_TYPE::CONSUMABLE);
}

bool DoItemTypesMatch(E_ITEM_TYPE baseType, E_ITEM_TYPE incoming) {
    // The order of arguments matters: a CONSUMABLE base accepts PASSIVE_ITEM, but a PASSIVE_ITEM
    // base refuses CONSUMABLE.
    if (baseType == E_ITEM_TYPE::ACTIVE_ITEM)
        return incoming == E_ITEM_TYPE::ACTIVE_ITEM;
    return incoming == E_ITEM_TYPE::PASSIVE_ITEM || incoming == E_ITEM_TYPE::PASSIVE_WEAPON;
}

bool DoTypesMatch(const TypeInfo* first, const TypeInfo* second) {
    // A null type matches nothing, not even another null.
    return first && second && (first->IsA(*second) || second->IsA(*first));
}

} // namespace skerrow::BrinkoStatics
