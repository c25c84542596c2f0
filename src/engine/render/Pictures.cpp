/*
 * Loads drawings as textures, keeping each by its path, and paints two soft white shapes in code.
 */
#include "engine/render/Pictures.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/ui/images/Atlas.h"

#include <map>
#include <string>

namespace skerrow::Pictures {
namespace {

std::map<std::string, TextureHandle, std::less<>> Loaded;
const ResetHook ForgetLoaded([] { Loaded.clear(); });

TextureHandle Rasterise(std::string_view path) {
    constexpr float PixelsPerUnit = 2;
    if (path.empty())
        return nullptr;
    if (!Files::StaysInside(path)) {
        Log::Error("The picture '{}' lies outside the sprites folder", path);
        return nullptr;
    }
    const SpriteArt art(Files::ContentFolder() / "sprites" / fmt::format("{}.svg", path));
    if (art.Size().x <= 0)
        return nullptr;
    return std::make_shared<Texture>(art.Rasterise(PixelsPerUnit), Sampling{.Repeat = true, .Mipmaps = true});
}

/// The weights say how much each axis counts towards the distance from the centre.
Texture PaintSoftShape(Vec2 weights) {
    constexpr int Size = 32;
    constexpr float SolidWithin = 0.35f;
    Image picture(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Pixels 0 to 31 map onto -1 to 1, so the distance reaches about 1 at the middle of
            // each side. A weight of 0 takes an axis out, which makes a stripe of the disc.
            const float distance = Length((Vec2(x, y) * (2.f / (Size - 1)) - 1.f) * weights);
            picture.At(x, y) = Pixel::From({1, 1, 1, SmoothStep(1, 0, InverseLerp(SolidWithin, 1, distance))});
        }
    }
    return Texture(std::move(picture));
}

} // namespace

const TextureHandle& Load(std::string_view path) {
    auto found = Loaded.find(path);
    // A failure is kept as null, so its error is not logged again at every call. A map leaves its
    // entries in place as it grows, so references handed out earlier stay good until Loaded is
    // cleared.
    if (found == Loaded.end())
        found = Loaded.emplace(path, Rasterise(path)).first;
    return found->second;
}

const Texture& SoftDisc() {
    // Painted at first use and then kept, so quads may point at it in any later frame.
    static const Texture disc = PaintSoftShape({1, 1});
    return disc;
}

const Texture& SoftStripe() {
    static const Texture stripe = PaintSoftShape({0, 1});
    return stripe;
}

} // namespace skerrow::Pictures
