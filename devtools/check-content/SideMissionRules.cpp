// What the huts' jobs need: a job for every difficulty that a level draws, lent things that exist, wrecks, bottles
// that wait, and in every locale the free places and sights that the jobs send the player to.

#include "engine/assets/ContentCheck.h"
#include "engine/physics/Collider.h"
#include "game/core/data/RandomFromCurve.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/items/Item_Fetch.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/StoryMission.h"
#include "game/missions/kinds/Mission_Collect.h"
#include "game/missions/kinds/Mission_Fetch.h"
#include "game/missions/kinds/Mission_Kill.h"
#include "game/missions/kinds/Mission_TestItem.h"
#include "game/missions/kinds/Mission_TestShip.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/SpareHutPlace.h"
#include "game/world/pickups/CollectableItem_MoveToPlayer.h"
#include "game/world/triggers/EnvironmentTriggers.h"
#include "game/world/volumes/IslandTrigger.h"
#include "game/world/volumes/WorldLocaleVolume.h"

#include <map>
#include <set>

namespace skerrow {
namespace {

// Checks that the side missions have what they need: jobs for the difficulties that the curves
// draw, pools and templates that resolve, and places in the world to send the player to. Each rule
// is a titled lambda that reports through the ContentCheck it is handed, and no rule depends on
// another. The last one sorts the world's objects into locales by the flat boxes of the locale
// volumes, then counts and measures them locale by locale.
constexpr int CurveLevels[] = {1, 10, 20};
// Steps, not readings: both ends are included, so a curve is read at 0, 0.005, 0.01 and so on up
// to 1, which makes 201 readings. A difficulty that lies wholly between two of them is not seen.
constexpr int CurveSamples = 200;
/// The highest ship level that a test offers in each band, and the lowest of the band.
constexpr std::pair<int, int> ShipBands[] = {{0, 9}, {10, 19}, {20, 30}};
constexpr int SparePlacesPerLocale = 3;
constexpr FloatRange FarHutRange{35, 150};
/// Clear of an island's shore, and of a hut's stilts.
constexpr float ClearOfSlots = 12;
constexpr float ClearOfHutPlaces = 6;

std::set<E_MISSION_DIFFICULTY> DrawnDifficulties(ContentCheck& check) {
    std::set<E_MISSION_DIFFICULTY> drawn;
    for (const int level : CurveLevels) {
        const auto* curve =
            check.ExpectResource<RandomDifficultyFromCurve>(fmt::format("Curves/Missions/Curve_Mission_Lv{}", level));
        // A curve that did not load is null and ends the loop before its first pass, so the other
        // levels are still sampled.
        for (int i = 0; curve && i <= CurveSamples; ++i)
            drawn.insert(curve->GetDifficulty(curve->GetRandomValue(static_cast<float>(i) / CurveSamples)));
    }
    return drawn;
}

/// A job that the world can never make unavailable.
bool IsAlwaysOffered(const Mission& mission) {
    if (As<const Mission_Kill>(&mission))
        return true;
    const auto* collect = As<const Mission_Collect>(&mission);
    // Relies on the order of the enum: kinds up to and including CHEST count, later ones do not. A
    // new kind placed before CHEST would be taken for one that is always on offer.
    return collect && ToInt(collect->CollectType) <= ToInt(E_MISSION_COLLECT_TYPE::CHEST);
}

// One pool that is available at both levels is enough, and so are two that cover one level each. A
// mission without bonuses fails, since any_of over nothing is false.
bool PaysAtBothLevels(const Mission& mission) {
    const auto pays = [&](bool high) {
        return std::ranges::any_of(mission.Bonuses,
                                   [&](const MissionBonusPool& pool) { return pool.IsAvailable(high); });
    };
    return pays(true) && pays(false);
}

const ContentRule everyDrawnDifficultyHasAJob("Side missions for every difficulty", [](ContentCheck& check) {
    for (const E_MISSION_DIFFICULTY difficulty : DrawnDifficulties(check)) {
        // One and the same mission must meet every condition. A hunt that pays only high and a
        // haul that pays only low do not add up to a job.
        const bool found = std::ranges::any_of(Mission::AllMissions(), [&](const Ref<Mission>& mission) {
            return !As<StoryMission>(mission) && mission->Difficulty == difficulty && IsAlwaysOffered(*mission) &&
                   PaysAtBothLevels(*mission);
        });
        check.Expect(found, fmt::format("the side missions of difficulty {}", difficulty),
                     "a mission curve draws it, so a hunt or a haul of it must pay at both reward levels");
    }
});

const ContentRule rumHuntsHaveWrecksAndBottlesThatWait("Rum hunts", [](ContentCheck& check) {
    for (const Ref<Mission_CollectWorld>& hunt : check.All<Mission_CollectWorld>()) {
        // all_of is true for an empty list, so emptiness is tested on its own. A single unset
        // entry fails the hunt even when the others are set.
        check.Expect(
            !hunt->ShipwreckPrefabs.empty() &&
                std::ranges::all_of(hunt->ShipwreckPrefabs, [](const auto& w) { return static_cast<bool>(w); }),
            *hunt, "a rum hunt raises wrecks, and needs at least one template of them");
        const auto* bottle =
            Resources::Load<SceneObject>(fmt::format("Pools/COLLECTABLE/{}", hunt->CollectableToSpawn));
        check.Expect(bottle && bottle->GetInChildren<CollectableItem_WorldMission>(Inactive::Include), *hunt,
                     "its bottles must be world mission pickups, which never time out: a hunt may last all day");
    }
});

const ContentRule shipTestsSpanEveryBand("Ship tests", [](ContentCheck& check) {
    for (const Ref<Mission_TestShip>& test : check.All<Mission_TestShip>()) {
        for (const std::string& id : test->ShipPool)
            check.Expect(Ship::DoesExist(id), *test, fmt::format("its pool names {}, which is no ship", id));
        for (const auto [lowest, highest] : ShipBands) {
            // Both ends belong to the band: level 9 fills the first, level 10 the second, and
            // level 31 none.
            const bool any = std::ranges::any_of(test->ShipPool, [&](const std::string& id) {
                const Ref<Ship> ship = Ship::GetPlayerShip(id);
                return ship && lowest <= ship->ShipLevel && ship->ShipLevel <= highest;
            });
            check.Expect(any, *test, fmt::format("its pool needs a ship of levels {} to {}", lowest, highest));
        }
    }
});

const ContentRule itemTestsLendRealItems("Item tests", [](ContentCheck& check) {
    for (const Ref<Mission_TestItem>& test : check.All<Mission_TestItem>()) {
        check.Expect(!test->ItemPool.empty(), *test, "an item test needs items to lend");
        for (const std::string& id : test->ItemPool) {
            const Ref<ShipItem> item = ShipItem::GetItemById(id);
            check.Expect(item && !item->IsConsumable() && !As<Item_Fetch>(item), *test,
                         fmt::format("its pool names {}, which is no item that a slot can hold", id));
        }
    }
});

const ContentRule fetchesHaveSomethingToFetch("Fetch items", [](ContentCheck& check) {
    if (check.All<Mission_Fetch>().empty())
        return;
    const Ref<ShipItem> tooth = ShipItem::GetItemById(Mission_Fetch::DefaultFetchItemID);
    check.Expect(tooth && As<Item_Fetch>(tooth), "Items/", "a fetch lends its default item, a fetch item of that id");
});

struct LocaleBox {
    E_WORLD_LOCALE Locale;
    Vec3 Center;
    Vec3 Size;

