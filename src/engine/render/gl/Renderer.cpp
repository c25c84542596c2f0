/*
 * Draws a frame by planning and painting one pass per camera, in draw order, into the camera's own
 * target or onto the screen. Device owns the painters and the reused pass, while the public
 * methods choose where the screen's passes land: straight in the window, or in an offscreen
 * surface that is then resolved and copied, read back or just finished. Painters leave GL state
 * behind, so the order of steps within a pass matters.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Culling.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/MeshPainter.h"
#include "engine/render/gl/QuadPainter.h"
#include "engine/render/gl/SeaPainter.h"
#include "engine/render/gl/Surface.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace skerrow {

class Renderer::Device {
public:
    /// Draws into the window when there is no surface.
    void DrawFrame(const gl::Surface* screen) {
        Stats = {};
        // Whatever the screen held before must not show through, so the first camera without a
        // target has to clear colour; if it would not, it clears to black. Later screen cameras
        // keep their own clear mode and can layer on top. Cameras with targets never reach the
        // exchange, so they do not use up the flag.
        bool screenIsBlank = true;
        for (const Camera* camera : Camera::AllInDrawOrder()) {
            PlanPass(*camera, Pass);
            if (!Pass.Target && std::exchange(screenIsBlank, false) && Pass.Clear != ClearMode::Color) {
                Pass.Clear = ClearMode::Color;
                Pass.Background = Color::Black;
            }
            DrawPass(screen);
        }
        if (screenIsBlank) {
            BindScreen(screen);
            Clear(ClearMode::Color, Color::Black);
        }
    }

    // The reference holds until a later call finds a changed size or sample count and rebuilds the
    // surface.
    const gl::Surface& ScreenSurface() {
        if (!Offscreen || !Offscreen->Matches(Screen::Width(), Screen::Height(), Quality::Multisampling()))
            Offscreen.emplace(Screen::Width(), Screen::Height(), Quality::Multisampling());
        return *Offscreen;
    }

    // The painters hold references to this, so each frame resets it in place.
    DrawStats Stats;

private:
    void DrawPass(const gl::Surface* screen) {
        Meshes.DrawShadowMap(Pass);
        Sea.Prepare(Pass);

        // Maps are large and flat, so only the models that perspective cameras show are worth multisampling.
        const gl::Surface* target =
            Pass.Target ? &gl::SurfaceOf(*Pass.Target, Pass.Eye.Orthographic ? 0 : Quality::Multisampling()) : nullptr;
        // Bound only now because preparing the sea leaves its own framebuffer and viewport set.
        BindScreen(target ? target : screen);
        Clear(Pass.Clear, Pass.Background);
        glDepthFunc(GL_LEQUAL);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        // The sea comes after the land so that hidden water is never shaded.
        Meshes.Draw(Pass, Pass.Opaque);
        Sea.Draw(Pass);
        Quads.Draw(Pass, Pass.Scenery);
        Quads.Draw(Pass, Pass.Wakes);
        Meshes.Draw(Pass, Pass.Translucent);
        Quads.Draw(Pass, Pass.Quads);
        if (target)
            target->Resolve();
    }

    static void BindScreen(const gl::Surface* surface) {
        if (surface) {
            surface->Bind();
            return;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::Width(), Screen::Height());
    }

    static void Clear(ClearMode mode, Color color) {
        if (mode == ClearMode::Nothing)
            return;
        // glClear obeys the depth mask, and quads drawn in an earlier pass leave it off.
        glDepthMask(GL_TRUE);
        glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
        glClear(mode == ClearMode::Color ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
    }

    /// Reused by every camera, so that a frame allocates nothing for its lists.
    CameraPass Pass;
    gl::MeshPainter Meshes{Stats};
    gl::SeaPainter Sea{Stats};
    gl::QuadPainter Quads{Stats};
    std::optional<gl::Surface> Offscreen;
};

Renderer::Renderer() : Gl(std::make_unique<Device>()) {}

Renderer::~Renderer() {
    // The device goes while the epoch still has the value its GL objects lived under; only then
    // does the epoch move on.
    Gl.reset();
    ++gl::ContextEpoch;
}

void Renderer::DrawToWindow() {
    if (Quality::Multisampling() == 0) {
        Gl->DrawFrame(nullptr);
        return;
    }
    // A window's own multisampling is fixed when it opens, but the player can change ours at any time.
    const gl::Surface& surface = Gl->ScreenSurface();
    Gl->DrawFrame(&surface);
    surface.Resolve();
    // Resolve has left the finished picture bound for reading, so only the draw side needs to
    // change.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, Screen::Width(), Screen::Height(), 0, 0, Screen::Width(), Screen::Height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Renderer::DrawToImage() {
    const gl::Surface& surface = Gl->ScreenSurface();
    Gl->DrawFrame(&surface);
    surface.Resolve();

    Image image(Screen::Width(), Screen::Height());
    glReadPixels(0, 0, image.Width, image.Height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    // GL returns the bottom row first. With 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (int top = 0, bottom = image.Height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.At(0, top), &image.At(0, top) + image.Width, &image.At(0, bottom));
    for (Pixel& pixel : image.Pixels)
        pixel.A = 255;
    return image;
}

void Renderer::DrawAndFinish() {
    const gl::Surface& surface = Gl->ScreenSurface();
    Gl->DrawFrame(&surface);
    surface.Resolve();
    glFinish();
}

const DrawStats& Renderer::LastFrame() const {
    return Gl->Stats;
}

bool Renderer::IsSoftware() const {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Drivers put versions and other details around these names, hence the substring search.
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* name) { return driver.find(name) != driver.npos; });
}

} // namespace skerrow
