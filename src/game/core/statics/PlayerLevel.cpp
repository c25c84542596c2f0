/*
 * Maps the level of the loaded profile to boss damage, item rarities and chests. Each function
 * holds its own table of level bands and hands it to one shared lookup, which reads the level anew
 * at each call, so a level-up shows in the next result without any refresh.
 */
#include "game/core/statics/PlayerLevel.h"

#include "game/profile/PlayerProfile.h"

namespace skerrow::BrinkoStatics {
namespace {

using enum E_ITEM_RARITY;
using Rarities = std::vector<E_ITEM_RARITY>;

template <class T>
struct Band {
    int FromLevel;
    T Value;
};

/// The value of the highest band that the player has reached. The bands are in rising order.
template <class T>
T ByLevel(std::initializer_list<Band<T>> bands) {
    // Starting at the first band gives a level below all of them a value too, so the table must
    // not be empty. Later matches overwrite earlier ones: at level 12, key rarities match 1, 6 and
    // 11, and the band of 11 stays. Out of rising order, a lower band could win.
    const int level = PlayerProfile::LoadedLevel();
    const Band<T>* reached = bands.begin();
    for (const Band<T>& band : bands)
        if (level >= band.FromLevel)
            reached = &band;
    return reached->Value;
}

float BossDamageFactor() {
    return ByLevel<float>({{1, 1}, {5, 1.25f}, {10, 1.5f}, {15, 1.75f}, {20, 2}, {25, 2.25f}, {30, 2.5f}});
}

} // namespace

// At level 12 the factor is 1.5, so 30 damage becomes 45.
int ScaleBossDamage(int damage) {
    return RoundToInt(BossDamageFactor() * static_cast<float>(damage));
}

IntRange ScaleBossDamage(IntRange damage) {
    return damage * BossDamageFactor();
}

Rarities CalculateKeyRarities() {
    return ByLevel<Rarities>({{1, {COMMON}}, {6, {COMMON, UNCOMMON}}, {11, {COMMON, UNCOMMON, RARE}}});
}

Rarities CalculateStandardRarities() {
    return ByLevel<Rarities>({{1, {COMMON}}, {10, {COMMON, UNCOMMON}}, {16, {COMMON, UNCOMMON, RARE}}});
}

Rarities CalculateSpecialRarities() {
    return ByLevel<Rarities>({{1, {COMMON}}, {5, {COMMON, UNCOMMON}}, {10, {UNCOMMON, RARE}}, {16, {RARE, LEGENDARY}}});
}

// The result is not the player's own level: level 7 gives 9 and level 12 gives 15, while 16 and
// above stay at 16.
int CalculateChestLevelFromPlayerLevel() {
    return ByLevel<int>({{1, 5}, {6, 9}, {10, 15}, {16, 16}});
}

E_COLLECTABLE_ITEM CalculateChestRarityFromPlayerLevel() {
    using enum E_COLLECTABLE_ITEM;
    return ByLevel<E_COLLECTABLE_ITEM>({{1, CHEST_UNCOMMON}, {10, CHEST_RARE}, {16, CHEST_LEGENDARY}});
}

E_ITEM_RARITY CalculateRarityFromPlayerLevel() {
    return ByLevel<E_ITEM_RARITY>({{1, UNCOMMON}, {10, RARE}, {16, LEGENDARY}});
}

} // namespace skerrow::BrinkoStatics
