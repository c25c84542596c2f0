#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/images/Atlas.h"

namespace skerrow {

struct ImageRegion;

/// The way a partly filled image grows. The radial ones start at twelve o'clock.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// What sprites and pictures share: they can be mirrored and partly shown.
class ImageWidget : public Widget {
    REFLECTED(ImageWidget);

public:
    /// The part shown, 0 to 1.
    float Fill = 1;
    FillDirection FillTowards = FillDirection::Right;
    bool FlipX = false;
    bool FlipY = false;
    /// Draws the image as large as fits the rectangle without stretching it.
    bool KeepAspect = false;
    /// Adds its light to what lies behind, as a glow does.
    bool Additive = false;

    /// The size the image was drawn at; zero when there is none. A widget given no size starts with it.
    virtual Vec2 NativeSize() const = 0;
    void UseNativeSize() { Size = NativeSize(); }

protected:
    void Measure() override;
    void PaintImage(Canvas& canvas, const ImageRegion& region, const Borders& borders) const;
    Rect ImageRect() const;

private:
    bool Measured = false;
};

/// Shows a sprite of an atlas. One that has borders is stretched in nine slices.
class Sprite : public ImageWidget {
    REFLECTED(Sprite);

public:
    SpriteAtlas Atlas;
    /// The sprite's name in the atlas. Nothing is drawn while it is empty or unknown.
    std::string Image;

    Vec2 NativeSize() const override;

protected:
    void Paint(Canvas& canvas) override;
};

/// Shows a whole texture, such as a camera's.
class Picture : public ImageWidget {
    REFLECTED(Picture);

public:
    TextureHandle Image;

    Vec2 NativeSize() const override;

protected:
    void Paint(Canvas& canvas) override;
};

} // namespace skerrow
