#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The screen templates that differ between phones and tablets.
struct DeviceMenus {
    RECORD(DeviceMenus);

    std::vector<Ref<SceneObject>> PhoneMenus;
    std::vector<Ref<SceneObject>> TabletMenus;

    static bool GetIsTablet();
    /// Makes this device's screens under the parent, in order, and leaves them inactive.
    std::vector<Ref<SceneObject>> SpawnMenus(SceneObject& parent) const;
};

} // namespace skerrow
