#include "engine/ui/images/ImageCache.h"

#include "engine/base/Statics.h"
#include "engine/ui/images/Atlas.h"

#include <algorithm>
#include <cmath>

namespace skerrow {

namespace {

constexpr float StepsPerDoubling = 3;
/// Beyond what the busiest frame has needed, so that screens shown by turns keep their images.
constexpr std::size_t SparePages = 1;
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

const ImageCache::Entry* ImageCache::Find(Key key) {
    const auto found = Entries.find(key);
    if (found == Entries.end())
        return nullptr;
    Use(found->second.Region.Page);
    return &found->second;
}

const ImageCache::Entry& ImageCache::Add(Key key, const Image& image, Rect extent) {
    const Image padded = WithApron(image);
    Shelf& shelf = ShelfFor(padded.Width, padded.Height);
    shelf.Page->Paste(padded, shelf.Used, shelf.Y);
    Use(shelf.Page);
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

void ImageCache::NextFrame() {
    // A page whose pixels the device lost is emptied, so that its images are drawn again when next wanted.
    for (const Page& each : Pages)
        if (each.Picture->TakeLost())
            Empty(each.Picture.get());
    const auto used = std::ranges::count(Pages, Frame, &Page::LastUsed);
    MostPagesInAFrame = std::max(MostPagesInAFrame, static_cast<std::size_t>(used));
    ++Frame;
}

void ImageCache::Use(const Texture* page) {
    for (Page& each : Pages)
        if (each.Picture.get() == page)
            each.LastUsed = Frame;
}

ImageCache::Shelf& ImageCache::ShelfFor(int width, int height) {
    const int shelfHeight = std::min(PageSide, height + height / 8 + 2);
    for (Shelf& shelf : Shelves)
        if (shelf.Height >= height && shelf.Height <= shelfHeight + height / 4 && shelf.Used + width <= PageSide)
            return shelf;

    if (Pages.empty() || OpenPageFilled + shelfHeight > PageSide)
        FreshPage();
    Shelves.push_back({Pages[OpenPage].Picture.get(), OpenPageFilled, shelfHeight, 0});
    OpenPageFilled += shelfHeight;
    return Shelves.back();
}

void ImageCache::FreshPage() {
    OpenPageFilled = 0;
    // What one frame needs is never too much, so a page drawn from in this frame is kept even past the allowance.
    const auto unused = std::ranges::min_element(Pages, {}, &Page::LastUsed);
    if (Pages.size() < MostPagesInAFrame + SparePages || unused == Pages.end() || unused->LastUsed == Frame) {
        Pages.push_back({Texture::MakePastedInto(PageSide, PageSide)});
        OpenPage = Pages.size() - 1;
        return;
    }
    // The page itself is kept on the graphics device: new images cover the old where they are read.
    Empty(unused->Picture.get());
    OpenPage = static_cast<std::size_t>(unused - Pages.begin());
}

void ImageCache::Empty(const Texture* page) {
    // Parts not yet uploaded would only draw images that are now forgotten.
    page->TakeWaitingParts();
    std::erase_if(Shelves, [&](const Shelf& shelf) { return shelf.Page == page; });
    std::erase_if(Entries, [&](const auto& entry) { return entry.second.Region.Page == page; });
}

} // namespace skerrow
