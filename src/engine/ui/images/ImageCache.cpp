#include "engine/ui/images/ImageCache.h"

#include "engine/base/Statics.h"
#include "engine/ui/images/Atlas.h"

#include <algorithm>
#include <cmath>

namespace skerrow {

namespace {

constexpr float StepsPerDoubling = 3;
constexpr std::size_t SparePages = 3;
/// Images are drawn a little larger than they are shown, since they seldom land on whole pixels.
constexpr float Oversampling = 1.25f;

ImageCache SharedCache = Resettable(SharedCache);

/// Repeats the edge pixels once all round, so that filtering never reads a neighbour.
Image WithApron(const Image& image) {
    Image padded(image.Width + 2, image.Height + 2);
    if (image.Pixels.empty())
        return padded;
    for (int y = 0; y < padded.Height; ++y)
        for (int x = 0; x < padded.Width; ++x)
            padded.At(x, y) = image.At(std::clamp(x - 1, 0, image.Width - 1), std::clamp(y - 1, 0, image.Height - 1));
    return padded;
}

} // namespace

ImageCache& ImageCache::Shared() {
    return SharedCache;
}

int ImageCache::StepAtLeast(float scale) {
    return static_cast<int>(std::ceil(std::log2(std::max(scale * Oversampling, 0.01f)) * StepsPerDoubling));
}

float ImageCache::ScaleOfStep(int step) {
    return std::exp2(step / StepsPerDoubling);
}

const ImageCache::Entry* ImageCache::Find(Key key) const {
    const auto found = Entries.find(key);
    return found == Entries.end() ? nullptr : &found->second;
}

const ImageCache::Entry& ImageCache::Add(Key key, const Image& image, Rect extent) {
    const Image padded = WithApron(image);
    Shelf& shelf = ShelfFor(padded.Width, padded.Height);
    shelf.Page->Paste(padded, shelf.Used, shelf.Y);
    const Vec2 topLeft(shelf.Used + 1, shelf.Y + 1);
    shelf.Used += padded.Width;

    const ImageRegion region{shelf.Page, (topLeft + Vec2(0, image.Height)) / float{PageSide},
                             (topLeft + Vec2(image.Width, 0)) / float{PageSide}};
    return Entries[key] = {region, extent};
}

ImageRegion ImageCache::RegionOf(const SpriteArt& art, float pixelsPerUnit) {
    constexpr float largestSide = 1024;
    const float largestScale = art.IsSoft() ? 1 : largestSide / std::max(art.Size().x, art.Size().y);
    const int step = StepAtLeast(std::min(pixelsPerUnit, largestScale));
    const Key key{&art, static_cast<std::uint64_t>(step)};
    if (const Entry* entry = Find(key))
        return entry->Region;
    return Add(key, art.Rasterise(ScaleOfStep(step)), {}).Region;
}

void ImageCache::Trim() {
    // What a single frame needed is never too much: dropping it would redraw everything, every frame.
    if (!PageAllowance && !Pages.empty())
        PageAllowance = Pages.size() + SparePages;
    if (PageAllowance && Pages.size() > *PageAllowance)
        *this = {};
}

ImageCache::Shelf& ImageCache::ShelfFor(int width, int height) {
    const int shelfHeight = std::min(PageSide, height + height / 8 + 2);
    for (Shelf& shelf : Shelves)
        if (shelf.Height >= height && shelf.Height <= shelfHeight + height / 4 && shelf.Used + width <= PageSide)
            return shelf;

    if (Pages.empty() || LastPageUsed + shelfHeight > PageSide) {
        Pages.push_back(std::make_shared<Texture>(Image(PageSide, PageSide)));
        LastPageUsed = 0;
    }
    Shelves.push_back({Pages.back().get(), LastPageUsed, shelfHeight, 0});
    LastPageUsed += shelfHeight;
    return Shelves.back();
}

} // namespace skerrow
