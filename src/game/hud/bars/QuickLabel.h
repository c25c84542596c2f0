#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class IDamageable;
class UIBrinkoLabel;

/// One floating label on its way.
struct QuickLabel {
    /// Followed while it lives; may be empty.
    Ref<IDamageable> Parent;
    /// Where the label hangs without a living parent.
    Vec3 WorldPos{0};
    Ref<UIBrinkoLabel> LabelObj;
    float Lifetime = 0;
    /// The seconds that are left.
    float CurrentLifeTime = 0;
    /// Set as it is thrown, so that labels thrown together at one place stand apart, each readable.
    Vec3 Spread{0};
    /// A younger label has come over it while popping. It keeps the shade of its age's end from then on, so that the
    /// fresh one reads apart from it at once.
    bool Overtaken = false;

    Vec3 Anchor() const;
    /// Poses the label for its age, over that point of its container.
    void Show(Vec3 projectedAnchor) const;
    /// Whether a label this young is still popping, and whether it now covers the other.
    bool Pops() const;
    bool Covers(const QuickLabel& other) const;
};

} // namespace skerrow
