#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/pilot/Pilot.h"
#include "devtools/playtest/script/Condition.h"
#include "devtools/playtest/script/Vocabulary.h"

namespace skerrow::playtest {
namespace {

/// How long a captain earns before the script gives up, unless it says otherwise.
constexpr double EarningLimit = 20 * 60;

/// Gives the helm an order for the second chance for as long as it lives, and puts back the order that it replaced
/// however the scope is left.
class SinkingOrder {
public:
    explicit SinkingOrder(bool patches) : Replaced(PatchWhenSinking(patches)) {}
    ~SinkingOrder() { PatchWhenSinking(Replaced); }
    SinkingOrder(const SinkingOrder&) = delete;
    SinkingOrder& operator=(const SinkingOrder&) = delete;

private:
    bool Replaced;
};

const Command earn(
    "earn until CONDITION [within TIME]",
    "Plays on as the soak's careful captain does, saving her purse, until the condition holds, as a captain short of a "
    "price earns the rest at sea before she calls to pay it: fights the nearest enemy in the waters open to her, sails "
    "over the coins close by, opens the chests, calls at island after island, leaving one where she was beaten off, "
    "and mends at the repair ships, but passes the harbours by. She answers the daily quests' rewards and a dabloon "
    "found, but pays for no second chance and spends no stored life: sunk, she lets her go down and sets sail again, "
    "as "
    "a new voyage costs nothing and leaves her wanted rating, and the hunters that it brings out, behind her. The "
    "chapter and the purse go on with her, and so does the earning. A condition that holds already plays no frame, so "
    "that a purse that can pay sails on as if the word were not there.",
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
        captain.PrintsAbilities = play.Settings.Verbose;
        {
            // The helm's answers leave the sinking's windows to the captain, who lets her sink and retries.
            const SinkingOrder leftToCaptain(false);
            SteerUntil(play, arguments, EarningLimit, [&] {
                if (CollectQuestReward(play))
                    play.Frame();
                else
                    captain.TakeTurn();
            });
        }
        // The purse may fill as the new voyage is still on its way.
        if (!IsUnderWay())
            SetSailAgain(play);
    });

} // namespace
} // namespace skerrow::playtest
