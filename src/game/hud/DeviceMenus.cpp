/*
 * Picks the list of screen templates that fits the device and copies each one under a parent,
 * switched off.
 */
#include "game/hud/DeviceMenus.h"

#include "engine/scene/Reflect.h"
#include "game/core/statics/Device.h"

namespace skerrow {

REFLECT_RECORD(DeviceMenus, FIELDS(PhoneMenus, TabletMenus));

bool DeviceMenus::GetIsTablet() {
    return BrinkoStatics::IsTablet();
}

std::vector<Ref<SceneObject>> DeviceMenus::SpawnMenus(SceneObject& parent) const {
    std::vector<Ref<SceneObject>> menus;
    // Every entry is dereferenced unchecked, so neither list may hold an unset one.
    for (const Ref<SceneObject>& original : GetIsTablet() ? TabletMenus : PhoneMenus) {
        SceneObject& menu = SpawnCopy(*original, parent.Position(), parent.Rotation(), &parent);
        menu.SetActive(false);
        menus.push_back(menu);
    }
    return menus;
}

} // namespace skerrow
