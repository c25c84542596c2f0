/*
 * Gives scripts the words that raise, finish, remove and time structures. Building picks its own
 * site, the one nearest the ship, while the other words find a structure already standing by its
 * ID through one shared lookup, which throws when nothing matches. The words that change something
 * run one frame afterwards, so the game has stepped once before the command ends; the probes only
 * read and run none.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/scene/Scene.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"
#include "game/structures/Structure.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/volumes/IslandTrigger.h"

namespace skerrow::playtest {
namespace {

// Walks the game's own list on each call and skips null entries, so no reference is kept between
// words. With two structures of one ID, the first in the list is taken. It never returns without a
// match, which is why callers use the result unchecked.
Structure& Built(std::string_view id) {
    for (Structure* structure : Structure::CurrentStructures)
        if (structure && structure->ID == id)
            return *structure;
    throw Missing(fmt::format("no structure {} stands", id));
}

const Command buildStructure("build-structure ID",
                             "Builds a structure on the building site nearest the ship, as the build menu does.",
                             [](Playthrough& play, Arguments& arguments) {
                                 const std::string id = arguments.Text();
                                 // Both are dereferenced below, so a script that runs this before
                                 // the sea and the ship exist ends in a readable failure.
                                 if (!ChunkManager::Current || !GameManager::GetPlayer())
                                     throw Failure("there is no sea to build on");
                                 const Vec3 ship = GameManager::GetPlayer()->Self().Position();
                                 const IslandTrigger* nearest = nullptr;
                                 // The first site is taken unmeasured, since nearest is still null
                                 // then; later ones replace it only when strictly nearer, so a tie
                                 // keeps the earlier site.
                                 for (const IslandTrigger* site :
                                      ChunkManager::Current->GetIslandTriggers(E_ISLAND_MODIFIER::STRUCTURE))
                                     if (!nearest || Length(Flat(site->Self().Position() - ship)) <
                                                         Length(Flat(nearest->Self().Position() - ship)))
                                         nearest = site;
                                 if (!nearest)
                                     throw Failure("the sea has no building site");
                                 // The site's position is handed over, not the site itself, and a
                                 // false result ends the command before its frame is run.
                                 if (!Structure::BuildStructure(id, nearest->Self().Position()))
                                     throw Failure(fmt::format("no structure {} could be built", id));
                                 play.Frame();
                             });

const Command finishStructure("finish-structure ID", "Finishes a standing structure's running timer at once.",
                              [](Playthrough& play, Arguments& arguments) {
                                  Built(arguments.Text()).CompleteBuildTime();
                                  play.Frame();
                              });

const Command resetStructure("remove-structure ID", "Takes a standing structure down, as a reset to a fort does.",
                             [](Playthrough& play, Arguments& arguments) {
                                 Built(arguments.Text()).DestroyStructure(false);
                                 play.Frame();
                             });

const Probe structureTime("structure-time ID", "The seconds that a standing structure's timer has counted.",
                          [](Arguments& arguments) { return Built(arguments.Text()).GetCurrentBuildTime(); });

const Probe structureState("structure-state ID", "The state of a standing structure's timer.",
                           [](Arguments& arguments) {
                               // The state's name is copied into a string, so a script compares it
                               // as text and depends on how the enumerators are spelled.
                               return std::string(EnumName(Built(arguments.Text()).GetProgressState()));
                           });

} // namespace
} // namespace skerrow::playtest
