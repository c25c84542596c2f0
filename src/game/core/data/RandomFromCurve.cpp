/*
 * Turns a random draw into a difficulty or a rarity: the curve is read at an even random number,
 * and the result picks an entry by its threshold. Content rules check the tables that this lookup
 * relies on.
 */
#include "game/core/data/RandomFromCurve.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"

namespace skerrow {
namespace {

// The comparison is strict: with thresholds 0.8, 0.5 and 0, a value of 0.8 picks 0.5, and a value
// of 0 has nothing below it and falls to the last entry. An empty list throws from at, since its
// size less one wraps round.
template <class Lookup>
const Lookup& HighestBelow(const std::vector<Lookup>& lookups, float value) {
    const Lookup* best = nullptr;
    for (const Lookup& lookup : lookups)
        if (lookup.RequiredValue < value && (!best || lookup.RequiredValue > best->RequiredValue))
            best = &lookup;
    return best ? *best : lookups.at(lookups.size() - 1);
}

// The lookup scans in any order, but its fallback is the last entry, which is the lowest threshold
// only in a sorted table. Equal neighbours pass.
template <class Draw>
void CheckThresholds(ContentCheck& check) {
    for (const Ref<Draw>& draw : check.All<Draw>()) {
        const auto threshold = [](const auto& lookup) { return lookup.RequiredValue; };
        check.Expect(!draw->CurveLookups.empty() &&
                         std::ranges::is_sorted(draw->CurveLookups, std::greater(), threshold),
                     *draw, "CurveLookups needs at least one entry, and the highest threshold first");
    }
}

const ContentRule difficultyTables("Difficulty tables", CheckThresholds<RandomDifficultyFromCurve>);
const ContentRule rarityTables("Rarity tables", CheckThresholds<RandomRarityFromCurve>);

} // namespace

REFLECT(RandomValueFromCurve, Asset, FIELDS(Curve));
REFLECT(RandomBoolFromCurve, RandomValueFromCurve, FIELDS(RequiredValue));
REFLECT_RECORD(DifficultyCurveLookup, FIELDS(Difficulty, RequiredValue));
REFLECT(RandomDifficultyFromCurve, RandomValueFromCurve, FIELDS(CurveLookups));
REFLECT_RECORD(RarityCurveLookup, FIELDS(Rarity, RequiredValue));
REFLECT(RandomRarityFromCurve, RandomValueFromCurve, FIELDS(CurveLookups));

float RandomValueFromCurve::GetRandomValue() const {
    return GetRandomValue(Random.Value());
}

E_MISSION_DIFFICULTY RandomDifficultyFromCurve::GetDifficulty(float value) const {
    return HighestBelow(CurveLookups, value).Difficulty;
}

E_ITEM_RARITY RandomRarityFromCurve::GetRarity(float value) const {
    return HighestBelow(CurveLookups, value).Rarity;
}

} // namespace skerrow