    // Height is ignored and the edges are inside. With a centre at x 100 and a width of 40, x from
    // 80 to 120 is held.
    bool Holds(Vec3 point) const {
        return std::abs(point.x - Center.x) <= Size.x / 2 && std::abs(point.z - Center.z) <= Size.z / 2;
    }
};

// A volume without a box collider gives no box. The order is kept, and it matters where boxes
// overlap, because LocaleOf takes the first that holds the point.
std::vector<LocaleBox> LocaleBoxes(const SceneObject& world) {
    std::vector<LocaleBox> boxes;
    for (const Ref<WorldLocaleVolume>& volume : world.GetAllInChildren<WorldLocaleVolume>(Inactive::Include))
        if (const auto* box = volume->Self().Get<BoxCollider>())
            boxes.push_back({volume->Locale, Flat(volume->Self().Position()), box->Size});
    return boxes;
}

std::optional<E_WORLD_LOCALE> LocaleOf(const std::vector<LocaleBox>& boxes, Vec3 point) {
    for (const LocaleBox& box : boxes)
        if (box.Holds(point))
            return box.Locale;
    return std::nullopt;
}

// Objects outside every box are dropped, and a locale without any has no key in the map, so
// callers must ask contains before at.
template <class T>
std::map<E_WORLD_LOCALE, std::vector<Vec3>> ByLocale(const SceneObject& world, const std::vector<LocaleBox>& boxes) {
    std::map<E_WORLD_LOCALE, std::vector<Vec3>> found;
    for (const Ref<T>& each : world.GetAllInChildren<T>(Inactive::Include))
        if (const auto locale = LocaleOf(boxes, Flat(each->Self().Position())))
            found[*locale].push_back(Flat(each->Self().Position()));
    return found;
}

// With no places at all the result is the largest float, so a test for a least distance passes.
float NearestOf(const std::vector<Vec3>& places, Vec3 point) {
    float nearest = std::numeric_limits<float>::max();
    for (const Vec3 place : places)
        nearest = std::min(nearest, DistanceTo(place, point));
    return nearest;
}

const ContentRule everyLocaleKeepsWhatJobsNeed("Mission places in every locale", [](ContentCheck& check) {
    const auto* world = check.ExpectResource<SceneObject>("Sea/World");
    if (!world)
        return;
    const std::vector<LocaleBox> boxes = LocaleBoxes(*world);
    const auto spares = ByLocale<SpareHutPlace>(*world, boxes);
    const auto huts = ByLocale<MissionGiver>(*world, boxes);
    const auto birds = ByLocale<EnvironmentTrigger_Birds>(*world, boxes);
    const auto whales = ByLocale<EnvironmentTrigger_Whale>(*world, boxes);
    // Islands are gathered from the whole world and not by locale, because one just over a border
    // can still crowd a spare place.
    std::vector<Vec3> slots;
    for (const Ref<IslandTrigger>& slot : world->GetAllInChildren<IslandTrigger>(Inactive::Include))
        slots.push_back(Flat(slot->Self().Position()));
    // Joined across locales for the same reason, though a hut outside every locale box is not
    // among them.
    std::vector<Vec3> allHuts;
    for (const auto& [locale, places] : huts)
        allHuts.insert(allHuts.end(), places.begin(), places.end());

    for (const E_WORLD_LOCALE locale : {E_WORLD_LOCALE::ORC, E_WORLD_LOCALE::HUMAN, E_WORLD_LOCALE::ELF,
                                        E_WORLD_LOCALE::DWARF, E_WORLD_LOCALE::VIKING}) {
        const std::string where = fmt::format("Sea/World, the {} waters", locale);
        // Calling at with a missing key throws, so a locale with nothing of the kind is counted as
        // 0 first.
        const auto count = [&](const auto& found) { return found.contains(locale) ? CountOf(found.at(locale)) : 0; };
        check.Expect(count(spares) >= SparePlacesPerLocale, where,
                     "a rum hunt takes three free places: keep three spare");
        check.Expect(count(birds) >= 1 && count(whales) >= 1, where,
                     "bird and whale watching need a flock and a whale");
        if (spares.contains(locale))
            for (const Vec3 place : spares.at(locale))
                check.Expect(NearestOf(slots, place) >= ClearOfSlots && NearestOf(allHuts, place) >= ClearOfHutPlaces,
                             where, "a spare place must lie on open water, clear of islands and hut places");
        if (huts.contains(locale))
            for (const Vec3 hut : huts.at(locale)) {
                // Partners are sought within the locale only. A hut also meets itself here, but at
                // distance 0, below the range, so it cannot be its own partner. Two huts 40 apart
                // serve each other; two that are 30 apart, with no third, both fail.
                const bool partnered = std::ranges::any_of(
                    huts.at(locale), [&](Vec3 other) { return FarHutRange.IsInRange(DistanceTo(hut, other)); });
                check.Expect(partnered, where,
                             "every hut place needs another 35 to 150 away, for fetches and deliveries");
            }
    }
});

} // namespace
} // namespace skerrow
