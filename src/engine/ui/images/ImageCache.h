#pragma once

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <unordered_map>

namespace skerrow {

class SpriteArt;

/// A part of a texture.
struct ImageRegion {
    const Texture* Page = nullptr;
    Vec2 BottomLeft{0, 1};
    Vec2 TopRight{1, 0};
};

/// Packs sprites and glyphs, drawn at the sizes the screen needs, into a few shared textures, so that a whole screen
/// is usually one draw call.
class ImageCache {
public:
    static constexpr int PageSide = 2048;

    struct Key {
        const void* Owner = nullptr;
        std::uint64_t Variant = 0;

        bool operator==(const Key&) const = default;
    };

    struct Entry {
        ImageRegion Region;
        /// What the image covers, in its owner's units.
        Rect Extent;
    };

    static ImageCache& Shared();

    /// Sizes are drawn in steps, so that an animated scale does not draw a new image every frame.
    static int StepAtLeast(float scale);
    static float ScaleOfStep(int step);

    const Entry* Find(Key key) const;
    const Entry& Add(Key key, const Image& image, Rect extent);
    ImageRegion RegionOf(const SpriteArt& art, float pixelsPerUnit);

    /// Starts afresh when old sizes have piled up. Call between frames: it ends every region handed out.
    void Trim();

private:
    struct Shelf {
        Texture* Page;
        int Y, Height, Used;
    };

    struct KeyHash {
        std::size_t operator()(Key key) const {
            return std::hash<const void*>{}(key.Owner) ^ key.Variant * 0x9E3779B9u;
        }
    };

    Shelf& ShelfFor(int width, int height);

    std::vector<TextureHandle> Pages;
    std::vector<Shelf> Shelves;
    int LastPageUsed = 0;
    std::optional<std::size_t> PageAllowance;
    std::unordered_map<Key, Entry, KeyHash> Entries;
};

} // namespace skerrow
