#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace skerrow {

ENUM(E_MAP_SHOW_TYPE, NEVER, ACTIVE, DISTANCE, ALWAYS);

/// Keeps its object on the map.
// PENDING: the marker.
class UpdateMapPosition_BigMap : public Component {
    REFLECTED(UpdateMapPosition_BigMap);

public:
    void SetShowType(E_MAP_SHOW_TYPE, bool /*immediate*/) {}
    void RemoveFromMap() {}
};

/// Keeps its object on the minimap.
// PENDING: the marker.
class UpdateMapPosition_Minimap : public Component {
    REFLECTED(UpdateMapPosition_Minimap);

public:
    bool ShowWhenEnabled = true;

    void RemoveFromMinimap() {}
};

} // namespace skerrow
