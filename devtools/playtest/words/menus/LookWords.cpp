/*
 * Turns things of the scene into numbers that a script can compare: sizes of letters, gaps,
 * widths, offsets and order of drawing. Most of the probes here find their things in the order of
 * the arguments and measure them on the window through ScreenArea or ScreenPointOf, so scale and
 * camera are already counted. The two that compare what stands in front ask the WidgetRoot for the
 * camera of the object's layer instead. A thing of the wrong kind ends in a Failure, while text,
 * parts or a width that are not there end in Missing.
 */
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/interaction/HitBox.h"

#include <algorithm>
#include <fmt/format.h>

// How a screen reads in a window of the size at hand: letters that a shrinking box has made too small to read, parts
// that the window's edge cuts, and parts drawn behind others.
namespace skerrow::playtest {
namespace {

const Probe textSize(
    "text-size THING",
    "The size of a label's smallest letters as they are drawn, after any shrinking to fit its box and "
    "any scale above it, in the interface's units (1080 to the window's height, more below 4:3); a card's as its "
    "camera shows it.",
    [](Arguments& arguments) {
        SceneObject& object = FindThing(arguments.Next());
        auto* label = object.Get<Label>();
        if (!label)
            throw Failure(fmt::format("{} is no label", object.Path()));
        // The glyphs carry the size after any shrinking, and one label can mix sizes: 24, 18 and
        // 24 give 18. The empty case has to go first, as the minimum of an empty range is
        // undefined.
        const std::span<PlacedGlyph> glyphs = label->Glyphs();
        if (glyphs.empty())
            throw Missing(fmt::format("{} shows no text", object.Path()));
        const float size = std::ranges::min(glyphs, {}, &PlacedGlyph::FontSize).FontSize;
        const auto foot = ScreenPointOf(object, object.ToWorld(Vec3(0)));
        const auto head = ScreenPointOf(object, object.ToWorld(Vec3(0, size, 0)));
        if (!foot || !head)
            throw Missing(fmt::format("{} is not part of a screen", object.Path()));
        return Distance(*foot, *head) * WidgetRoot::UnitsPerPixel(WidgetRoot::Of(object));
    });

const Probe edgeGap("edge-gap THING",
                    "The pixels between its widget's rectangle and the nearest edge of the window; below 0 where it "
                    "runs past one.",
                    [](Arguments& arguments) {
                        const Rect area = ScreenArea(FindThing(arguments.Next()));
                        // Each axis keeps the smaller of its two margins, and the smaller axis
                        // wins. In a window of 1920 by 1080, a rectangle from (10, 50) to (1900,
                        // 1090) has 10 left over across and -10 up, so the answer is -10.
                        const Vec2 least = glm::min(area.Min, Screen::Size() - area.Max);
                        return std::min(least.x, least.y);
                    });

/// The depth of the camera that shows the object, which sets what is drawn over what between cameras: a later camera
/// draws over all that an earlier one drew.
float CameraDepthOf(const SceneObject& object) {
    // An object under no root and a root with no camera for the object's layer both leave the
    // camera null and end in the same Failure.
    const WidgetRoot* root = WidgetRoot::Of(object);
    const Camera* camera = root ? root->CameraFor(object.Layer()) : nullptr;
    if (!camera)
        throw Failure(fmt::format("{} is seen through no camera of a screen", object.Path()));
    return camera->Depth;
}

const Probe drawnOver(
    "drawn-over THING THING",
    "1 where the first is drawn after the second, and so over it where the two meet; 0 where it is drawn before, under "
    "it. Each is a widget or an effect of particles, which its camera draws after all its widgets.",
    [](Arguments& arguments) {
        SceneObject& first = FindThing(arguments.Next());
        SceneObject& second = FindThing(arguments.Next());
        // These are null for anything that is not a widget, and the steps below use them to tell
        // widgets from effects. An object with both a widget and an emitter counts as a widget.
        const auto* over = first.Get<Widget>();
        const auto* under = second.Get<Widget>();
        const bool firstShows = over || first.Get<ParticleEmitter>();
        const bool secondShows = under || second.Get<ParticleEmitter>();
        if (!firstShows || !secondShows)
            throw Failure(fmt::format("{} and {} are not both widgets or effects", first.Path(), second.Path()));
        // The cameras settle it first: a widget's Order means something only against another drawn
        // at the same camera depth.
        if (const float firstDepth = CameraDepthOf(first), secondDepth = CameraDepthOf(second);
            firstDepth != secondDepth)
            return firstDepth > secondDepth ? 1.0f : 0.0f;
        if (!over && !under)
            throw Failure(fmt::format("{} and {} are effects of one camera, which keeps no order between them",
                                      first.Path(), second.Path()));
        // The comparison is strict, so two widgets of equal order read 0 whichever is named first.
        if (over && under)
            return over->Order() > under->Order() ? 1.0f : 0.0f;
        // One widget and one effect are left here, and the effect is drawn later: a widget named
        // first gives 0, an effect named first gives 1.
        return over ? 0.0f : 1.0f;
    });

const Probe width("width THING", "The pixels across its widget's rectangle on the window, after any scale above it.",
                  [](Arguments& arguments) {
                      const Rect area = ScreenArea(FindThing(arguments.Next()));
                      return area.Max.x - area.Min.x;
                  });

const Probe
    nearer("nearer THING THING",
           "How much nearer its camera the first thing stands than the second, along the camera's view; "
           "below 0 behind it. Both must be seen through one camera.",
           [](Arguments& arguments) {
               SceneObject& first = FindThing(arguments.Next());
               SceneObject& second = FindThing(arguments.Next());
               const WidgetRoot* root = WidgetRoot::Of(first);
               const Camera* camera = root ? root->CameraFor(first.Layer()) : nullptr;
               // The same root and the same layer lead CameraFor to the same camera. Without that,
               // the two depths below would be measured from different places.
               if (!camera || WidgetRoot::Of(second) != root || second.Layer() != first.Layer())
                   throw Failure(fmt::format("{} and {} are not seen through one camera", first.Path(), second.Path()));
               // The z of a viewport point is its distance along the view, so the first thing's is
               // taken away: 3 for the first and 5 for the second give 2.
               return camera->WorldToViewport(second.Position()).z - camera->WorldToViewport(first.Position()).z;
           });

/// The rectangle round what the object shows: a label's text, or else its active children's rectangles together, or
/// for an object with neither, the model under it as drawn.
Rect ShownArea(SceneObject& object) {
    if (object.Get<Label>())
        return ScreenArea(object);
    // Stays empty until a child counts. Only direct children that are active and have a widget do,
    // and both corners of each are enclosed so that the area grows to cover it whole.
    std::optional<Rect> area;
    for (SceneObject* child : object.Children())
        if (child->IsActiveInScene() && child->Get<Widget>()) {
            const Rect part = ScreenArea(*child);
            Enclose(area, part.Min);
            Enclose(area, part.Max);
        }
    // With no such child, an object that is no widget is measured as a model. A widget is not
    // measured by its own rectangle, which may be an empty frame, but reported as Missing.
    if (!area && !object.Get<Widget>())
        return ScreenArea(object);
    if (!area)
        throw Missing(fmt::format("{} shows nothing", object.Path()));
    return *area;
}

const Probe lean("lean THING WITHIN",
                 "The pixels by which the middle of what the thing shows (a label's text, or else its children "
                 "together, or a model) stands right of the middle of the other's rectangle; below 0 to the left.",
                 [](Arguments& arguments) {
                     // The order of the arguments matters: the first is measured by what it shows,
                     // the second by its rectangle. Middles at 510 and 500 give 10.
                     const Rect shown = ShownArea(FindThing(arguments.Next()));
                     const Rect within = ScreenArea(FindThing(arguments.Next()));
                     return shown.Centre().x - within.Centre().x;
                 });

const Probe
    inset("inset THING WITHIN",
          "How far what the thing shows (a label's text, or else its children together, or a model) stands inside the "
          "other's rectangle at its nearest side, in the other's own units, below 0 where it runs out: set "
          "against a frame's border, whether a text clears the frame.",
          [](Arguments& arguments) {
              const Rect shown = ShownArea(FindThing(arguments.Next()));
              SceneObject& outer = FindThing(arguments.Next());
              const Rect within = ScreenArea(outer);
              // The outer thing must be a widget, because its local width gives the scale from
              // pixels to its units. A width of 0 would leave no scale to convert by.
              const float units = outer.Require<Widget>().LocalRect().Size().x;
              if (units <= 0)
                  throw Missing(fmt::format("{} has no width", outer.Path()));
              // The smallest of the four margins, in pixels, is scaled by the ratio of widths,
              // which serves for the vertical margins too. In a frame 200 units wide that covers
              // 400 pixels, a margin of 10 pixels gives 5.
              const Vec2 least = glm::min(shown.Min - within.Min, within.Max - shown.Max);
              return std::min(least.x, least.y) * units / within.Size().x;
          });

} // namespace
} // namespace skerrow::playtest
