#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <string_view>

namespace skerrow {

/// Lit is vertex colours under the sun and Unlit the same as they are. Rim is clear in the middle and bright towards
/// the outline, for shields and ghosts.
ENUM(Shading, Lit, Unlit, Rim);

/// Erase, for flat quads only, takes away what lies beneath as far as the quad is opaque, alpha included.
ENUM(Blending, Opaque, Alpha, Additive, Erase);

/// Colours and numbers by name. Meshes, ribbons and sprites are multiplied by "_Color" and "_MainColor"; on meshes a
/// "_Saturation" of 0 first turns the vertex colours grey. The sea's names are listed in SeaSurface.h.
struct MaterialValues {
    RECORD(MaterialValues);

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
    TextureHandle Assigned;
};

} // namespace skerrow
