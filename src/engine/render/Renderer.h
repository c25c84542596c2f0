#pragma once

#include "engine/render/Image.h"

#include <memory>

namespace skerrow {

/// What one frame cost.
struct DrawStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// Draws what the cameras see with OpenGL ES 3.0, at the size of the Screen. The platform makes one for as long as
/// it has a context; nothing else in the engine needs it.
class Renderer {
public:
    Renderer();
    ~Renderer();

    void DrawToWindow();
    Image DrawToImage();
    /// Draws off the screen and waits until the device has finished, as a window would before showing the frame.
    void DrawAndFinish();

    const DrawStats& LastFrame() const;

    /// Whether the driver draws with the processor.
    bool IsSoftware() const;

private:
    class Device;
    std::unique_ptr<Device> Gl;
};

} // namespace skerrow
