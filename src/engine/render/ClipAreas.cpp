/*
 * Keeps the clip rectangle of each confined drawable and turns it into a pixel scissor on the
 * meshes that drawable has just added to a pass. Set fills the shared map, Of looks it up, and
 * Confine projects the area with OnScreen. A drawable without an entry is left alone.
 */
#include "engine/render/ClipAreas.h"

#include "engine/base/Statics.h"
#include "engine/render/Drawable.h"

#include <unordered_map>

namespace skerrow {
namespace {

// Keyed by address: the map is emptied at every layout, before anything destroyed in the last frame is freed.
std::unordered_map<const Drawable*, ClipArea> Areas;
const ResetHook Forget{[] { Areas.clear(); }};

} // namespace

void ClipAreas::Clear() {
    Areas.clear();
}

void ClipAreas::Set(const Drawable& drawable, const ClipArea& area) {
    Areas.insert_or_assign(&drawable, area);
}

// The pointer leads into the map, so it must not be kept beyond the next Clear.
const ClipArea* ClipAreas::Of(const Drawable& drawable) {
    if (Areas.empty())
        return nullptr;
    const auto found = Areas.find(&drawable);
    return found == Areas.end() ? nullptr : &found->second;
}

std::optional<PixelBox> ClipAreas::OnScreen(const ClipArea& area, const View& view) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec2 corner : {area.Area.Min, area.Area.Max, Vec2(area.Area.Min.x, area.Area.Max.y),
                              Vec2(area.Area.Max.x, area.Area.Min.y)}) {
        const Vec4 clip = view.WorldToClip * Vec4(corner, area.Z, 1);
        // Written as a negation so that a w that is not a number is turned down as well.
        if (!(clip.w > 0))
            return std::nullopt;
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * view.PixelSize;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // Rounded outwards so that partly covered pixels still show: 10.2 to 20.7 becomes 10 to 21, a
    // width of 11. An area wholly off the screen is clamped to an empty box.
    low = glm::clamp(glm::floor(low), Vec2(0), view.PixelSize);
    high = glm::clamp(glm::ceil(high), Vec2(0), view.PixelSize);
    const glm::ivec2 first(low);
    const glm::ivec2 size = glm::max(glm::ivec2(high) - first, glm::ivec2(0));
    return PixelBox{first.x, first.y, size.x, size.y};
}

void ClipAreas::Confine(const Drawable& drawable, CameraPass& pass, std::size_t opaqueBefore,
                        std::size_t translucentBefore) {
    // Only the screen is confined: a camera that draws into a picture sees the model from elsewhere.
    const ClipArea* area = pass.Target ? nullptr : Of(drawable);
    if (!area)
        return;
    const std::optional<PixelBox> box = OnScreen(*area, pass.Eye);
    if (!box)
        return;
    for (auto [draws, before] :
         {std::pair(&pass.Opaque, opaqueBefore), std::pair(&pass.Translucent, translucentBefore)}) {
        // An empty box hides everything, so the drawable's own draws are cut off the end again.
        // That holds only while nothing else has been added since the counts were taken.
        if (box->Empty()) {
            draws->resize(before);
            continue;
        }
        for (std::size_t i = before; i < draws->size(); ++i)
            (*draws)[i].Style.Scissor = *box;
    }
}

} // namespace skerrow
