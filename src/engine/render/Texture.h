#pragma once

#include "engine/render/GpuCopy.h"
#include "engine/render/Image.h"

#include <memory>
#include <utility>
#include <vector>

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

    /// A texture whose pixels are kept only on the graphics device, for large pages that are pasted into piece by
    /// piece: each part waits here until it is uploaded, and is then let go. What was never pasted reads as
    /// undefined.
    static std::shared_ptr<Texture> MakePastedInto(int width, int height);

    int Width() const { return Picture.Width; }
    int Height() const { return Picture.Height; }
    bool IsTarget() const { return Picture.Pixels.empty() && !PastedInto; }
    bool IsPastedInto() const { return PastedInto; }
    Sampling GetSampling() const { return Sampler; }

    /// A target has a size but no pixels here.
    const Image& GetImage() const { return Picture; }

    /// Lets the graphics device forget a target's pixels, for one whose camera is off for a while: they start
    /// transparent again when it is next drawn into or shown.
    void ForgetPixels() const;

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

    /// A part pasted into a texture kept on the device, not yet uploaded.
    struct PastedPart {
        Image Part;
        int X = 0;
        int Y = 0;
    };

    /// The parts waiting to be uploaded, in the order that they were pasted.
    const std::vector<PastedPart>& WaitingParts() const { return Waiting; }

    /// For the back end: the parts pasted since it last asked.
    std::vector<PastedPart> TakeWaitingParts() const;

    /// For the back end: the device lost the pixels pasted before (its context was made again). Whoever pasted
    /// them should paste them again.
    void MarkLost() const { Lost = true; }
    /// Whether the pixels have been lost since the last call.
    bool TakeLost() const { return std::exchange(Lost, false); }

    GpuCopy Uploaded;

private:
    Image Picture;
    Sampling Sampler;
    mutable Rows Changed;
    bool PastedInto = false;
    mutable std::vector<PastedPart> Waiting;
    mutable bool Lost = false;
};

using TextureHandle = std::shared_ptr<Texture>;

} // namespace skerrow
