#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Component.h"
#include "game/items/ItemEnums.h"
#include "game/ship/SlotType.h"

namespace skerrow::BrinkoStatics {

/// The first touch that began in this frame; a cancelled one when there is none.
Touch GetFirstTouch();
bool IsControllerConnected();

/// The object of the newest interface root.
Ref<SceneObject> GetTopMostRoot();
bool IsObjectUnderTopRoot(const SceneObject* obj);
/// Gives the focus to the first navigable on or below the object, or else above it.
void EnableMenuNavigation(const SceneObject* go);

/// Whether the player owns one that is not yet on the ship.
bool CanTryEquipItem(std::string_view itemID);
std::string GetEmptyItemSpriteName(E_SLOT_TYPE slotType);
std::string GetEmptyItemSpriteName(E_ITEM_TYPE itemType);
std::string GetEmptyItemSpriteName(std::string_view itemId);
/// Whether the incoming type goes in the same kind of slot as the base.
bool DoItemTypesMatch(E_ITEM_TYPE baseType, E_ITEM_TYPE incoming);
/// Whether they are one class, or one derives from the other.
bool DoTypesMatch(const TypeInfo* first, const TypeInfo* second);

/// Opens a copy of the template of this name in UI/Screens. Empty, with an error, when there is none.
template <class T>
Ref<T> GetMenu(std::string_view name) {
    if (const T* menu = Resources::Load<T>(fmt::format("UI/Screens/{}", name)))
        return SpawnCopy(*menu);
    Log::Error("Couldn't find menu with name: {}", name);
    return nullptr;
}

/// Opens the named menu and keeps it in `open`, unless the one kept there is still up: one that closes this frame no
/// longer counts. Empty when nothing new opened.
template <class T>
Ref<T> OpenMenuOnce(Ref<T>& open, std::string_view name) {
    if (open && !open->Self().IsDoomed())
        return nullptr;
    const Ref<T> menu = GetMenu<T>(name);
    if (menu)
        open = menu;
    return menu;
}

} // namespace skerrow::BrinkoStatics
