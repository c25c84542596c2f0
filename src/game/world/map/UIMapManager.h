#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

// PENDING: the map screen.
class UIMapManager : public Component {
    REFLECTED(UIMapManager);

public:
    static inline Ref<UIMapManager> Instance;

    void AddSpriteToMap(ObjectId /*id*/, std::string_view /*spriteName*/, Vec3 /*worldPos*/, int /*size*/) {}
    void RemoveSpriteFromMap(ObjectId /*id*/) {}
};

} // namespace skerrow
