/*
 * Gives scripts a word that loads goods and two that read currency and boosts, all on the profile
 * that LoadedProfile() returns when the word runs. The command changes the hold, tells the
 * listeners and then saves, while the probes only look a value up and return it. Currency and
 * boost names are parsed into the game's enums, and a name that does not parse ends the word with
 * a Failure that quotes it.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/PlayerPerk.h"

// To set the stage for the harbour's trades, and to read what they left in the profile.
namespace skerrow::playtest {
namespace {

const Command load("load goods N", "Puts goods in the loaded profile's hold.", [](Playthrough&, Arguments& arguments) {
    if (!arguments.Take("goods"))
        throw Failure("load takes goods");
    // Added to what the hold has: with 20 goods in it, load goods 5 leaves 25.
    LoadedProfile().PlayerInventory.PlayerGoods += arguments.Integer();
    // As every trade does, so that the counters on the screen show the new load.
    Inventory::OnCurrencyUpdated.Raise();
    PlayerProfile::SaveProfile();
});

const Probe gems("gems EMERALD|SAPPHIRE|RUBY|DIAMOND", "How many of that currency the loaded profile holds.",
                 [](Arguments& arguments) {
                     const std::string name = arguments.Text();
                     const std::optional<E_CURRENCY_TYPE> type = ParseEnum<E_CURRENCY_TYPE>(name);
                     if (!type)
                         throw Failure(fmt::format("no currency {}", name));
                     return LoadedProfile().PlayerInventory.PlayerCurrency.GetCurrencyAmount(*type);
                 });

const Probe boost("boost XP|GOODS|GOLD", "The whole minutes that the loaded profile's boost of that type has left.",
                  [](Arguments& arguments) {
                      const std::string name = arguments.Text();
                      const std::optional<E_PERK_TYPE> type = ParseEnum<E_PERK_TYPE>(name);
                      if (!type)
                          throw Failure(fmt::format("no boost {}", name));
                      // An entry can be empty, so it is tested before its type is read. The first
                      // perk of the type decides the answer. The cast drops the fraction: 90
                      // seconds left reads 1, and less than a minute reads 0, the same as no
                      // boost.
                      for (const Held<PlayerPerk>& perk : LoadedProfile().CurrentPerks)
                          if (perk && perk->PerkType == *type)
                              return static_cast<int>(std::max(0.0, perk->TimeRemaining().TotalMinutes()));
                      return 0;
                  });

} // namespace
} // namespace skerrow::playtest
