#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace skerrow {

/// Eight bits a channel, with alpha not multiplied in.
struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    /// Channels are clamped to 0..1.
    static Pixel From(Color color) {
        const auto byte = [](float share) {
            return static_cast<std::uint8_t>(share > 0 ? Clamp01(share) * 255 + 0.5f : 0);
        };
        return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
    }

    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory, top row first.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Image() = default;
    Image(int width, int height, Pixel fill = {})
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

    /// Copies another picture in with its top left corner at (x, y), dropping what does not fit.
    void Paste(const Image& other, int x, int y);

    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;
};

} // namespace skerrow
