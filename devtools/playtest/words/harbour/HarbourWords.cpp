#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

// To check what the harbour's screens did to the hold and the ship.
namespace skerrow::playtest {
namespace {

const Probe owns("owns ITEM", "How many of an item the loaded profile owns.", [](Arguments& arguments) {
    return LoadedProfile().PlayerInventory.GetTotalItemCount(arguments.Text());
});

const Probe equipped("equipped ITEM", "Whether the next ship's loadout holds the item.",
                     [](Arguments& arguments) { return LoadedProfile().IsItemSavedInLoadout(arguments.Text()); });

} // namespace
} // namespace skerrow::playtest
