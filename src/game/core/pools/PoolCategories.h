#pragma once

#include "game/core/pools/PoolIds.h"

namespace skerrow {

/// What sets one category of the pools apart from the others.
struct PoolCategory {
    E_OBJECT_CATERGORY Category;
    const EnumTable& Ids;
    /// What its getter calls an object that it cannot find; empty when it does not complain.
    std::string_view Noun;
    /// Whether asking for NONE is a mistake.
    bool RefusesNone;

    int IdCount() const { return static_cast<int>(Ids.Names.size()) - 1; }
    /// "Pools/WAKE".
    std::string Folder() const;
    /// "Pools/WAKE/TORPEDO".
    std::string TemplatePath(int id) const;
};

/// In the order of E_OBJECT_CATERGORY.
std::span<const PoolCategory> PoolCategories();

} // namespace skerrow
