#pragma once

#include "engine/render/CameraPass.h"

#include <optional>

namespace skerrow {

class Drawable;

/// A rectangle across the view, upright in the world's x and y at depth Z, outside which a drawable shows nothing.
struct ClipArea {
    Rect Area;
    float Z = 0;
};

/// The areas that confine some drawables on the screen, such as the models of cards in a scrolling list. The interface
/// sets them anew at every layout for what lies below its clipping panels.
class ClipAreas {
public:
    static void Clear();
    static void Set(const Drawable& drawable, const ClipArea& area);
    static const ClipArea* Of(const Drawable& drawable);

    /// The pixels of the view that the area covers, which may be none; nothing when a corner lies behind the eye.
    static std::optional<PixelBox> OnScreen(const ClipArea& area, const View& view);

    /// Confines the meshes that a drawable added to the pass after the given counts of opaque and translucent draws.
    static void Confine(const Drawable& drawable, CameraPass& pass, std::size_t opaqueBefore,
                        std::size_t translucentBefore);
};

} // namespace skerrow
