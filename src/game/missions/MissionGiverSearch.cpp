/*
 * Finds huts in the shared list of registered huts. The searches for idle huts first clean or
 * refill the list, then filter by locale, state and distance, and shuffle, so their results come
 * in random order. FindNeatestFromPosition compares distances instead and reads the list as it
 * stands.
 */
#include "game/missions/MissionGiver.h"

#include "engine/base/Lists.h"
#include "engine/scene/Scene.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/world/chunks/ChunkManager.h"

namespace skerrow {
namespace {

constexpr FloatRange OffscreenRange{15, 45};

bool InRange(const MissionGiver& giver, Vec3 center, FloatRange range) {
    return range.IsInRange(DistanceTo(giver.Self().Position(), center));
}

} // namespace

std::vector<Ref<MissionGiver>>& MissionGiver::FilledRegistry() {
    // Dead entries go first: a list holding nothing else would not count as empty and would not be
    // refilled.
    std::erase_if(AllMissionGivers, [](const Ref<MissionGiver>& giver) { return !giver; });
    if (AllMissionGivers.empty())
        for (const Ref<MissionGiver>& giver : Scene::FindAll<MissionGiver>(Inactive::Include))
            AllMissionGivers.push_back(giver);
    return AllMissionGivers;
}

E_WORLD_LOCALE MissionGiver::SearchLocale(Vec3 center) {
    const E_WORLD_LOCALE locale =
        GameManager::Instance() ? GameManager::Instance()->CurrentLocale : E_WORLD_LOCALE::NONE;
    // A negative value counts as no locale; then the chunk manager decides by position, and
    // without one the answer is HUMAN.
    if (ToInt(locale) >= 0)
        return locale;
    return ChunkManager::Current ? ChunkManager::Current->GetLocaleByPosition(center) : E_WORLD_LOCALE::HUMAN;
}

std::vector<Ref<MissionGiver>> MissionGiver::FindNearestInRange(Vec3 center, FloatRange range) {
    const std::vector<Ref<MissionGiver>>& registry = FilledRegistry();
    const E_WORLD_LOCALE locale = SearchLocale(center);
    std::vector<Ref<MissionGiver>> found;
    for (const Ref<MissionGiver>& giver : registry)
        if (giver->Locale == locale && giver->IsAvailable() && InRange(*giver, center, range))
            found.push_back(giver);
    return InRandomOrder(std::move(found));
}

Ref<MissionGiver> MissionGiver::GetNeatestOffscreenFromPosition(Vec3 inPosition) {
    const std::vector<Ref<MissionGiver>> found = FindNearestInRange(inPosition, OffscreenRange);
    return found.empty() ? nullptr : GetRandom(found);
}

std::vector<Ref<MissionGiver>> MissionGiver::FindAmountInRange(Vec3 center, int amount, FloatRange range) {
    const std::vector<Ref<MissionGiver>>& registry = FilledRegistry();
    const E_WORLD_LOCALE locale = SearchLocale(center);
    // With three registered huts and an amount of 3 the limit is 2. An empty list gives -1, which
    // the cut below raises to 0.
    const int limit = std::min(amount, CountOf(registry) - 1);
    const auto pass = [&](bool withinRange) {
        std::vector<Ref<MissionGiver>> found;
        // Shuffling before the cut makes the shortened list a random sample rather than the huts
        // registered first.
        for (const Ref<MissionGiver>& giver : InRandomOrder(registry))
            if (giver->Locale == locale && giver != Ref<MissionGiverBase>(Current) && giver->IsAvailable() &&
                (!withinRange || InRange(*giver, center, range)))
                found.push_back(giver);
        if (CountOf(found) > std::max(limit, 0))
            found.resize(std::max(limit, 0));
        return found;
    };
    std::vector<Ref<MissionGiver>> found = pass(true);
    // The second pass drops only the range: locale, idle state and the exclusion of Current still
    // hold, so it can come back empty too.
    return found.empty() ? pass(false) : found;
}

Ref<MissionGiver> MissionGiver::FindInRangeByDifficulty(Vec3 center, int amount, FloatRange range,
                                                        E_MISSION_DIFFICULTY difficulty) {
    const std::vector<Ref<MissionGiver>> found = FindAmountInRange(center, amount, range);
    if (found.empty())
        return nullptr;
    // The index stops at the last entry: a difficulty value of 3 with two huts found gives index
    // 1.
    return found[std::min(ToInt(difficulty), CountOf(found) - 1)];
}

Ref<MissionGiver> MissionGiver::FindNeatestFromPosition(Vec3 inPosition) {
    Ref<MissionGiver> nearest;
    // The strict comparison leaves a tie with the hut that comes earlier in the list. Dead entries
    // are skipped here, because this search does not remove them.
    for (const Ref<MissionGiver>& giver : AllMissionGivers)
        if (giver && (!nearest || DistanceTo(giver->Self().Position(), inPosition) <
                                      DistanceTo(nearest->Self().Position(), inPosition)))
            nearest = giver;
    return nearest;
}

} // namespace skerrow
