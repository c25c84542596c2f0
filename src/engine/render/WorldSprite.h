#pragma once

#include "engine/render/Drawable.h"

#include <string>

namespace skerrow {

/// A flat picture in its object's xy plane: a marker, a ring on the water, a glow.
class WorldSprite : public Drawable {
    REFLECTED(WorldSprite);

public:
    /// A path under content/sprites without ".svg". Without one it shows the material's texture, or else a soft disc.
    std::string Picture;
    Vec2 Size{1, 1};
    Color SpriteColor;
    bool FaceCamera = false;
    /// Shows through meshes.
    bool OnTop = false;

    Bounds WorldBounds() const override;
    void Submit(CameraPass& pass) const override;
};

} // namespace skerrow
