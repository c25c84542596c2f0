#pragma once

#include "engine/render/Texture.h"

#include <string_view>

/// Textures for things that are drawn in the world.
namespace skerrow::Pictures {

/// The drawing content/sprites/<path>.svg, repeating and with mipmaps. An empty path gives none; so does a missing
/// drawing, after an error.
const TextureHandle& Load(std::string_view path);

/// White, fading out towards its round edge.
const Texture& SoftDisc();

/// White, fading out towards its top and bottom.
const Texture& SoftStripe();

} // namespace skerrow::Pictures
