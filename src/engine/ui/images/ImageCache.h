#pragma once

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace skerrow {

class SpriteArt;

/// A part of a texture.
struct ImageRegion {
    const Texture* Page = nullptr;
    Vec2 BottomLeft{0, 1};
    Vec2 TopRight{1, 0};
};

/// Packs sprites and glyphs, drawn at the sizes the screen needs, into a few shared textures, so that a whole screen
/// is usually one draw call. Each page is a large texture kept only on the graphics device, and the cache holds only
/// one page more than the busiest frame has needed: when another is wanted, the page that has gone unused longest is
/// cleared for it.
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

    /// The entry, counted as used in this frame.
    const Entry* Find(Key key);
    const Entry& Add(Key key, const Image& image, Rect extent);
    ImageRegion RegionOf(const SpriteArt& art, float pixelsPerUnit);

    /// Call between frames. A region handed out holds until then; after it, its page may be cleared for other images
    /// unless the region is found again.
    void NextFrame();

    std::size_t PageCount() const { return Pages.size(); }

private:
    struct Page {
        TextureHandle Picture;
        std::uint64_t LastUsed = 0;
    };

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
    /// Opens a page for new shelves once the open one is full: a new one while the allowance lasts, else the one
    /// unused longest, emptied.
    void FreshPage();
    void Use(const Texture* page);
    /// Forgets every image on a page, and its shelves.
    void Empty(const Texture* page);

    std::vector<Page> Pages;
    std::vector<Shelf> Shelves;
    /// New shelves go below the last one on this page.
    std::size_t OpenPage = 0;
    int OpenPageFilled = 0;
    std::uint64_t Frame = 1;
    std::size_t MostPagesInAFrame = 0;
    std::unordered_map<Key, Entry, KeyHash> Entries;
};

} // namespace skerrow
