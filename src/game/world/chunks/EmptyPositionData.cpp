/*
 * Hands out free places by locale, nearest or at random; every getter ends in Take, so a place
 * given once leaves the list.
 */
#include "game/world/chunks/EmptyPositionData.h"

#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/VectorExtensions.h"

namespace skerrow {

// Uses find, as operator[] would add an entry and can't be called on a const map.
int EmptyPositionData::GetPositionCount(E_WORLD_LOCALE locale) const {
    const auto found = Positions.find(locale);
    return found == Positions.end() ? 0 : CountOf(found->second);
}

Vec3 EmptyPositionData::GetPositionNear(E_WORLD_LOCALE locale, Vec3 origin) {
    if (GetPositionCount(locale) == 0)
        return Vec3(0);
    return Take(locale, std::ranges::min(Positions[locale], {}, [&](Vec3 free) { return DistanceTo(origin, free); }));
}

// Filters a copy, so places out of range stay free for later calls.
Vec3 EmptyPositionData::GetRandomPositionInRange(E_WORLD_LOCALE locale, FloatRange range, Vec3 origin) {
    std::vector<Vec3> inRange = Positions[locale];
    std::erase_if(inRange, [&](Vec3 free) { return !range.IsInRange(DistanceTo(origin, free)); });
    return inRange.empty() ? GetPositionNear(locale, origin) : Take(locale, GetRandom(inRange));
}

Vec3 EmptyPositionData::GetRandomPosition(E_WORLD_LOCALE locale) {
    return GetPositionCount(locale) == 0 ? Vec3(0) : Take(locale, GetRandom(Positions[locale]));
}

// The position comes by value, so erasing from the list can't change what is returned.
Vec3 EmptyPositionData::Take(E_WORLD_LOCALE locale, Vec3 position) {
    RemoveFirst(Positions[locale], position);
    return position;
}

} // namespace skerrow
