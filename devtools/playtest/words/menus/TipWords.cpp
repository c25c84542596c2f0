#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"

// The tips that stand over a screen the first times it opens, put away as a player carries on past them.
namespace skerrow::playtest {
namespace {

/// More tips than this never stand over one screen.
constexpr int MostTips = 5;
/// How long a tip takes to go once its note is clicked.
constexpr double TipGoes = 0.5;

const Command tipsAway("tips-away", "Clicks the note of the tool tip on show, if any, until none shows.",
                       [](Playthrough& play, Arguments&) {
                           const Word note{"@UIToolTipBasic/Note"};
                           for (int tip = 0; tip < MostTips && !FindThings(note).empty(); ++tip) {
                               play.Click(note);
                               play.Wait(TipGoes);
                           }
                       });

} // namespace
} // namespace skerrow::playtest
