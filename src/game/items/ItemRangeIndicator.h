#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"

namespace skerrow {

/// The ring on the water that shows how far an item reaches. Its first child is the outer edge and its second the
/// inner one, each of radius 1.
class ItemRangeIndicator : public Component {
    REFLECTED(ItemRangeIndicator);

public:
    void SetRange(FloatRange range) { SetRange(Vec3(range.RangeStart), Vec3(range.RangeEnd)); }
    void SetRange(Vec3 minScale, Vec3 maxScale);

private:
    SceneObject& OutterRangeCircle() const { return Self().Child(0); }
    SceneObject& InnerRangeCircle() const { return Self().Child(1); }
};

} // namespace skerrow
