#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Curve.h"

namespace skerrow {

struct LevelInfo {
    RECORD(LevelInfo);

    /// Only a label for whoever edits the table.
    int Level = 0;
    int XpRequired = 0;
};

/// The experience that each level takes.
class BrinkoLevelSystem : public Asset {
    REFLECTED(BrinkoLevelSystem);

public:
    static constexpr std::string_view Path = "Level/Level System";

    /// Entry i is what it takes to rise from level i - 1 to level i.
    const std::vector<LevelInfo>& AllLevels() const { return Levels; }
    int GetMaxLevel() const;
    /// What it takes to leave the level; at the top, the last entry. -1 for an empty table.
    int GetXpToLevelUp(int level) const;

private:
    bool HasLevels() const;

    std::vector<LevelInfo> Levels;
    Curve LevelCurve = Curve::Linear({{0, 0}, {30, 500}});
};

} // namespace skerrow
