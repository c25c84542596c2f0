#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/ui/Label.h"
#include "engine/ui/interaction/HitBox.h"

#include <limits>

namespace skerrow::playtest {
namespace {

struct Rows {
    float Low = std::numeric_limits<float>::max();
    float High = std::numeric_limits<float>::lowest();
};

/// The lowest and highest rows of pixels that the thing covers: a label by its lines of text, whatever the size of
/// its box, and any other widget by its rectangle.
Rows DrawnRows(SceneObject& object) {
    Rect local;
    if (auto* label = object.Get<Label>())
        local = label->TextBounds();
    else if (const auto* widget = object.Get<Widget>())
        local = widget->LocalRect();
    else
        throw Failure(fmt::format("{} is not a widget", object.Path()));
    Rows rows;
    for (const Vec2 corner : {local.Min, local.Max, Vec2(local.Min.x, local.Max.y), Vec2(local.Max.x, local.Min.y)}) {
        const std::optional<Vec2> seen = ScreenPointOf(object, object.ToWorld(Vec3(corner, 0)));
        if (!seen)
            throw Missing(fmt::format("{} is not part of a screen", object.Path()));
        rows.Low = std::min(rows.Low, seen->y);
        rows.High = std::max(rows.High, seen->y);
    }
    return rows;
}

const Probe gap("gap THING THING",
                "How many pixels of the screen lie between the first thing and the second below it, less than 0 when "
                "they meet; a label counts by its lines of text.",
                [](Arguments& arguments) {
                    const Rows above = DrawnRows(FindThing(arguments.Next()));
                    const Rows below = DrawnRows(FindThing(arguments.Next()));
                    return std::round(above.Low - below.High);
                });

} // namespace
} // namespace skerrow::playtest
