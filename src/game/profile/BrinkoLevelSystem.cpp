/*
 * Answers how high the levels go and how much experience each takes from one table, and has a
 * content rule that checks the table's length and order.
 */
#include "game/profile/BrinkoLevelSystem.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT_RECORD(LevelInfo, FIELDS(Level, XpRequired));
REFLECT(BrinkoLevelSystem, Asset, FIELDS(Levels, LevelCurve));

bool BrinkoLevelSystem::HasLevels() const {
    if (Levels.empty())
        Log::Error("LevelSystem: No levels in LevelSystem");
    return !Levels.empty();
}

// Entry 0 counts as level 0, so 31 entries make 30 the highest level.
int BrinkoLevelSystem::GetMaxLevel() const {
    return HasLevels() ? CountOf(Levels) - 1 : 0;
}

// With 31 entries, level 5 reads entry 6, while level 30 is clamped to 29 and reads entry 30. The
// emptiness check must come first, as an empty table has no entry to read.
int BrinkoLevelSystem::GetXpToLevelUp(int level) const {
    return HasLevels() ? Levels[std::clamp(level, -1, GetMaxLevel() - 1) + 1].XpRequired : -1;
}

const ContentRule levelsRise("Level table", [](ContentCheck& check) {
    // Enemy strength is tabled up to this level.
    constexpr int leastMaxLevel = 30;
    if (const auto* table = check.ExpectResource<BrinkoLevelSystem>(BrinkoLevelSystem::Path)) {
        check.Expect(table->GetMaxLevel() >= leastMaxLevel, *table, "must reach level 30");
        // Equal neighbours pass; only a drop fails.
        check.Expect(std::ranges::is_sorted(table->AllLevels(), {}, &LevelInfo::XpRequired), *table,
                     "no level may take less experience than the one before");
    }
});

} // namespace skerrow
