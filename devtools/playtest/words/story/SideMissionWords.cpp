/*
 * Steers the ship from one thing to the next until enough of them have gone, and reads the
 * analytics log, the sailed ship and the number of ships owned. Gathering goes by difference: it
 * compares how many things are found now with how many there were at the start, and does not track
 * which ones went. The probes for ships throw Missing when there is no ship or profile to ask.
 */
#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

#include <fstream>

namespace skerrow::playtest {
namespace {

const Command
    gather("gather THING COUNT|all",
           "Steers with the helm keys at the nearest of those things, and on to the next, until that many "
           "have gone, or all of them; off a shore that holds the ship, it sheers off and tries again.",
           [](Playthrough& play, Arguments& arguments) {
               const Word& thing = arguments.Next();
               // The base of the whole count: with 8 found here and 5 later, 3 have gone. Things
               // that appear in the meantime lower that figure.
               const int before = CountOf(FindThings(thing));
               const bool all = arguments.Take("all");
               const int wanted = all ? before : static_cast<int>(arguments.Number());
               ShoreWatch shore;
               SceneObject* sought = nullptr;
               // The time allowed grows with the goal: 4 things get four times SailLimit, and a
               // goal of 0 still gets it once.
               play.WaitOut(
                   [&] {
                       const std::vector<SceneObject*> found = FindThings(thing);
                       // A goal of 0, which is what `all` comes to when nothing is found at the
                       // start, is met on the first look, before the helm is touched.
                       const int gone = before - CountOf(found);
                       if (gone >= wanted || (all && found.empty()))
                           return std::string();
                       const Ref<Ship> ship = GameManager::GetPlayer();
                       // Asked for 5 where only 3 exist, the word fails as soon as the third has
                       // gone, instead of waiting out the time. Having no player ship ends it in
                       // the same way.
                       if (found.empty() || !ship)
                           throw Failure(fmt::format("only {} of {} went before none were left", gone, wanted));
                       // A pointer compared only for a change of quarry; it is looked up afresh each frame.
                       if (SceneObject* nearest = NearestOf(found, ship->Self().Position());
                           nearest != std::exchange(sought, nearest))
                           shore = ShoreWatch();
                       // What the shore watch learned belongs to one quarry, so a change of quarry
                       // has just replaced it. While the ship is not under way, the helm is left
                       // alone and a reward window is clicked away.
                       if (IsUnderWay())
                           HoldHelmTowards(play, *ship, shore.Heading(Flat(HeadingTo(ship->Self(), *sought))));
                       else
                           CollectQuestReward(play);
                       play.Frame();
                       return fmt::format("{} of {} have gone", gone, wanted);
                   },
                   SailLimit * std::max(wanted, 1));
               // The keys stay held between frames, so without this the ship would sail on after
               // the last thing has gone.
               LetGoOfTheHelm(play);
           });

const Probe recorded("recorded EVENT TEXT",
                     "How many analytics events of that name the data folder holds, of those that mention the text.",
                     [](Arguments& arguments) -> Reading {
                         // Lines are compared as text, not parsed: the event has to stand in the
                         // log exactly as `"event":"NAME"`, with no space after the colon. The
                         // name is taken from the arguments before the text, so these two
                         // statements must keep their order.
                         const std::string event = fmt::format(R"("event":"{}")", arguments.Text());
                         const std::string text = arguments.Text();
                         // A log that cannot be opened yields no lines, so the probe then reads 0
                         // and does not fail.
                         std::ifstream log(Files::DataFolder() / "analytics.jsonl");
                         int count = 0;
                         // Each line adds 1 at most, however often it mentions the text.
                         for (std::string line; std::getline(log, line);)
                             count += ContainsText(line, event) && ContainsText(line, text);
                         return count;
                     });

// Reads the ship in play, not the profile, so it throws when no ship is there even if the profile
// owns some.
const Probe sailing("sailing", "The id of the ship that the player sails.", [](Arguments&) -> Reading {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        throw Missing("no ship is afloat");
    return ship->ID;
});

const Probe shipsOwned("ships-owned", "How many ships the loaded profile owns.", [](Arguments&) -> Reading {
    if (!PlayerProfile::LoadedProfile)
        throw Missing("no profile is loaded");
    return CountOf(PlayerProfile::LoadedProfile->PlayerShips);
});

} // namespace
} // namespace skerrow::playtest
