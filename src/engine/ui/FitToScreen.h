#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class WidgetRoot;

/// Shrinks the widget on its object, and all below it, just enough that its width stands within the screen's, with a
/// margin on each side; it is left at its own size wherever it fits. Windows laid out for a wide screen keep their
/// inner layout whole in a narrow one. A swell of the same object's PopIn is kept on top of the fit. The fit is made as
/// the object comes on show and again whenever the window changes shape.
class FitToScreen : public Component {
    REFLECTED(FitToScreen);

public:
    /// Room left between the widget's sides and the screen's edges, in interface units.
    float Margin = 40;

    /// The scale at which the widget fits, 1 where it needs none.
    float Fit() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    void Watch();
    void Unwatch();
    void Apply();

    Ref<WidgetRoot> Watched;
};

} // namespace skerrow
