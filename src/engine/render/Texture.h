#pragma once

#include "engine/render/GpuCopy.h"
#include "engine/render/Image.h"

#include <memory>

namespace skerrow {

/// How a texture is read between and beyond its pixels. Reading is always bilinear.
struct Sampling {
    bool Repeat = false;
    /// For pictures that are drawn at less than half their size.
    bool Mipmaps = false;
};

/// A picture that can be drawn, with (0, 0) at its top left corner and (1, 1) at its bottom right.
/// It is uploaded when first drawn, so making and changing one needs no graphics device.
class Texture {
public:
    explicit Texture(Image picture, Sampling sampling = {});

    /// A texture for a camera to draw into (see Camera::Target). It has alpha and starts transparent.
    static std::shared_ptr<Texture> MakeTarget(int width, int height);

    int Width() const { return Picture.Width; }
    int Height() const { return Picture.Height; }
    bool IsTarget() const { return Picture.Pixels.empty(); }
    Sampling GetSampling() const { return Sampler; }

    /// A target has a size but no pixels here.
    const Image& GetImage() const { return Picture; }

    /// Replaces the picture, possibly with one of another size.
    void SetImage(Image picture);

    /// Overwrites a part, as an atlas does when it takes in a glyph. Only the rows touched are uploaded again.
    void Paste(const Image& part, int x, int y);

    /// The rows from First up to, but not including, End.
    struct Rows {
        int First = 0;
        int End = 0;
    };

    /// For the back end: the rows changed since it last asked.
    Rows TakeChangedRows() const;

    GpuCopy Uploaded;

private:
    Image Picture;
    Sampling Sampler;
    mutable Rows Changed;
};

using TextureHandle = std::shared_ptr<Texture>;

} // namespace skerrow
