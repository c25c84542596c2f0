/*
 * Measures the frame rate and draws it with a few facts about the running game. OnCreate builds
 * the widgets from a template, and OnEnable works out sizes in screen pixels and reads the
 * device's score once. From then on OnUpdate records each frame's duration and renews the average,
 * and OnLateUpdate turns that into text and places it.
 */
#include "game/debug/diagnostics/FPSCounterOurs.h"

#include "engine/assets/Resources.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRoot.h"
#include "game/core/statics/Device.h"

#include <fmt/format.h>

#include <numeric>

namespace skerrow {
namespace {

constexpr std::string_view Template = "UI/Debug/FPSCounter";
constexpr int FontPercent = 4;
constexpr int RectHeightPercent = 2;
constexpr int RectTop = 300;
constexpr int BuilderCapacity = 10;
const Color DarkBlue{0, 0, 0.5f, 1};

// A level outside the table of names gives "Default" instead of reading past its end.
std::string_view QualityName(int level) {
    return level >= 0 && level < static_cast<int>(Quality::LevelNames.size()) ? Quality::LevelNames[level]
                                                                              : std::string_view("Default");
}

} // namespace

REFLECT(FPSCounterOurs, Component);

void FPSCounterOurs::OnCreate() {
    Self().KeepAcrossScenes();
    const SceneObject* screen = Resources::Load<SceneObject>(Template);
    if (!screen)
        return;
    // A copy takes its parent's layer, and only the interface's cameras draw this one.
    Self().SetLayer(screen->Layer());
    SceneObject& copy = AddWidgetChild(Self(), *screen);
    Root = copy.Get<WidgetRoot>();
    Display = copy.GetInChildren<Label>();
}

void FPSCounterOurs::OnEnable() {
    builder.clear();
    builder.reserve(BuilderCapacity);
    // Multiplying before dividing keeps the whole-number result useful: a screen 1080 high gives
    // 1080 * 4 / 100 = 43, while 4 / 100 alone would be 0.
    style = {.FontSize = Screen::Height() * FontPercent / 100, .TextColor = DarkBlue};
    rect = {.X = 0, .Y = RectTop, .Width = Screen::Width(), .Height = Screen::Height() * RectHeightPercent / 100};
    Info = fmt::format("Score {}", BrinkoStatics::GetSystemPerformanceScore());
}

void FPSCounterOurs::OnUpdate() {
    FrameDeltaArray[LastFrameIndex] = Time::Delta();
    // The index wraps from 49 to 0, so each new duration replaces the oldest one.
    LastFrameIndex = (LastFrameIndex + 1) % FrameCount;
    AverageFps = CalculateFps();
}

float FPSCounterOurs::CalculateFps() const {
    const float total = std::accumulate(FrameDeltaArray.begin(), FrameDeltaArray.end(), 0.f);
    // Frames divided by the time they took: fifty frames of 0.02 seconds add up to 1 second and
    // give 50. A total of zero gives 0 instead of a division by zero.
    return total > 0 ? FrameCount / total : 0;
}

void FPSCounterOurs::OnLateUpdate() {
    // Built before the widgets are checked, so Text() stays current even when the template could
    // not be loaded.
    builder = fmt::format("FPS {:.0f}\nQuality {}\n{}\nScene {}", AverageFps, QualityName(Quality::Level()), Info,
                          Scene::Name());
    if (!Display || !Root)
        return;
    // Screens made since are drawn over older ones; the counter goes back on top of them.
    if (WidgetRoot::All().back() != Root) {
        Root->Self().SetActive(false);
        Root->Self().SetActive(true);
    }
    // The screen's pixels in the root's units, which are pixels of a screen 1080 high.
    const float unitsPerPixel = WidgetRoot::UnitsPerPixel(WidgetRoot::Of(Display->Self()));
    Display->Text = builder;
    Display->FontSize = static_cast<float>(style.FontSize) * unitsPerPixel;
    Display->Tint = style.TextColor;
    // On a screen 2160 high a pixel is half a unit, so the top of 300 pixels becomes "left 0 top
    // 150". If the text does not parse, the label keeps its former anchor.
    if (const auto anchor = Anchors::Parse(fmt::format("left {:g} top {:g}", static_cast<float>(rect.X) * unitsPerPixel,
                                                       static_cast<float>(rect.Y) * unitsPerPixel)))
        Display->Anchor = *anchor;
}

} // namespace skerrow
