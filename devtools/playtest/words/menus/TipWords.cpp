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

const Command dismiss("dismiss THING [within TIME]",
                      "Clicks the thing once it is on show and a click reaches it, as a player answers a window "
                      "that only some moments bring (a repair offered to a hull that needs none); when it has not "
                      "come within the time, a second unless given, it does nothing.",
                      [](Playthrough& play, Arguments& arguments) {
                          const Word& thing = arguments.Next();
                          const double limit = arguments.Take("within") ? arguments.Duration() : 1;
                          const long end = play.Frames() + static_cast<long>(limit * FramesPerSecond);
                          while (play.Frames() < end) {
                              // A window answered in passing may be going under the click's place: it is looked
                              // for again once that click is through.
                              if (play.IsClickingBetweenFrames()) {
                                  play.Frame();
                                  continue;
                              }
                              try {
                                  return play.ClickAt(ClickablePlace(thing));
                              } catch (const Missing&) {
                                  play.Frame();
                              }
                          }
                      });

} // namespace
} // namespace skerrow::playtest
