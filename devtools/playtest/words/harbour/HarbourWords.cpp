/*
 * Reads item counts and the saved loadout from the loaded profile, and lets a script measure how a
 * count changes. `note-owns` stores the current count in a map shared with `owns-since-note`,
 * which subtracts it from the count at that later moment, so the note must come first.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

#include <map>
#include <string>

// To check what the harbour's screens did to the hold and the ship.
namespace skerrow::playtest {
namespace {

/// How many of each item a script noted, by id.
std::map<std::string, int, std::less<>> notedItems;

// The one count behind `owns`, the note and the difference, so that the three cannot disagree on
// what owning means.
int OwnedCount(const std::string& item) {
    return LoadedProfile().PlayerInventory.GetTotalItemCount(item);
}

const Probe owns("owns ITEM", "How many of an item the loaded profile owns.",
                 [](Arguments& arguments) { return OwnedCount(arguments.Text()); });

const Command noteOwns("note-owns ITEM",
                       "Notes how many of an item the loaded profile owns, which `owns-since-note` "
                       "counts from.",
                       [](Playthrough&, Arguments& arguments) {
                           const std::string item = arguments.Text();
                           // Noting the same item again replaces the earlier count. Nothing here
                           // clears the notes, so they outlast a restart of the game within the
                           // same process.
                           notedItems[item] = OwnedCount(item);
                       });

const Probe ownsSinceNote("owns-since-note ITEM",
                          "How many of an item the loaded profile has gained since `note-owns` noted it, or lost "
                          "when below 0.",
                          [](Arguments& arguments) -> Reading {
                              const std::string item = arguments.Text();
                              // Looked up with find, as indexing would quietly insert a count of 0
                              // and report everything owned as gained.
                              const auto noted = notedItems.find(item);
                              if (noted == notedItems.end())
                                  throw Failure(fmt::format("no note of {} was taken", item));
                              // The note itself stays as it was, so the probe can be repeated:
                              // after a note of 3, owning 5 reads 2 and owning 1 reads -2.
                              return OwnedCount(item) - noted->second;
                          });

const Probe equipped("equipped ITEM", "Whether the next ship's loadout holds the item.",
                     [](Arguments& arguments) { return LoadedProfile().IsItemSavedInLoadout(arguments.Text()); });

} // namespace
} // namespace skerrow::playtest
