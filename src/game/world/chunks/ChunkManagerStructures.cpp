/*
 * Chooses which island slots serve as structure sites and fills them from the player's profile.
 * SetStructureByLocale moves sites to nearby plain slots with draws from the world seed, so the
 * methods that look sites up by the STRUCTURE modifier depend on what it has written.
 * PlaceStructures then puts saved structures back, or lays empty templates while the story is
 * still before the capture mission. SpawnStructures gives a new island to sites that no saved
 * structure lies near. The methods share the slots' modifiers, the profile's SavedStructures and
 * the islands below the slots, and what is old is cleared before anything new goes in.
 */
#include "game/world/chunks/ChunkManager.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/camps/CampZones.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/profile/PlayerProfile.h"
#include "game/structures/CaptureZone.h"
#include "game/structures/Structure.h"
#include "game/world/chunks/Island.h"
#include "game/world/map/UpdateMapPosition.h"
#include "game/world/volumes/IslandTrigger.h"

namespace skerrow {
namespace {

constexpr Vec3 TutorialPlace{0, 0, -150};
/// A site this close to a saved structure is built on.
constexpr float StructureReach = 15;

// Takes the list by value, so the filtering leaves the caller's list whole. SetStructureByLocale
// filters the same list again for each site and relies on this.
ChunkManager::SlotList Matching(ChunkManager::SlotList slots, E_WORLD_LOCALE locale, E_ISLAND_MODIFIER modifier) {
    std::erase_if(slots, [&](const IslandTrigger* slot) {
        return slot->IslandLocale != locale || slot->IslandModifier != modifier;
    });
    return slots;
}

// Clears what defends a site but leaves the island standing. One capture zone is looked for, while
// camps and units are removed as many as there are.
void RemoveGarrison(IslandTrigger& site) {
    site.DestroyDummies();
    if (const Ref<CaptureZone> zone = TryGetComponentInChildren<CaptureZone>(site.Self()))
        Destroy(zone->Self());
    for (const AIEntityCampZone* camp : TryGetComponentsInChildren<AIEntityCampZone>(site.Self()))
        Destroy(camp->Self());
    for (const BrinkoAIEntity* unit : TryGetComponentsInChildren<BrinkoAIEntity>(site.Self()))
        Destroy(unit->Self());
}

/// Destruction waits for the frame's end, and until then the old must not be taken for the new.
void DiscardChildren(const SceneObject& parent) {
    for (SceneObject* child : parent.ChildList()) {
        child->SetActive(false);
        child->SetParent(nullptr);
        Destroy(child);
    }
}

/// Switching the trigger off and on lets a ship that is already there wake the island again.
void Rearm(IslandTrigger& site) {
    site.Self().Require<Collider>().SetEnabled(false);
    site.ResetTrigger();
    site.Setup();
    site.Deactivate();
}

// Must run while the old island still hangs below the site, since the markers are found by
// searching there. RerollSite therefore calls it before DiscardChildren.
void RemoveFromMaps(const IslandTrigger& site) {
    if (const auto marker = TryGetComponentInChildren<UpdateMapPosition_BigMap>(site.Self()))
        marker->RemoveFromMap();
    if (const auto marker = TryGetComponentInChildren<UpdateMapPosition_Minimap>(site.Self()))
        marker->RemoveFromMinimap();
    if (const auto island = TryGetComponentInChildren<Island>(site.Self()))
        island->RemoveFromMap();
}

void PutOnIsland(SceneObject& object, SceneObject& island) {
    object.SetParent(&island);
    ResetTransform(object, true);
}

} // namespace

// The order of these draws is part of every saved world.
void ChunkManager::SetStructureByLocale(const SlotList& slots, E_WORLD_LOCALE locale) {
    // A new generator for each call, so the draws for one locale don't depend on which locales
    // were handled before it.
    SubtractiveRandom seeded(PlayerProfile::LoadedProfile->WorldSeed);
    // The sites are gathered once, before the loop changes a modifier. A slot that becomes a site
    // in here is therefore not visited and moved again.
    for (IslandTrigger* site : Matching(slots, locale, E_ISLAND_MODIFIER::STRUCTURE)) {
        // Gathered anew for each site, because the previous pick is no longer NONE. That keeps two
        // sites from choosing the same slot.
        SlotList candidates = Matching(slots, locale, E_ISLAND_MODIFIER::NONE);
        std::erase_if(candidates, [&](const IslandTrigger* slot) {
            return DistanceTo(site->Self(), slot->Self()) >= NeighbourDistance;
        });
        // A site without a plain neighbour is passed over without a draw and keeps its name.
        // Changing the slots or the distance can thus shift the picks of later sites too.
        if (candidates.empty())
            continue;
        IslandTrigger& chosen = *candidates.at(seeded.Next(CountOf(candidates)));
        chosen.ShouldStay = true;
        chosen.IslandModifier = E_ISLAND_MODIFIER::STRUCTURE;
        // The name moves with the site: if the old slot had index 4, the chosen one now has 4 and
        // the old one -1, so no name is used twice.
        chosen.MapNameIndex = std::exchange(site->MapNameIndex, -1);
    }
}

// Saved structures win over the state of the story. StructuresRestored is set even when neither
// branch had anything to place.
void ChunkManager::PlaceStructures() {
    if (!PlayerProfile::LoadedProfile->SavedStructures.empty())
        PlaceSavedStructures();
    else if (MissionManager::IsCurrentStoryMissionBefore(StoryMission::CaptureStructureMissionId))
        PlaceTutorialStructure();
    StructuresRestored = true;
}

void ChunkManager::PlaceSavedStructures() {
    Structure::ResetCurrentStructures();
    SlotList freeSites = GetIslandTriggers(E_ISLAND_MODIFIER::STRUCTURE);
    // Sites nearest the world's origin come first, and equally distant ones keep the order in
    // which GetIslandTriggers gave them.
    std::ranges::stable_sort(freeSites, {},
                             [](const IslandTrigger* site) { return DistanceTo(Vec3(0), site->Self()); });
    // A copy, so the loop walks the same records even if the profile's list changes while
    // structures are built.
    const std::vector<SavedStructureData> records = PlayerProfile::LoadedProfile->SavedStructures;
    // A save may hold more than the sea has sites, or ids that the game no longer has: those are left out, and the
    // next save forgets them. That is no fault of the game's, so it goes out as a warning, whatever the line says.
    if (freeSites.size() < records.size())
        Log::Warning(
            "ChunkManager.PlacedSavedStructures: ERROR! More built structures than structure triggers! {0} > {1}",
            records.size(), freeSites.size());

    for (const SavedStructureData& saved : records) {
        // Checked before a site is sought, so a record with an unknown id uses up no site.
        if (!std::ranges::any_of(Structure::AllStructures(),
                                 [&](const Ref<Structure>& kind) { return kind->ID == saved.Id; })) {
            Log::Warning("ChunkManager.PlacedSavedStructures: no structure with id {0}", saved.Id);
            continue;
        }
        const Ref<IslandTrigger> site = NearestOf(freeSites, saved.Position);
        // No free site is left for this record or for the ones after it. With three usable records
        // and two sites, the first two are placed and the third ends the loop.
        if (!site)
            break;
        PrepareIslandTriggerToPlaceStructure(*site);
        if (const Ref<Structure> structure = Structure::BuildStructure(saved, site->Self().Position())) {
            site->Self().SetEuler(Vec3(0));
            PutOnIsland(structure->Self(), *site->IslandGO);
            // Only a structure that was really built takes its site out of the list; otherwise the
            // next record may still have it.
            RemoveFirst(freeSites, site);
        }
    }
    Structure::SaveStructures(false);
}

void ChunkManager::PrepareIslandTriggerToPlaceStructure(IslandTrigger& slot) {
    RemoveGarrison(slot);
    // Inactive objects are searched too, so a hidden tutorial structure is found as well.
    slot.Self().Search(Inactive::Include, [](SceneObject& object) {
        if (object.Tag == "TutorialStructure")
            Destroy(object);
        return object.Tag == "TutorialStructure";
    });
}

void ChunkManager::PlaceTutorialStructure() {
    for (IslandTrigger* site : GetIslandTriggers(E_ISLAND_MODIFIER::STRUCTURE))
        PlaceEmptyStructureTemplate(site);
}

// Adds the template to the island that is already there, whereas SpawnTutorialStructureIsland
// first clears the island's children.
void ChunkManager::PlaceEmptyStructureTemplate(IslandTrigger* slot) {
    if (!slot || !slot->IslandGO)
        return;
    RemoveGarrison(*slot);
    ResetTransform(SpawnCopy(*EmptyStructureTemplate, slot->IslandGO), true);
}

// Gives the capture zone of the new tutorial structure, or null when there is no human site or the
// nearest one has no island.
Ref<CaptureZone> ChunkManager::SpawnTutorialStructureIsland() {
    const Ref<IslandTrigger> site =
        NearestOf(Matching(GetIslandTriggers(), E_WORLD_LOCALE::HUMAN, E_ISLAND_MODIFIER::STRUCTURE), TutorialPlace);
    if (!site || !site->IslandGO)
        return nullptr;
    DiscardChildren(*site->IslandGO);
    ResetTransform(SpawnCopy(*TutorialStructureTemplate, site->IslandGO), true);
    Rearm(*site);
    return TryGetComponentInChildren<CaptureZone>(site->Self());
}

// A site exactly 15 from a saved structure counts as built on and is left alone; one at 15.5 is
// rerolled. With no saved structures the test holds for every site, so all are rerolled.
void ChunkManager::SpawnStructures() {
    for (IslandTrigger* site : GetIslandTriggers(E_ISLAND_MODIFIER::STRUCTURE))
        if (std::ranges::all_of(PlayerProfile::LoadedProfile->SavedStructures, [&](const SavedStructureData& saved) {
                return DistanceTo(site->Self(), saved.Position) > StructureReach;
            }))
            RerollSite(*site);
}

void ChunkManager::RerollSite(IslandTrigger& site) {
    // The discovered state is read first, because the object that holds it is discarded below.
    const Ref<IDiscoverable> old = TryGetComponentInChildren<IDiscoverable>(site.Self());
    const bool wasDiscovered = old && old->HasBeenDiscovered();
    RemoveDiscoverable(old);
    RemoveFromMaps(site);
    DiscardChildren(site.Self());

    const Ref<Island> kind = GetRandomIslandFromBiome(site.Self().Position(), site.IslandLocale, site.IslandModifier);
    // When no island fits, the slot stays empty, as the old island is already gone by now.
    if (!kind)
        return;
    const Island& island = PlaceIsland(*kind, site);
    Rearm(site);
    if (const Ref<IDiscoverable> place = TryGetComponentInChildren<IDiscoverable>(island.Self())) {
        if (wasDiscovered) {
            // The flag goes before Discover: Island_Special draws its icon only when it is already
            // marked as discovered.
            place->SetHasBeenDiscovered(true);
            place->Discover();
        }
        AddDiscoverable(place);
    }
}

} // namespace skerrow
