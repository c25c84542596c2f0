#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

// PENDING: the map.
class BrinkoMapManager : public Component {
    REFLECTED(BrinkoMapManager);

public:
    static constexpr int PLAYER_ICON_SIZE = 160;
    static inline Event<> OnMapToggled;
    void SetCameraActive(bool) {}
    void SetCameraPosition(Vec3) {}

    void SpawnMapPrefab(Vec3 /*position*/) {}
    static constexpr int ISLAND_ICON_SIZE = 415;
    static constexpr int SHOP_ICON_SIZE = 160;
};

} // namespace skerrow
