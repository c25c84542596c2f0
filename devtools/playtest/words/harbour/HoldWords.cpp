#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"

// To fill the hold with what a screen is to be shown with, such as the items that the anvil forges from.
namespace skerrow::playtest {
namespace {

const Command stow("stow ITEM [N]", "Puts that many of an item, one if not given, in the loaded profile's hold.",
                   [](Playthrough&, Arguments& arguments) {
                       const std::string id = arguments.Text();
                       if (!ShipItem::GetItemById(id))
                           throw Failure(fmt::format("no item {}", id));
                       const int count = arguments.AtEnd() ? 1 : arguments.Integer();
                       LoadedProfile().PlayerInventory.GiveItem(id, count);
                       PlayerProfile::SaveProfile();
                   });

const Probe held("held ITEM", "How many of an item the loaded profile holds, in the hold and fitted.",
                 [](Arguments& arguments) {
                     return LoadedProfile().PlayerInventory.GetTotalItemCount(arguments.Text());
                 });

} // namespace
} // namespace skerrow::playtest
