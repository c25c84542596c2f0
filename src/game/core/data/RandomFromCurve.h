#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Curve.h"
#include "game/items/ItemEnums.h"
#include "game/missions/MissionDifficulty.h"

namespace skerrow {

/// A chance shaped by a curve: a draw reads the curve at an even random number from 0 to 1.
class RandomValueFromCurve : public Asset {
    REFLECTED(RandomValueFromCurve);

public:
    skerrow::Curve Curve = skerrow::Curve::Linear({{0, 0}, {1, 1}});

    float GetRandomValue() const;
    float GetRandomValue(float value) const { return Curve.Evaluate(value); }
};

/// Succeeds where the curve lies above a threshold.
class RandomBoolFromCurve : public RandomValueFromCurve {
    REFLECTED(RandomBoolFromCurve);

public:
    float RequiredValue = 0.5f;

    bool Success() const { return GetRandomValue() > RequiredValue; }
    bool Success(float value) const { return Success(value, RequiredValue); }
    bool Success(float value, float requiredValue) const { return GetRandomValue(value) > requiredValue; }
};

struct DifficultyCurveLookup {
    RECORD(DifficultyCurveLookup);
    E_MISSION_DIFFICULTY Difficulty = E_MISSION_DIFFICULTY::EASY;
    float RequiredValue = 0;
};

/// Gives the entry with the highest threshold below the value, or else the last, so write them highest first.
class RandomDifficultyFromCurve : public RandomValueFromCurve {
    REFLECTED(RandomDifficultyFromCurve);

public:
    std::vector<DifficultyCurveLookup> CurveLookups;

    E_MISSION_DIFFICULTY GetDifficulty() const { return GetDifficulty(GetRandomValue()); }
    E_MISSION_DIFFICULTY GetDifficulty(float value) const;
};

struct RarityCurveLookup {
    RECORD(RarityCurveLookup);
    E_ITEM_RARITY Rarity = E_ITEM_RARITY::COMMON;
    float RequiredValue = 0;
};

/// The same for rarities.
class RandomRarityFromCurve : public RandomValueFromCurve {
    REFLECTED(RandomRarityFromCurve);

public:
    std::vector<RarityCurveLookup> CurveLookups;

    E_ITEM_RARITY GetRarity() const { return GetRarity(GetRandomValue()); }
    E_ITEM_RARITY GetRarity(float value) const;
};

} // namespace skerrow
