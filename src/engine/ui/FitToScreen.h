#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

#include <optional>

namespace skerrow {

class Widget;
class WidgetRoot;

/// How a widget is brought within the screen's width: scaled whole, or made narrower at its own scale.
ENUM(ScreenFit, Scale, Narrow);

/// Shrinks the widget on its object, and all below it, just enough that its width stands within the screen's, with a
/// margin on each side; it is left at its own size wherever it fits. Windows laid out for a wide screen keep their
/// inner layout whole in a narrow one. A swell of the same object's PopIn is kept on top of the fit. The fit is made as
/// the object comes on show and again whenever the window changes shape. A widget with no width of its own that
/// arranges its children, such as a row of cards that a menu fills, is as wide as their block, and is fitted again
/// whenever that changes.
class FitToScreen : public Component {
    REFLECTED(FitToScreen);

public:
    /// Room left between the widget's sides and the screen's edges, in interface units.
    float Margin = 40;
    /// Narrow suits a window whose contents stretch with it, or fit themselves: its texts keep their size.
    ScreenFit Way = ScreenFit::Scale;

    /// The scale at which the widget fits, 1 where it needs none or is made narrower instead.
    float Fit() const;
    /// Gives the widget a new width of its own, which a narrow screen still narrows: widgets that the game sizes as it
    /// goes are sized through this.
    static void SetWidth(Widget& widget, float width);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnLateUpdate() override;

private:
    void Watch();
    void Unwatch();
    void Apply();
    /// The width within the margins, if the widget lies under a root.
    std::optional<float> Room() const;
    /// The widget's own width, or the block of its arranged children when it has none.
    float Width() const;

    Ref<WidgetRoot> Watched;
    /// The widget's own width, which a narrowed one comes back to on a wider screen.
    std::optional<float> OwnWidth;
    /// The block's width when the fit was last made, for a widget that has none of its own.
    float FittedWidth = 0;
};

} // namespace skerrow
