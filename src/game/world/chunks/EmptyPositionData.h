#pragma once

#include "game/core/data/Ranges.h"
#include "game/world/WorldLocale.h"

#include "engine/base/Math.h"

#include <map>
#include <vector>

namespace skerrow {

/// The places on open water where a mission may put up a hut. A getter takes the place out of the list, and gives the
/// origin of the world when the locale has none left.
class EmptyPositionData {
public:
    std::map<E_WORLD_LOCALE, std::vector<Vec3>> Positions;

    void AddPosition(E_WORLD_LOCALE locale, Vec3 position) { Positions[locale].push_back(position); }
    int GetPositionCount(E_WORLD_LOCALE locale) const;

    Vec3 GetPositionNear(E_WORLD_LOCALE locale, Vec3 origin);
    /// The nearest one, when none lies in range.
    Vec3 GetRandomPositionInRange(E_WORLD_LOCALE locale, FloatRange range, Vec3 origin);
    Vec3 GetRandomPosition(E_WORLD_LOCALE locale);

private:
    Vec3 Take(E_WORLD_LOCALE locale, Vec3 position);
};

} // namespace skerrow
