/*
 * Puts one picture into another row by row, and writes a picture to a PNG file through SDL.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace skerrow {

void Image::Paste(const Image& other, int x, int y) {
    // The overlap of the two pictures is worked out first, so that At stays in range. A picture 10
    // wide pasted at x = -3 into one 5 wide gives left 0 and right 5, and its columns 3 to 7 are
    // copied.
    const int left = std::max(x, 0);
    const int right = std::min(x + other.Width, Width);
    if (left >= right)
        return;
    for (int row = std::max(y, 0); row < std::min(y + other.Height, Height); ++row)
        std::copy_n(&other.At(left - x, row - y), right - left, &At(left, row));
}

void Image::SavePng(const std::filesystem::path& path) const {
    // SDL asks for writable pixels, but saving only reads them.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels.data()), Width, Height, 32,
                                           Width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.string().c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
}

} // namespace skerrow
