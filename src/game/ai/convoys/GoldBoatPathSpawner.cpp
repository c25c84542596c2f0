/*
 * Builds one convoy on the default route two seconds after the first frame, then goes through the
 * locales in random order and tries up to three more on the scene's other routes. Both ways end in
 * BuildConvoy, which copies boat templates onto a route, spaces them out and gives the units on
 * board to the camp under the second boat. GoldBoatPaths holds the routes still open to later
 * locales, so a locale's turn removes its routes from it. ConvoyGuard works apart from this: it
 * cuts a unit loose from its parent.
 */
#include "game/ai/convoys/GoldBoatPathSpawner.h"

#include "engine/animation/SplineMover.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/camps/CampZones.h"
#include "game/ai/kinds/BrinkoLootEntity.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/statics/Constants.h"
#include "game/core/statics/PlayerLevel.h"

#include <algorithm>

namespace skerrow {
namespace {

constexpr float StartDelay = 2;
constexpr E_WORLD_LOCALE Locales[] = {E_WORLD_LOCALE::ORC, E_WORLD_LOCALE::HUMAN, E_WORLD_LOCALE::ELF,
                                      E_WORLD_LOCALE::DWARF, E_WORLD_LOCALE::VIKING};

// A route is matched by finding the locale's name anywhere in its own, so a route that names two
// locales goes to whichever is drawn first.
bool BelongsTo(const SplinePath& route, E_WORLD_LOCALE locale) {
    return ToLowerContains(route.Self().Name, ToLower(EnumName(locale)));
}

} // namespace

REFLECT_RECORD(GoldBoatPathSpawner::Spawnable, FIELDS(Pool));
REFLECT_RECORD(GoldBoatPathSpawner::GoldBoat, FIELDS(Rarity, Spawnables));
REFLECT(GoldBoatPathSpawner, Component, FIELDS(DefaultPath, DefaultGoldBoat, DefaultGuardBoats, GoldBoats));
REFLECT(ConvoyGuard, Component, OPERATIONS(OnAggroed));

void ConvoyGuard::OnAggroed() {
    // With no parent the unit is no longer carried along by the object above it. A second call
    // finds none and does nothing.
    if (Self().Parent())
        Self().SetParent(nullptr);
}

Routine GoldBoatPathSpawner::StartUp() {
    co_await Seconds(StartDelay);
    Initialize();
}

std::vector<Ref<SplineMover>> GoldBoatPathSpawner::DefaultConvoy(E_ITEM_RARITY rarity) const {
    // An index past the end gives an empty Ref, so a short guard list leaves a gap in the convoy.
    const auto guard = [&](int k) {
        return k < static_cast<int>(DefaultGuardBoats.size()) ? DefaultGuardBoats[k] : Ref<SplineMover>();
    };
    // The gold boat stays at index 1, where BuildConvoy looks for the camp. With guards A and B,
    // RARE sails A, gold, B; LEGENDARY B, gold, B; the rest A, gold, A.
    switch (rarity) {
    case E_ITEM_RARITY::RARE: return {guard(0), DefaultGoldBoat, guard(1)};
    case E_ITEM_RARITY::LEGENDARY: return {guard(1), DefaultGoldBoat, guard(1)};
    default: return {guard(0), DefaultGoldBoat, guard(0)};
    }
}

void GoldBoatPathSpawner::Initialize() {
    if (DefaultPath)
        BuildConvoy(DefaultConvoy(BrinkoStatics::CalculateRarityFromPlayerLevel()), *DefaultPath);

    GoldBoatPaths.clear();
    for (const Ref<SplinePath>& route : Scene::FindAll<SplinePath>(Inactive::Include))
        if (route && route != DefaultPath)
            GoldBoatPaths.push_back(route);

    // Sorting by a random key shuffles the locales, so the limit below does not favour those
    // listed first.
    std::vector<std::pair<float, E_WORLD_LOCALE>> order;
    for (const E_WORLD_LOCALE locale : Locales)
        order.emplace_back(Random.Value(), locale);
    std::ranges::stable_sort(order, {}, &std::pair<float, E_WORLD_LOCALE>::first);

    int built = 0;
    for (const auto& [key, locale] : order) {
        // An attempt counts even if the locale has no route or no boats for the rarity, so fewer
        // than MAX_NUM_PATHS convoys may come of it.
        if (BrinkoStatics::RandomBool() && built < MAX_NUM_PATHS) {
            SpawnInLocale(locale);
            ++built;
        }
    }
}

void GoldBoatPathSpawner::SpawnInLocale(E_WORLD_LOCALE locale) {
    std::vector<Ref<SplinePath>> routes;
    // Takes out all the locale's routes, not just the one that will be sailed.
    std::erase_if(GoldBoatPaths, [&](const Ref<SplinePath>& route) {
        if (!route || !BelongsTo(*route, locale))
            return false;
        routes.push_back(route);
        return true;
    });
    if (routes.empty())
        return;
    const E_ITEM_RARITY rarity = BrinkoStatics::CalculateRarityFromPlayerLevel();
    const auto* record = FindIf(GoldBoats, [&](const GoldBoat& each) { return each.Rarity == rarity; });
    if (!record || record->Spawnables.empty())
        return;
    const Spawnable& spawnable = record->Spawnables[Random.Int(0, static_cast<int>(record->Spawnables.size()))];
    BuildConvoy(spawnable.Pool, *routes[Random.Int(0, static_cast<int>(routes.size()))]);
}

void GoldBoatPathSpawner::BuildConvoy(const std::vector<Ref<SplineMover>>& boats, SplinePath& route) {
    if (boats.size() < 2) {
        Log::Error("GoldBoatPathSpawner: a convoy needs at least two boats, the second being the gold boat");
        return;
    }
    // Kept in step with the templates, an empty place included, so that the second is always the gold boat's.
    std::vector<Ref<SplineMover>> copies(boats.size());
    for (int i = 0; i < static_cast<int>(boats.size()); ++i) {
        if (!boats[i])
            continue;
        SplineMover& copy = SpawnCopy(*boats[i], route.Self().Position(), Quat(), &Self());
        copy.Self().SetActive(true);
        copy.Path = &route;
        copy.StartMoving();
        // Seconds along the route: with a BoatSpacing of 5, three boats start at 0, 5 and 10.
        copy.Seek(BoatSpacing * static_cast<float>(i));
        copies[i] = &copy;
    }
    AIEntityCampZone* camp = copies[1] ? copies[1]->Self().GetInChildren<AIEntityCampZone>(Inactive::Include) : nullptr;
    if (!camp) {
        Log::Error("GoldBoatPathSpawner: the convoy's second boat has no camp");
        return;
    }
    // Each boat gives at most one unit, the first found under it, and none if that is a loot
    // entity. The list replaces the one the camp came with.
    std::vector<Ref<BrinkoAIEntity>> guards;
    for (const Ref<SplineMover>& copy : copies)
        if (BrinkoAIEntity* unit = copy ? copy->Self().GetInChildren<BrinkoAIEntity>(Inactive::Include) : nullptr)
            if (!dynamic_cast<BrinkoLootEntity*>(unit))
                guards.emplace_back(unit);
    camp->Entities = guards;
    Built.emplace_back(camp);
}

} // namespace skerrow
