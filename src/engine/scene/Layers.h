#pragma once

#include <cstdint>
#include <string_view>

namespace skerrow {

class DataNode;

inline constexpr int LayerCount = 32;

/// Bit n stands for layer n. In content: a layer's name, a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
    constexpr LayerMask(uint32_t bits = 0) : Bits(bits) {}

    /// `LayerMask::Of(8, 9)`.
    static constexpr LayerMask Of(auto... layers) { return (0u | ... | (1u << static_cast<int>(layers))); }

    constexpr bool Has(int layer) const { return (Bits >> layer & 1) != 0; }
    constexpr operator uint32_t() const { return Bits; }

    uint32_t Bits;
};

inline constexpr LayerMask AllLayers = ~0u;

/// The number that content/settings/layers.yaml gives the name; throws when it has none.
int LayerNamed(std::string_view name);
int ReadLayer(const DataNode& node);
void ReadValue(const DataNode& node, LayerMask& mask);

} // namespace skerrow
