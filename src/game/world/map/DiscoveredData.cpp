/*
 * Keeps the list of places that the player can discover and finds them by distance. The
 * constructor collects the places, FindDiscoverables brings back the saved finds and starts a
 * repeating check, and each check marks whatever the living player's ship has come near. Finds are
 * written to the loaded profile after a check that found something, and at a pause outside warmup.
 */
#include "game/world/map/DiscoveredData.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Constants.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

#include <algorithm>

namespace skerrow {
namespace {

constexpr float CheckPeriod = 1;
/// Places this near a removed position go with it.
constexpr float RemoveDistance = 2;

// Keeps the first of each and the order: A, B, A becomes A, B. Every place is compared with those
// already kept, so the cost grows with the square of the list.
void RemoveDuplicates(std::vector<Ref<IDiscoverable>>& places) {
    std::vector<Ref<IDiscoverable>> unique;
    for (const Ref<IDiscoverable>& place : places)
        if (std::ranges::find(unique, place) == unique.end())
            unique.push_back(place);
    places = std::move(unique);
}

} // namespace

// Callbacks can outlive this object. They share the cell that Self points to, and the destructor
// sets it to null, so a late call finds null and does nothing.
DiscoveredData::DiscoveredData(Component& builder) : Owner(&builder), Self(std::make_shared<DiscoveredData*>(this)) {
    GameManager::OnPauseToggled.Add(&builder, [self = Self](bool paused, int) {
        if (*self)
            (*self)->OnPauseToggled(paused);
    });
    // Places below the builder are also found by the scene-wide search when it covers them, hence
    // the duplicates removed afterwards.
    for (const Ref<IDiscoverable>& place : builder.Self().GetAllInChildren<IDiscoverable>(Inactive::Include))
        DiscoveredObjects.push_back(place);
    for (const Ref<IDiscoverable>& place : Scene::FindAll<IDiscoverable>())
        DiscoveredObjects.push_back(place);
    RemoveDuplicates(DiscoveredObjects);
}

DiscoveredData::~DiscoveredData() {
    *Self = nullptr;
    RemovePauseableEvent(DistanceEvent);
}

void DiscoveredData::FindDiscoverables() {
    // The profile must fill in the saved flags before the loop below reads them.
    if (PlayerProfile* profile = PlayerProfile::LoadedProfile)
        profile->RetrieveDiscoverables(DiscoveredObjects);
    // Walks a copy, so that a change to the list made from a place's Discover can't upset the
    // loop.
    for (const Ref<IDiscoverable>& place : std::vector(DiscoveredObjects))
        if (place && place->HasBeenDiscovered())
            place->Discover();
    if (!DistanceEvent && Owner)
        DistanceEvent = InvokePauseable(
            Owner.Get(),
            [self = Self] {
                if (*self)
                    (*self)->Discover();
            },
            CheckPeriod, true);
}

void DiscoveredData::Discover() {
    bool foundAny = false;
    // The index moves on only when nothing was erased: with the entry at 2 gone, the one from 3
    // slides into its place and is looked at next.
    for (std::size_t index = 0; index < DiscoveredObjects.size();) {
        Ref<Ship> ship;
        if (!GameManager::IsPlayerAlive(ship))
            return;
        const Ref<IDiscoverable> place = DiscoveredObjects[index];
        if (!place) {
            DiscoveredObjects.erase(DiscoveredObjects.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        if (!place->HasBeenDiscovered() &&
            DistanceTo(place->WorldPosition(), ship->Self()) < BrinkoStatics::DISCOVER_DISTANCE) {
            // Marked first, so the place already counts as found while its Discover runs, and
            // later checks pass it over.
            place->SetHasBeenDiscovered(true);
            place->Discover();
            foundAny = true;
        }
        ++index;
    }
    // One save covers all the finds of a check.
    if (foundAny)
        if (PlayerProfile* profile = PlayerProfile::LoadedProfile)
            profile->SaveDiscoverables(DiscoveredObjects);
}

void DiscoveredData::OnPauseToggled(bool paused) {
    if (paused && !GameManager::IsWarmupMode())
        if (PlayerProfile* profile = PlayerProfile::LoadedProfile)
            profile->SaveDiscoverables(DiscoveredObjects);
}

void DiscoveredData::Add(IDiscoverable& discoverable) {
    const Ref<IDiscoverable> place(&discoverable);
    if (std::ranges::find(DiscoveredObjects, place) == DiscoveredObjects.end())
        DiscoveredObjects.push_back(place);
    RemoveDuplicates(DiscoveredObjects);
}

// Takes out every place in range, not just the nearest, along with entries whose object is gone.
// The limit is inclusive: a place 2 units away goes, one at 2.1 stays.
void DiscoveredData::Remove(Vec3 position) {
    std::erase_if(DiscoveredObjects, [position](const Ref<IDiscoverable>& place) {
        return !place || DistanceTo(place->WorldPosition(), position) <= RemoveDistance;
    });
}

} // namespace skerrow
