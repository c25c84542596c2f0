/*
 * Manages the GPU side of pictures: framebuffers that cameras draw into, and textures filled from
 * pixels in memory. A texture's Uploaded.Resource holds a Surface if it is a target and an
 * UploadedPicture if not, and the casts here rely on IsTarget to tell them apart. Both are made on
 * first use and again once their GL name is no longer alive. Pixels are premultiplied on their way
 * up, to suit the blending used throughout the renderer.
 */
#include "engine/render/gl/Surface.h"

#include <algorithm>
#include <bit>
#include <span>

namespace skerrow::gl {
namespace {

struct UploadedPicture : GpuResource {
    TextureName Name;
};

// Attaches to whichever framebuffer is bound, so the caller must bind it first. Zero samples gives
// ordinary storage.
void AttachRenderbuffer(GLuint renderbuffer, GLenum attachment, GLenum format, int width, int height, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [&](std::uint8_t channel) {
        // Adding 127 rounds to the nearest value instead of down: 201 at alpha 128 gives 25855 /
        // 255 = 101, where plain division would give 100. At alpha 255 a channel is unchanged.
        return static_cast<std::uint8_t>((channel * pixel.A + 127) / 255);
    };
    return {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
}

/// Rows go up a strip at a time, so that a whole large page needs no copy of its own size on the way.
constexpr int RowsAtOnce = 64;

void UploadRows(const Texture& texture, Texture::Rows rows) {
    if (rows.End <= rows.First)
        return;
    std::vector<Pixel> pixels;
    // End is exclusive, and the last strip may be short: 150 rows go up as 64, 64 and 22.
    for (int first = rows.First; first < rows.End; first += RowsAtOnce) {
        const int count = std::min(RowsAtOnce, rows.End - first);
        pixels.resize(static_cast<std::size_t>(texture.Width()) * count);
        std::ranges::transform(std::span(&texture.GetImage().At(0, first), pixels.size()), pixels.begin(),
                               Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), count, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    if (texture.GetSampling().Mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

/// Each part goes up on its own, premultiplied where it lies, as it is let go of straight after.
void UploadParts(const Texture& texture) {
    std::vector<Texture::PastedPart> parts = texture.TakeWaitingParts();
    for (Texture::PastedPart& each : parts) {
        std::ranges::transform(each.Part.Pixels, each.Part.Pixels.begin(), Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, each.X, each.Y, each.Part.Width, each.Part.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                        each.Part.Pixels.data());
    }
    if (!parts.empty() && texture.GetSampling().Mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace

// Samples keeps the count that was asked for, not the one the driver allows. Matches compares
// requests, so asking for 8 where 4 is the limit does not rebuild the surface each frame.
Surface::Surface(int width, int height, int samples) : Width(width), Height(height), Samples(samples) {
    // A target may be shown before its camera has drawn, so one can be made in the middle of a pass.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    constexpr GLfloat Transparent[4] = {};
    constexpr GLfloat Farthest = 1;

    AllocateTexture(Colors, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, Resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Colors, 0);
    // Cleared at once, so that a surface shown before anything is drawn into it is transparent.
    glClearBufferfv(GL_COLOR, 0, Transparent);

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    samples = std::min(samples, mostSamples);
    if (samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, Sampled.emplace());
        AttachRenderbuffer(SampledColors.emplace(), GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
        glClearBufferfv(GL_COLOR, 0, Transparent);
    }
    // Goes to the framebuffer bound last: the multisampled one if there is one, otherwise
    // Resolved. Its sample count must equal that of the colours, or the framebuffer would be
    // incomplete.
    AttachRenderbuffer(Depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);

    GLboolean writesDepth = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writesDepth);
    // Clearing depth obeys the write mask, which may be off in the middle of a pass, so it is
    // forced on and then put back.
    glDepthMask(GL_TRUE);
    glClearBufferfv(GL_DEPTH, 0, &Farthest);
    glDepthMask(writesDepth);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

bool Surface::Matches(int width, int height, int samples) const {
    return Width == width && Height == height && Samples == samples;
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Sampled ? *Sampled : Resolved);
    glViewport(0, 0, Width, Height);
}

// Averages the samples into the texture that others read. With or without multisampling, Resolved
// ends up bound for reading, which the copy to the window and glReadPixels rely on.
void Surface::Resolve() const {
    if (Sampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, *Sampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Resolved);
        glBlitFramebuffer(0, 0, Width, Height, 0, 0, Width, Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Resolved);
}

// Storage is immutable, so a name can go through here only once. The texture stays bound to
// PictureUnit, ready for an upload or an attachment.
void AllocateTexture(GLuint texture, GLenum format, int width, int height, Sampling sampling) {
    BindTexture(PictureUnit, texture);
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Enough levels to get down to a single pixel: 256 by 100 needs 9, from 256 to 1.
    const int levels = sampling.Mipmaps ? static_cast<int>(std::bit_width<unsigned>(std::max(width, height))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.Mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void BindTexture(Unit unit, const Texture& texture) {
    if (texture.IsTarget()) {
        BindTexture(unit, SurfaceOf(texture, 0).Picture());
        return;
    }
    Texture::Rows changed = texture.TakeChangedRows();
    auto* uploaded = static_cast<UploadedPicture*>(texture.Uploaded.Resource.get());
    if (!uploaded || !uploaded->Name.IsAlive()) {
        // Pixels kept only on a device that has gone cannot be brought back from here.
        if (uploaded && texture.IsPastedInto())
            texture.MarkLost();
        texture.Uploaded.Resource = std::make_unique<UploadedPicture>();
        uploaded = static_cast<UploadedPicture*>(texture.Uploaded.Resource.get());
        AllocateTexture(uploaded->Name, GL_RGBA8, texture.Width(), texture.Height(), texture.GetSampling());
        // A new texture has no contents yet, so all rows go up, whatever was marked as changed.
        changed = {0, texture.Height()};
    }
    // Allocation binds to PictureUnit, which may not be the unit asked for, and the uploads below
    // write to the texture bound here.
    BindTexture(unit, uploaded->Name);
    if (texture.IsPastedInto())
        UploadParts(texture);
    else
        UploadRows(texture, changed);
}

// The sample count matters only when a surface is made; a live one is returned as it is. The
// reference lasts until the slot is filled anew.
const Surface& SurfaceOf(const Texture& target, int samples) {
    std::unique_ptr<GpuResource>& slot = target.Uploaded.Resource;
    if (!slot || !static_cast<Surface&>(*slot).Picture().IsAlive())
        slot = std::make_unique<Surface>(std::max(target.Width(), 1), std::max(target.Height(), 1), samples);
    return static_cast<Surface&>(*slot);
}

} // namespace skerrow::gl
