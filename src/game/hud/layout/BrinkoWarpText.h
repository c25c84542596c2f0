#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"
#include "engine/ui/Anchors.h"
#include "game/hud/CurveProperties.h"

namespace skerrow {

class Label;

/// Bends the label on its object along a curve. The bend lasts until the label is laid out again.
class BrinkoWarpText : public Component {
    REFLECTED(BrinkoWarpText);

public:
    /// Divides the heights by the parent's scale, which should be equal and not 0 in x and y.
    bool UseParentScale = true;
    CurveProperties CurveConfig;

    void SetText(std::string text);
    void SetText(std::string text, CurveProperties curve);
    void StartWarpText() { DoWarpText(); }
    Label& TextComponent() const;

protected:
    void OnCreate() override { ReadParentScale(); }
    void OnEnable() override { DoWarpText(); }
    void OnFirstFrame() override { DoWarpText(); }

private:
    void ReadParentScale();
    void DoWarpText();

    Vec3 ParentScale{1};
};

/// Bends the label on its object into an arch that grows with the number of letters.
class BrinkoWarpText_Advanced : public Component {
    REFLECTED(BrinkoWarpText_Advanced);

public:
    skerrow::Curve HeightCurve = skerrow::Curve::Smooth({{0, 0}, {0.5f, 0.5f}, {1, 0}});
    /// Height for each letter.
    float Curve = 1;
    /// A text of up to MinChar letters takes the MinAdjusted alignment, and is lifted by HeightOffset for each letter
    /// that it has fewer than MaxChar.
    int MinChar = 1;
    int MaxChar = 20;
    float HeightOffset = 0;
    WidgetPivot Default = WidgetPivot::Center;
    WidgetPivot MinAdjusted = WidgetPivot::Top;
    /// The arch's height in the last warp: `Curve` for each letter.
    float HeightScaleCurve = 0;

    void SetText(std::string text);
    void StartWarpText() { DoWarpText(); }
    Label& TextComponent() const;

protected:
    void OnEnable() override { DoWarpText(); }
    void OnFirstFrame() override { DoWarpText(); }

private:
    void DoWarpText();
};

} // namespace skerrow
