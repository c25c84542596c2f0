/*
 * Sizes the ring's two circles, the minimum scale going to the inner and the maximum to the outer.
 */
#include "game/items/ItemRangeIndicator.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(ItemRangeIndicator, Component);

void ItemRangeIndicator::SetRange(Vec3 minScale, Vec3 maxScale) {
    InnerRangeCircle().SetLocalScale(minScale);
    OutterRangeCircle().SetLocalScale(maxScale);
}

} // namespace skerrow
