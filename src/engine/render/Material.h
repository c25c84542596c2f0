#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace skerrow {

enum class Shading {
    /// Vertex colours under the sun, with shadows.
    Lit,
    /// Vertex colours as they are.
    Unlit,
    /// Clear in the middle and bright towards the outline: shields and ghosts.
    Rim,
};

enum class Blending { Opaque, Alpha, Additive };

/// Colours and numbers by name. Meshes, ribbons and sprites are multiplied by "_Color" and "_MainColor"; on meshes a
/// "_Saturation" of 0 first turns the vertex colours grey. The sea's names are listed in SeaSurface.h.
struct MaterialValues {
    std::map<std::string, Color, std::less<>> Colors;
    std::map<std::string, float, std::less<>> Numbers;

    Color GetColor(std::string_view name, Color fallback = {1, 1, 1, 1}) const;
    float GetNumber(std::string_view name, float fallback = 0) const;
    void SetColor(std::string_view name, Color color);
    void SetNumber(std::string_view name, float number);
};

/// How a surface looks. It is shared: a change shows on everything that is drawn with it.
class Material : public Asset, public MaterialValues {
    REFLECTED(Material);

public:
    Shading Shader = Shading::Lit;
    Blending Blend = Blending::Opaque;
    bool TwoSided = false;

    /// The picture, by its path under content/sprites without ".svg". It repeats.
    std::string Picture;
    Vec2 TextureOffset{0};
    Vec2 TextureScale{1};

    /// The texture set at run time, else that of Picture, else none.
    const TextureHandle& GetTexture() const;
    void SetTexture(TextureHandle texture);

private:
    mutable TextureHandle Loaded;
};

} // namespace skerrow
