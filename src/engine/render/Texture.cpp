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

void Texture::SetImage(Image picture) {
    Picture = std::move(picture);
    Uploaded.Resource.reset();
}

void Texture::Paste(const Image& part, int x, int y) {
    if (IsTarget())
        return;
    Picture.Paste(part, x, y);
    const Rows touched{std::clamp(y, 0, Height()), std::clamp(y + part.Height, 0, Height())};
    if (Changed.First == Changed.End)
        Changed = touched;
    else
        Changed = {std::min(Changed.First, touched.First), std::max(Changed.End, touched.End)};
}

Texture::Rows Texture::TakeChangedRows() const {
    return std::exchange(Changed, {});
}

} // namespace skerrow
