/*
 * Gives a script money, lives, open locales and a wrecked ship, and turns the first mate's windows
 * on or off. The commands that change the profile check their words first, then change it and save
 * at once, so a wrong word leaves it as it was. The wreck command acts on the ship afloat instead,
 * and saves nothing itself. The gold and lives probes read back what the give command or play has
 * left.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/core/managers/GameManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

// To set the stage for the screens that take a price or a stored life.
namespace skerrow::playtest {
namespace {

Inventory& Purse() {
    return LoadedProfile().PlayerInventory;
}

const Command give("give gold|emerald|sapphire|ruby|diamond|lives N",
                   "Puts currency or stored lives in the loaded profile.", [](Playthrough&, Arguments& arguments) {
                       Currency amount;
                       // Points at the field of amount that the word names, and stays null for
                       // lives. Past the checks below, either this or the lives flag is set, never
                       // both.
                       int* into = nullptr;
                       bool lives = false;
                       const std::pair<std::string_view, int*> kinds[] = {{"gold", &amount.Gold},
                                                                          {"emerald", &amount.Emerald},
                                                                          {"sapphire", &amount.Sapphire},
                                                                          {"ruby", &amount.Ruby},
                                                                          {"diamond", &amount.Diamond}};
                       // Testing into first stops the search at the first match, so no later name
                       // is tried against the argument that follows. For give ruby 3, into points
                       // at amount.Ruby, and 3 is left to be read as the count.
                       for (const auto& [name, field] : kinds)
                           if (!into && arguments.Take(name))
                               into = field;
                       if (!into)
                           lives = arguments.Take("lives");
                       if (!into && !lives)
                           throw Failure("give takes gold, emerald, sapphire, ruby, diamond or lives");
                       const int count = arguments.Integer();
                       // Lives are a plain counter outside Currency, so they are added directly.
                       if (lives)
                           Purse().NumLives += count;
                       else {
                           *into = count;
                           // Only the named field was written, and the others keep what a new
                           // Currency starts with, so one call serves all five kinds.
                           Purse().GiveWholeCurrency(amount);
                       }
                       PlayerProfile::SaveProfile();
                   });

const Command unlock("unlock LOCALE", "Opens a locale to the loaded profile, such as ORC.",
                     [](Playthrough&, Arguments& arguments) {
                         const std::string name = arguments.Text();
                         const std::optional<E_WORLD_LOCALE> locale = ParseEnum<E_WORLD_LOCALE>(name);
                         // The optional is followed below, so a name that does not parse has to
                         // stop here.
                         if (!locale)
                             throw Failure(fmt::format("no locale {}", name));
                         LoadedProfile().SetLocaleUnlockState(*locale, true);
                         PlayerProfile::SaveProfile();
                     });

const Command wreck("wreck", "Takes all the ship's health in one hit, which offers a second life first.",
                    [](Playthrough&, Arguments&) {
                        // GetPlayer()'s result is followed without a test of its own, so this
                        // check has to come first.
                        if (!GameManager::IsPlayerAlive())
                            throw Failure("there is no ship afloat");
                        GameManager::GetPlayer()->Hit(1'000'000, false, true, true);
                    });

const Command tutorials("tutorials on|off", "Lets the first mate's windows open, or not, as the options do.",
                        [](Playthrough&, Arguments& arguments) {
                            const bool on = arguments.Take("on");
                            // off is tried only when on did not match, so past this check a false
                            // on means that off was given.
                            if (!on && !arguments.Take("off"))
                                throw Failure("tutorials takes on or off");
                            LoadedProfile().ShouldShowGraphicWindows = on;
                            PlayerProfile::SaveProfile();
                        });

const Probe gold("gold", "The loaded profile's gold.", [](Arguments&) { return Purse().PlayerCurrency.Gold; });
const Probe lives("lives", "The loaded profile's stored lives.", [](Arguments&) { return Purse().NumLives; });

} // namespace
} // namespace skerrow::playtest
