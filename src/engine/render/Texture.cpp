/*
 * Holds a picture on the processor's side and notes what the graphics device has yet to receive.
 * Paste either changes the picture and widens the range of changed rows, or queues the part if the
 * texture keeps no pixels here. The back end collects either with the Take methods, which empty
 * what they return.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace skerrow {

Texture::Texture(Image picture, Sampling sampling) : Sampler(sampling) {
    SetImage(std::move(picture));
}

std::shared_ptr<Texture> Texture::MakeTarget(int width, int height) {
    Image sizeOnly;
    sizeOnly.Width = std::max(width, 1);
    sizeOnly.Height = std::max(height, 1);
    return std::make_shared<Texture>(std::move(sizeOnly));
}

std::shared_ptr<Texture> Texture::MakePastedInto(int width, int height) {
    auto texture = MakeTarget(width, height);
    // Without this flag a picture that has no pixels counts as a target, and Paste ignores those.
    texture->PastedInto = true;
    return texture;
}

void Texture::SetImage(Image picture) {
    Picture = std::move(picture);
    PastedInto = false;
    Waiting.clear();
    // Dropping the device's copy makes the whole new picture upload, whatever its size.
    Uploaded.Resource.reset();
}

void Texture::ForgetPixels() const {
    if (IsTarget())
        Uploaded.Resource.reset();
}

void Texture::Paste(const Image& part, int x, int y) {
    if (IsTarget())
        return;
    if (PastedInto) {
        // Only what lies on the page is kept.
        const int left = std::max(x, 0), top = std::max(y, 0);
        const int right = std::min(x + part.Width, Width()), bottom = std::min(y + part.Height, Height());
        if (right <= left || bottom <= top || part.Pixels.empty())
            return;
        if (left == x && top == y && right - left == part.Width && bottom - top == part.Height) {
            Waiting.push_back({part, x, y});
            return;
        }
        // A part 4 wide pasted at x = -1 keeps its columns 1 to 3 and waits at x = 0.
        Image clipped(right - left, bottom - top);
        for (int row = top; row < bottom; ++row)
            for (int column = left; column < right; ++column)
                clipped.At(column - left, row - top) = part.At(column - x, row - y);
        Waiting.push_back({std::move(clipped), left, top});
        return;
    }
    Picture.Paste(part, x, y);
    const Rows touched{std::clamp(y, 0, Height()), std::clamp(y + part.Height, 0, Height())};
    // One range covers all changes: rows 2 to 5 and then 40 to 50 become 2 to 50.
    if (Changed.First == Changed.End)
        Changed = touched;
    else
        Changed = {std::min(Changed.First, touched.First), std::max(Changed.End, touched.End)};
}

Texture::Rows Texture::TakeChangedRows() const {
    return std::exchange(Changed, {});
}

std::vector<Texture::PastedPart> Texture::TakeWaitingParts() const {
    return std::exchange(Waiting, {});
}

} // namespace skerrow
