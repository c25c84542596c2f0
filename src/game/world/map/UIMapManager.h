#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/world/map/MapMode.h"

namespace skerrow {

// PENDING: the map screen.
class UIMapManager : public Component {
    REFLECTED(UIMapManager);

public:
    static inline Ref<UIMapManager> Instance;

    void AddSpriteToMap(ObjectId /*id*/, std::string_view /*spriteName*/, Vec3 /*worldPos*/, int /*size*/) {}
    void RemoveSpriteFromMap(ObjectId /*id*/) {}
    static inline Event<> OnFullscreenMapOpened;
    bool IsMapOpen() const { return false; }
    void OpenFullscreenMap(E_MAP_MODE) {}
    void CloseFullscreenMap() {}
};

} // namespace skerrow
