#include "engine/ui/images/ImageCache.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

/// Wide enough that each takes a page of its own.
constexpr int Wide = ImageCache::PageSide - 100;
constexpr int Tall = ImageCache::PageSide / 2 + 100;

ImageCache::Key KeyOf(int number) {
    return {reinterpret_cast<const void*>(std::uintptr_t{1}), static_cast<std::uint64_t>(number)};
}

Pixel Shade(int number) {
    return {static_cast<std::uint8_t>(number * 40), 200, 0, 255};
}

/// Adds a page-sized image of a shade of its own, so that a stale region shows as the wrong shade.
const ImageCache::Entry& AddLarge(ImageCache& cache, int number) {
    return cache.Add(KeyOf(number), Image(Wide, Tall, Shade(number)), {});
}

/// The colour in the middle of the region that the key names now, as the device would have it once the page's waiting
/// parts are uploaded: the last part pasted over a pixel wins.
Pixel MiddleOf(const ImageCache::Entry& entry) {
    const Vec2 middle = (entry.Region.BottomLeft + entry.Region.TopRight) / 2.0f * float{ImageCache::PageSide};
    const int x = static_cast<int>(middle.x), y = static_cast<int>(middle.y);
    const auto& parts = entry.Region.Page->WaitingParts();
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        if (x >= part->X && x < part->X + part->Part.Width && y >= part->Y && y < part->Y + part->Part.Height)
            return part->Part.At(x - part->X, y - part->Y);
    return {};
}

TEST(ImageCache, ScreensShownOneAfterAnotherReuseTheOldestPageInsteadOfPilingUpMore) {
    ImageCache cache;
    // A steady image that every frame shows, and a new one beside it in each frame.
    AddLarge(cache, 0);
    for (int frame = 1; frame <= 6; ++frame) {
        cache.NextFrame();
        ASSERT_NE(cache.Find(KeyOf(0)), nullptr) << "the steady image was cleared away in frame " << frame;
        const ImageCache::Entry& added = AddLarge(cache, frame);
        EXPECT_EQ(MiddleOf(added), Shade(frame));
        EXPECT_EQ(MiddleOf(*cache.Find(KeyOf(0))), Shade(0));
        // Two pages a frame, and one spare.
        EXPECT_LE(cache.PageCount(), 3u) << "in frame " << frame;
    }
    // The images of frames long gone have given way; the most recent stays for a screen shown again.
    EXPECT_EQ(cache.Find(KeyOf(1)), nullptr);
    EXPECT_NE(cache.Find(KeyOf(6)), nullptr);
}

TEST(ImageCache, NothingFoundInTheCurrentFrameIsClearedHoweverManyPagesItTakes) {
    ImageCache cache;
    AddLarge(cache, 0);
    cache.NextFrame();
    // A busy frame wants four pages, beyond the allowance of the quiet one before.
    for (int number = 0; number < 4; ++number)
        if (!cache.Find(KeyOf(number)))
            AddLarge(cache, number);
    EXPECT_EQ(cache.PageCount(), 4u);
    for (int number = 0; number < 4; ++number) {
        const ImageCache::Entry* entry = cache.Find(KeyOf(number));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(MiddleOf(*entry), Shade(number));
    }
    // Quiet frames after it keep to what the busy one needed, and one more.
    for (int frame = 0; frame < 4; ++frame) {
        cache.NextFrame();
        AddLarge(cache, 10 + frame);
    }
    EXPECT_EQ(cache.PageCount(), 5u);
}

TEST(ImageCache, SmallImagesShareAPageAndComeBackAsTheyWereDrawn) {
    ImageCache cache;
    for (int number = 0; number < 50; ++number)
        cache.Add(KeyOf(number), Image(30 + number, 20, Shade(number % 6)), {});
    cache.NextFrame();
    EXPECT_EQ(cache.PageCount(), 1u);
    for (int number = 0; number < 50; ++number)
        EXPECT_EQ(MiddleOf(*cache.Find(KeyOf(number))), Shade(number % 6)) << number;
}

TEST(ImageCache, APageWhosePixelsTheDeviceLostIsDrawnAgain) {
    ImageCache cache;
    const Texture* page = AddLarge(cache, 0).Region.Page;
    page->TakeWaitingParts();
    page->MarkLost();
    cache.NextFrame();
    EXPECT_EQ(cache.Find(KeyOf(0)), nullptr);
    EXPECT_EQ(MiddleOf(AddLarge(cache, 0)), Shade(0));
}

} // namespace
} // namespace skerrow
