#pragma once

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace skerrow {

class DataNode;

/// The margins of a sprite that keep their size when it is stretched.
struct Borders {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool Horizontal() const { return Left + Right > 0; }
    bool Vertical() const { return Top + Bottom > 0; }
};

/// One SVG drawing. Its `width` and `height` give the native size, and `data-border` ("all" or "left top right
/// bottom") the borders. `data-soft="true"` marks a glow or shade, which gains nothing from more pixels.
class SpriteArt {
public:
    /// Logs an error and has no size when the file is not such a drawing.
    explicit SpriteArt(const std::filesystem::path& file);

    Vec2 Size() const { return NativeSize; }
    const Borders& GetBorders() const { return Margins; }
    bool IsSoft() const { return Soft; }

    /// Draws it with this many pixels to a unit.
    Image Rasterise(float scale) const;

private:
    std::string Source;
    Vec2 NativeSize{0};
    Borders Margins;
    bool Soft = false;
};

/// The drawings under content/sprites/<Name>/, each known by its file name without ".svg". Subfolders are only for
/// tidiness. Content refers to an atlas by its name.
struct SpriteAtlas {
    std::string Name = "ui";

    /// The drawing lives until the assets are forgotten.
    const SpriteArt* Find(std::string_view sprite) const;
    bool Has(std::string_view sprite) const { return Find(sprite) != nullptr; }
    std::vector<std::string> SpriteNames() const;

    explicit operator bool() const { return !Name.empty(); }
    bool operator==(const SpriteAtlas&) const = default;
};

/// Something a Picture can show: a drawing, which content names as "atlas/sprite", or a texture made at run time.
struct Artwork {
    Artwork(const SpriteArt* drawing = nullptr) : Drawing(drawing) {}
    Artwork(TextureHandle pixels) : Pixels(std::move(pixels)) {}

    const SpriteArt* Drawing = nullptr;
    TextureHandle Pixels;

    explicit operator bool() const { return Drawing || Pixels; }
    bool operator==(const Artwork&) const = default;
};

void ReadValue(const DataNode& node, SpriteAtlas& value);
void ReadValue(const DataNode& node, Artwork& value);

} // namespace skerrow
