#pragma once

#include "game/bosses/BossType.h"

#include <array>
#include <string>

namespace skerrow {

struct BossLevelData {
    int Level = 0;
    bool HasDefeated = false;

    bool operator==(const BossLevelData&) const = default;
};

/// Which of a camp boss's three tiers the player has beaten.
struct SavedBossData {
    /// Reads the form of GenerateSaveString. What does not read keeps its default.
    explicit SavedBossData(E_BOSS_TYPE bossType = {}, std::string_view saveText = {});

    E_BOSS_TYPE BossType;
    std::array<BossLevelData, 3> Levels;

    void InitializeLevels();
    /// "1$True#10$False#20$False".
    std::string GenerateSaveString() const;
    /// Looks at the highest tier that a player of this level has reached.
    bool HasKilledBossBefore(int level) const;
    /// Despite its name, the level of the first tier not yet defeated; -1 when all are.
    int GetLowestDefeatedBossLevel() const;
    /// Defeats the first standing tier that a player of this level has reached.
    void UpdateKilledBoss(int playerLevel);
};

} // namespace skerrow
