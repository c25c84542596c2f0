#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObjects.h"

#include <optional>

namespace skerrow::gl {

/// A picture with depth that can be drawn into, off the screen. It starts transparent.
class Surface : public GpuResource {
public:
    Surface(int width, int height, int samples);

    bool Matches(int width, int height, int samples) const;

    /// Makes it the thing drawn into.
    void Bind() const;

    /// Merges the samples into the picture, and binds that for reading.
    void Resolve() const;

    const TextureName& Picture() const { return Colors; }

private:
    int Width;
    int Height;
    int Samples;
    TextureName Colors;
    Framebuffer Resolved;
    Renderbuffer Depth;
    std::optional<Renderbuffer> SampledColors;
    std::optional<Framebuffer> Sampled;
};

/// Gives a texture bilinear storage without contents, and leaves it bound to the picture unit.
void AllocateTexture(GLuint texture, GLenum format, int width, int height, Sampling sampling = {});

/// Binds a texture, uploading whatever has changed. On the device, colours have their alpha multiplied in.
void BindTexture(Unit unit, const Texture& texture);

/// The surface behind a camera's target. It keeps the number of samples that it was first asked for.
const Surface& SurfaceOf(const Texture& target, int samples);

} // namespace skerrow::gl
