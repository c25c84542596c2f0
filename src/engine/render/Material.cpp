/*
 * Keeps a material's colours and numbers in maps by name, and picks the texture that it is drawn
 * with.
 */
#include "engine/render/Material.h"

#include "engine/render/Pictures.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT_RECORD(MaterialValues, FIELDS(Colors, Numbers));
REFLECT(Material, Asset, FIELDS(Colors, Numbers, Shader, Blend, TwoSided, Picture, TextureOffset, TextureScale));

Color MaterialValues::GetColor(std::string_view name, Color fallback) const {
    const auto found = Colors.find(name);
    return found == Colors.end() ? fallback : found->second;
}

float MaterialValues::GetNumber(std::string_view name, float fallback) const {
    const auto found = Numbers.find(name);
    return found == Numbers.end() ? fallback : found->second;
}

void MaterialValues::SetColor(std::string_view name, Color color) {
    Colors[std::string(name)] = color;
}

void MaterialValues::SetNumber(std::string_view name, float number) {
    Numbers[std::string(name)] = number;
}

const TextureHandle& Material::GetTexture() const {
    // An assigned texture wins even when Picture is set, and assigning null brings Picture back.
    // Load hands out a reference into its own store, so copy the handle to hold on to the texture.
    return Assigned ? Assigned : Pictures::Load(Picture);
}

void Material::SetTexture(TextureHandle texture) {
    Assigned = std::move(texture);
}

} // namespace skerrow
