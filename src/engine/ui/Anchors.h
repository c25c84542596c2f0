#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <optional>
#include <string_view>

namespace skerrow {

class DataNode;

/// The point of a widget's rectangle that sits at its object's position.
ENUM(WidgetPivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The pivot as fractions of the rectangle: (0, 0) is the bottom left, (1, 1) the top right.
Vec2 PivotFraction(WidgetPivot pivot);

/// A place along one axis of a target: a fraction of its length from the left or bottom, plus an offset in units.
struct AnchorPoint {
    float Fraction = 0;
    float Offset = 0;
};

/// How a widget follows its target along one axis. With both ends tied it stretches; otherwise it keeps its length.
struct AxisAnchors {
    std::optional<AnchorPoint> Low;
    std::optional<AnchorPoint> High;
    std::optional<AnchorPoint> Middle;

    struct Span {
        float Start = 0;
        float Length = 0;
    };

    bool IsSet() const { return Low || High || Middle; }
    bool Stretches() const { return Low && High; }
    Span Resolve(Span target, float ownLength) const;
};

/// Ties a widget's edges to another rectangle. An axis with no anchors is left to the object's position.
struct Anchors {
    AxisAnchors X;
    AxisAnchors Y;

    /// Reads the one-line form, such as "fill 24 top 100" or "right 40 y 0" (see docs/widgets.md).
    static std::optional<Anchors> Parse(std::string_view text);
};

void ReadValue(const DataNode& node, Anchors& value);

} // namespace skerrow
