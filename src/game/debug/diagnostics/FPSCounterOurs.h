#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace skerrow {

class Label;
class WidgetRoot;

/// Shows the mean frame rate of the last 50 frames, the quality level, the device's score and the scene, at the left
/// edge of the screen over everything else. One counter serves every scene until it is destroyed.
class FPSCounterOurs : public Component {
    REFLECTED(FPSCounterOurs);

public:
    static constexpr int FrameCount = 50;

    /// How the text is set, in pixels of the screen.
    struct TextStyle {
        int FontSize = 0;
        Color TextColor;
    };
    /// In pixels, from the top left corner.
    struct PixelRect {
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
    };

    std::string builder;
    TextStyle style;
    PixelRect rect;
    int LastFrameIndex = 0;
    std::array<float, FrameCount> FrameDeltaArray{};
    std::string Info;
    float AverageFps = 0;

    /// The four lines as they are drawn.
    std::string Text() const { return builder; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    float CalculateFps() const;

    Ref<WidgetRoot> Root;
    Ref<Label> Display;
};

} // namespace skerrow
