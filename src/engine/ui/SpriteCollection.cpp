/*
 * Draws many marks as one widget, turning each into a rotated quad. Marks are kept in a map
 * ordered by key, and Paint sorts pointers to them by depth at each drawing, so changes to the map
 * need no other bookkeeping.
 */
#include "engine/ui/SpriteCollection.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace skerrow {

REFLECT(SpriteCollection, Widget, FIELDS(Atlas));

const SpriteCollection::Mark* SpriteCollection::Find(std::int64_t key) const {
    const auto found = Marks.find(key);
    return found == Marks.end() ? nullptr : &found->second;
}

void SpriteCollection::Paint(Canvas& canvas) {
    std::vector<const Mark*> pile;
    pile.reserve(Marks.size());
    for (const auto& [key, mark] : Marks)
        pile.push_back(&mark);
    // The pile was filled in key order, which a stable sort keeps among equal depths.
    std::ranges::stable_sort(pile, {}, &Mark::Depth);

    for (const Mark* mark : pile) {
        const SpriteArt* art = Atlas.Find(mark->Image);
        if (!art)
            continue;
        const float angle = Radians(mark->Rotation);
        const Vec2 right(std::cos(angle), std::sin(angle));
        Canvas::Corners corners = CornersOf({-mark->Pivot * mark->Size, (1.0f - mark->Pivot) * mark->Size});
        for (Vec2& corner : corners)
            corner = mark->Position + right * corner.x + Vec2(-right.y, right.x) * corner.y;

        // Art of 50 by 50 shown at 100 by 200 stretches by 2 and 4; the larger sets the scale
        // asked for.
        const Vec2 stretch = mark->Size / art->Size();
        const Color tint = mark->Tint * Tint;
        canvas.Draw(ImageCache::Shared().RegionOf(*art, canvas.PixelsPerUnit * std::max(stretch.x, stretch.y)), corners,
                    tint, tint);
    }
}

} // namespace skerrow
