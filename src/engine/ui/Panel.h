#pragma once

#include "engine/ui/Widget.h"

namespace skerrow {

ENUM(PanelClip, None, Box, Round);

/// A layer of the interface. Its depth outranks that of any widget, and it can clip what lies below it.
/// A panel given neither size nor anchors keeps the size of the widget above it.
class Panel : public Widget {
    REFLECTED(Panel);

public:
    PanelClip Clip = PanelClip::None;

    /// Whether this panel's own clipping hides the point.
    bool Clips(Vec3 worldPoint) const;
    /// Confines what is painted on the canvas to this panel's clipping.
    void Limit(Canvas& canvas) const;

protected:
    void Measure() override;

private:
    std::optional<bool> FollowsParent;
};

} // namespace skerrow
