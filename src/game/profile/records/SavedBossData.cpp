/*
 * Tracks a boss's tiers, by default at levels 1, 10 and 20, and which of them are beaten.
 * UpdateKilledBoss fills them from the lowest up, while HasKilledBossBefore searches from the
 * highest down. The constructor sets the defaults first and then lays the saved text over them.
 */
#include "game/profile/records/SavedBossData.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace skerrow {

namespace {

constexpr std::array<BossLevelData, 3> DefaultTiers = {{{1}, {10}, {20}}};

// A player level below 1 counts as 1, so the default first tier is within reach of everyone.
bool IsReached(const BossLevelData& tier, int playerLevel) {
    return tier.Level <= std::clamp(playerLevel, DefaultTiers.front().Level, DefaultTiers.back().Level);
}

} // namespace

SavedBossData::SavedBossData(E_BOSS_TYPE bossType, std::string_view saveText) : BossType(bossType) {
    InitializeLevels();
    const auto parts = Split(saveText, '#');
    // A text without exactly three parts, such as an empty one, is ignored as a whole. A bad part
    // further on ends the reading but keeps the tiers already read.
    if (parts.size() != Levels.size())
        return;
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto pieces = Split(parts[i], '$');
        if (pieces.size() < 2)
            return;
        Levels[i] = {ParseInt(pieces[0]).value_or(0), ParseBool(pieces[1]).value_or(false)};
    }
}

void SavedBossData::InitializeLevels() {
    Levels = DefaultTiers;
}

std::string SavedBossData::GenerateSaveString() const {
    return Join(Levels, "#",
                [](const BossLevelData& tier) { return fmt::format("{}${}", tier.Level, BoolText(tier.HasDefeated)); });
}

bool SavedBossData::HasKilledBossBefore(int level) const {
    for (auto tier = Levels.rbegin(); tier != Levels.rend(); ++tier)
        if (IsReached(*tier, level))
            return tier->HasDefeated;
    return false;
}

int SavedBossData::GetLowestDefeatedBossLevel() const {
    const auto* standing = FindIf(Levels, [](const BossLevelData& tier) { return !tier.HasDefeated; });
    if (!standing)
        return -1;
    Log::Info("Boss {} level {} hasDefeated? {}", BossType, standing->Level, BoolText(standing->HasDefeated));
    return standing->Level;
}

void SavedBossData::UpdateKilledBoss(int playerLevel) {
    // At level 15 with nothing beaten, the first kill marks tier 1 and the second tier 10. Tier 20
    // stays open until the player reaches level 20.
    const auto isNext = [&](const BossLevelData& tier) { return !tier.HasDefeated && IsReached(tier, playerLevel); };
    if (BossLevelData* tier = FindIf(Levels, isNext))
        tier->HasDefeated = true;
}

} // namespace skerrow
