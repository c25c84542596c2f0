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

    Color ClearedIslandMapColor{0.886f, 0.271f, 0.271f};

    static void AddSpriteToMap(ObjectId /*id*/, std::string_view /*spriteName*/, Vec3 /*worldPos*/, int /*size*/,
                               std::optional<Color> = {}, float /*rotation*/ = 0, std::optional<Vec2> /*pivot*/ = {},
                               int /*renderOrder*/ = 0) {}
    static void AddSpriteToMinimap(ObjectId /*id*/, std::string_view /*spriteName*/, Vec3 /*worldPos*/, int /*size*/) {}
    static void RemoveSpriteFromMinimap(ObjectId /*id*/) {}
    static void RemoveSpriteFromMap(ObjectId /*id*/) {}
    static inline Event<> OnFullscreenMapOpened;
    bool IsMapOpen() const { return false; }
    void OpenFullscreenMap(E_MAP_MODE) {}
    void CloseFullscreenMap() {}
};

} // namespace skerrow
