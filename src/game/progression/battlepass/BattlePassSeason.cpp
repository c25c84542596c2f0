#include "game/progression/battlepass/BattlePassSeason.h"

#include "engine/assets/Catalogue.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

namespace BattlePass {
namespace {

Catalogue<BattlePassSeason> seasons("BattlePass/");

} // namespace

REFLECT_RECORD(BattlePassTier, FIELDS(Tier, RequiredRank));
REFLECT(BattlePassSeason, Asset, FIELDS(SeasonID, SeasonName, SeasonOrder, Tiers));

const std::vector<Ref<BattlePassSeason>>& BattlePassSeason::Seasons() {
    return seasons.All();
}

Ref<BattlePassSeason> BattlePassSeason::GetSeasonAt(int index) {
    BattlePassSeason* found = seasons.Find([&](const BattlePassSeason& season) { return season.SeasonOrder == index; });
    // PENDING: the first season's content; until then an empty catalogue is not reported
    if (!found && !Seasons().empty())
        Log::Error("BattlePassSeason.GetSeasonAt: Could not find season at index {}/{}", index, Seasons().size());
    return found;
}

BattlePassTier BattlePassSeason::GetTierAt(int tierIndex) const {
    if (tierIndex >= 0 && tierIndex < CountOf(Tiers))
        return Tiers[tierIndex];
    Log::Error("BattlePassSeason.GetCurrentTier: index out of range! Trying to get {} / {}", tierIndex, Tiers.size());
    return {};
}

} // namespace BattlePass

} // namespace skerrow
