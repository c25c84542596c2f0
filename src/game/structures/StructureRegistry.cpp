/*
 * Keeps the list of structure templates and places copies of them in the world. Both
 * BuildStructure overloads find the template by ID, copy it, set up the copy's state, mark the
 * closest island, list the copy in CurrentStructures and call OnStructureSpawned last. A new
 * structure starts its build timer and is saved, while one restored from a record takes its state
 * from that record and does not ask for a save.
 */
#include "game/structures/Structure.h"

#include "engine/assets/Resources.h"
#include "engine/base/Statics.h"
#include "game/core/managers/GameManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/world/IDiscoverable.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/chunks/Island.h"

namespace skerrow {

namespace {

// Kept between calls; AllStructures takes an empty list to mean that the templates are not loaded
// yet.
std::vector<Ref<Structure>> Templates = Resettable(Templates);

} // namespace

const std::vector<Ref<Structure>>& Structure::AllStructures() {
    if (Templates.empty())
        Templates = Resources::LoadAll<Structure>(TemplateFolder);
    return Templates;
}

void Structure::ResetCurrentStructures() {
    CurrentStructures.clear();
}

Ref<Structure> Structure::GetStructureByID(std::string_view id) {
    // An empty ID is a quiet "none" and returns null without the error that an unknown ID logs.
    if (id.empty())
        return nullptr;
    // Null entries are skipped, and when two templates share an ID the first one loaded wins.
    for (const Ref<Structure>& structure : AllStructures())
        if (structure && structure->ID == id)
            return structure;
    Log::Error("Couldn't find structure with ID: {0}", id);
    return nullptr;
}

// Hands the current list to the loaded profile and does nothing when no profile is loaded. With
// shouldSave false the profile is updated but SaveProfile is not called.
void Structure::SaveStructures(bool shouldSave) {
    if (!PlayerProfile::LoadedProfile)
        return;
    PlayerProfile::LoadedProfile->SaveStructures(CurrentStructures);
    if (shouldSave)
        PlayerProfile::SaveProfile();
}

namespace {

Structure* PlaceCopy(const Structure& original, Vec3 position) {
    SceneObject& copy = SpawnCopy(original.Self(), position, Quat{});
    copy.SetActive(true);
    return copy.Get<Structure>();
}

// Adds a structure at most once, so one that is already listed does not appear twice in the saved
// data.
void AddToCurrent(Structure& structure) {
    if (std::ranges::find(Structure::CurrentStructures, Ref<Structure>(&structure)) ==
        Structure::CurrentStructures.end())
        Structure::CurrentStructures.push_back(&structure);
}

} // namespace

Ref<Structure> Structure::BuildStructure(std::string_view id, Vec3 position) {
    const Ref<Structure> original = GetStructureByID(id);
    if (!original)
        return nullptr;
    Structure* structure = PlaceCopy(*original, position);
    if (!structure)
        return nullptr;
    structure->StartBuildTimer();
    if (GameManager::Instance())
        structure->Locale = GameManager::Instance()->CurrentLocale;
    ChangeOwningIslandMapSprite(position, structure->MapSpriteName);
    AddToCurrent(*structure);
    // StartBuildTimer has saved already, but before this structure was added to the list here, so
    // a second save is needed to include it.
    SaveStructures(true);
    BrinkoAnalyticsManager::StructureAcquired(structure->ID);
    structure->OnStructureSpawned();
    return structure;
}

// Restores a structure. Its timers and ownership come from the record, so StartBuildTimer, which
// resets OwnedData, must not run here.
Ref<Structure> Structure::BuildStructure(const SavedStructureData& record, Vec3 position) {
    const Ref<Structure> original = GetStructureByID(record.Id);
    if (!original)
        return nullptr;
    Structure* structure = PlaceCopy(*original, position);
    if (!structure)
        return nullptr;
    structure->InitStructureFromSavedData(record);
    ChangeOwningIslandMapSprite(position, structure->MapSpriteName);
    AddToCurrent(*structure);
    structure->OnStructureSpawned(record);
    return structure;
}

// Marking an island is optional: without a chunk manager or a close island nothing changes, and
// the result is true in those cases too.
bool Structure::ChangeOwningIslandMapSprite(Vec3 position, const std::string& spriteName) {
    if (!ChunkManager::Current)
        return true;
    if (const Ref<Island> island = ChunkManager::GetClosestIsland(position)) {
        island->ChangeMapSpriteName(spriteName);
        if (auto* discoverable = dynamic_cast<IDiscoverable*>(island.Get())) {
            discoverable->SetHasBeenDiscovered(true);
            discoverable->Discover();
        }
    }
    return true;
}

} // namespace skerrow
