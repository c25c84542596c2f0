#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/images/Atlas.h"

namespace skerrow {

/// The way a partly filled image grows. The radial ones start at twelve o'clock.
ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise);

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
    Vec2 NativeSize() const;
    void UseNativeSize() { Size = NativeSize(); }

protected:
    void Measure() override;
    void Paint(Canvas& canvas) override;
    virtual Artwork Shown() const = 0;

private:
    Rect ImageRect(Vec2 nativeSize) const;

    bool Measured = false;
};

/// Shows a sprite of an atlas. One that has borders is stretched in nine slices.
class Sprite : public ImageWidget {
    REFLECTED(Sprite);

public:
    SpriteAtlas Atlas;
    /// The sprite's name in the atlas. Nothing is drawn while it is empty or unknown.
    std::string Image;

protected:
    Artwork Shown() const override { return Atlas.Find(Image); }
};

/// Shows artwork that is handed around by itself, such as a portrait or what a camera sees.
class Picture : public ImageWidget {
    REFLECTED(Picture);

public:
    Artwork Image;

protected:
    Artwork Shown() const override { return Image; }
};

} // namespace skerrow
