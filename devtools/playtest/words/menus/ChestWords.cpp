/*
 * Puts chests in the loaded profile's inventory and counts them for a script. The command takes
 * the kind of chest, then the rarity, and only then gives one chest and saves, so a wrong word
 * throws before the inventory changes. The probe gives back the profile's own count of both kinds.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/profile/PlayerProfile.h"

// To set the stage for the chest screens of the captain's menu, which open only what the inventory holds.
namespace skerrow::playtest {
namespace {

Inventory& Hold() {
    return LoadedProfile().PlayerInventory;
}

E_ITEM_RARITY Rarity(Arguments& arguments) {
    const std::string name = arguments.Text();
    const std::optional<E_ITEM_RARITY> rarity = ParseEnum<E_ITEM_RARITY>(name);
    if (!rarity)
        throw Failure(fmt::format("no rarity {}", name));
    return *rarity;
}

const Command stow("stow-chest stored|game RARITY",
                   "Puts a chest in the loaded profile's inventory, as a purchase (stored) or a find at sea (game) "
                   "leaves it, and saves.",
                   [](Playthrough&, Arguments& arguments) {
                       const bool stored = arguments.Take("stored");
                       // game is tried only when stored did not match, so past this check a false
                       // stored means game.
                       if (!stored && !arguments.Take("game"))
                           throw Failure("stow-chest takes stored or game");
                       const E_ITEM_RARITY rarity = Rarity(arguments);
                       if (stored)
                           Hold().GiveChest(rarity, 1);
                       else
                           Hold().GiveGameChest(rarity, 1);
                       PlayerProfile::SaveProfile();
                   });

const Probe held("held-chests", "How many chests the loaded profile holds, stored and game chests together.",
                 [](Arguments&) {
                     // The result is dropped: the call makes LoadedProfile() run before the static
                     // pointer below is followed.
                     Hold();
                     return PlayerProfile::LoadedProfile->GetNumChests();
                 });

} // namespace
} // namespace skerrow::playtest
