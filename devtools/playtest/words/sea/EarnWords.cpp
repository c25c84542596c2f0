#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/pilot/Pilot.h"
#include "devtools/playtest/script/Condition.h"
#include "devtools/playtest/script/Vocabulary.h"

namespace skerrow::playtest {
namespace {

/// How long a captain earns before the script gives up, unless it says otherwise.
constexpr double EarningLimit = 20 * 60;

const Command earn("earn until CONDITION [within TIME]",
                   "Plays on as the soak's careful captain does, saving her purse, until the condition holds, as a "
                   "captain short of a price earns the rest at sea before she calls to pay it: fights the nearest "
                   "enemy in the waters open to her, sails over the coins close by, opens the chests, calls at island "
                   "after island, leaving one where she was beaten off, and mends at the repair ships, but passes the "
                   "harbours by. What the helm words answer on the way comes first: the daily quests' rewards, a "
                   "dabloon found, and the second chance as `patch-when-sinking` orders. A condition that holds "
                   "already plays no frame, so that a purse that can pay sails on as if the word were not there.",
                   [](Playthrough& play, Arguments& arguments) {
                       arguments.Expect("until");
                       if (HoldsNow(Arguments(arguments).TakeUpTo("within"))) {
                           arguments.TakeUpTo("within");
                           if (arguments.Take("within"))
                               arguments.Duration();
                           return;
                       }
                       Pilot captain(play, Temper::Careful);
                       captain.SavesUp = true;
                       SteerUntil(play, arguments, EarningLimit, [&] {
                           if (CollectQuestReward(play))
                               play.Frame();
                           else
                               captain.TakeTurn();
                       });
                   });

} // namespace
} // namespace skerrow::playtest
