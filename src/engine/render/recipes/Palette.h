#pragma once

#include "engine/assets/DataNode.h"
#include "engine/render/recipes/Facets.h"

#include <map>
#include <string>

namespace skerrow {

/// What a recipe's colour slots and $ stand-ins mean for one side or locale.
class Palette {
public:
    /// Lays the `colors` and `models` of a palette's definition over this one.
    void Define(const DataNode& definition);
    /// A copy in which the map's slots are repainted with other slots of this palette.
    Palette Repainted(const DataNode& slots) const;

    /// Reads "slot", "slot*0.8" or either followed by " glow".
    Pigment Read(const DataNode& paint) const;
    /// The paint under a part's key, or else the given slot.
    Pigment Read(const DataNode& part, std::string_view key, std::string_view defaultSlot) const;
    /// The model that a "$name" stands for; any other name is its own.
    const DataNode& ModelFor(const DataNode& name) const;
    const auto& AllStandIns() const { return StandIns; }
    /// How this locale's land meets the sea, under `land`: null when it keeps the usual.
    const DataNode* LandStyle(std::string_view key) const;

private:
    std::map<std::string, Pigment, std::less<>> Slots;
    std::map<std::string, DataNode, std::less<>> StandIns;
    std::map<std::string, DataNode, std::less<>> Land;
};

/// The value under a name, or a failure at the place that asked for it.
template <class T>
const T& Lookup(const std::map<std::string, T, std::less<>>& table, std::string_view kind, std::string_view name,
                const DataNode& asker) {
    if (const auto found = table.find(name); found != table.end())
        return found->second;
    std::vector<std::string_view> known;
    for (const auto& entry : table)
        known.push_back(entry.first);
    asker.FailUnknown(kind, name, known);
}

} // namespace skerrow
