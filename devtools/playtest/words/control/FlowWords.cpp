/*
 * Supplies the script words that steer a playtest as a whole: launching and closing the game,
 * letting frames pass, checking conditions, and changing focus, window size and the calendar
 * clock. Handlers consume their operands from Arguments in order, then act through Playthrough or
 * directly on an engine service. Conditions go through Judge, which `wait until` repeats and
 * `expect` asks once. After a change of focus or window size a frame is run, so that the next word
 * meets a game that has had a frame to respond.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Condition.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/base/DateTime.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"

namespace skerrow::playtest {
namespace {

// In seconds; the usage text of `wait` quotes this number, so the two must change together.
constexpr double UsualPatience = 30;

void Wait(Playthrough& play, Arguments& arguments) {
    if (!arguments.Take("until"))
        return play.Wait(arguments.Duration());
    // The condition's words stop before `within`, which is left in place for the limit to be read
    // below.
    const Arguments condition = arguments.TakeUpTo("within");
    const auto obstacle = [&] {
        // Judging consumes the words, so each check starts from a fresh copy; an empty answer
        // means that nothing stands in the way any longer.
        Arguments words = condition;
        const Verdict verdict = Judge(words);
        return verdict.Holds ? std::string() : verdict.Seen;
    };
    play.WaitOut(obstacle, arguments.Take("within") ? arguments.Duration() : UsualPatience);
}

void Start(Playthrough& play, Arguments& arguments) {
    play.Start(arguments.AtEnd() ? play.Settings.Scene : arguments.Text());
}

const Command wait("wait TIME|until CONDITION [within TIME]", "Runs frames; `until` gives up after 30 s.", Wait);

const Command expect("expect CONDITION", "Fails unless it holds now.", [](Playthrough&, Arguments& arguments) {
    // Judges once and runs no frame, so a state that needs time to come about calls for `wait
    // until` instead.
    if (const Verdict verdict = Judge(arguments); !verdict.Holds)
        throw Failure(verdict.Seen);
});

const Command print("print PROBE", "Shows what a probe sees.", [](Playthrough&, Arguments& arguments) {
    // The first word picks the probe and the rest are its operands: in `print count THING`,
    // `count` is taken here and THING is read by the probe.
    const Probe& probe = Probe::Named(arguments.Text());
    fmt::print("{}\n", probe.Run(arguments).Text);
});

const Command resumePoint("resume-point",
                          "Does nothing; a game started again after a crash at or past it takes the script up here.",
                          [](Playthrough&, Arguments&) {});

const Command start("start [SCENE]", "Launches the game; \"\" launches it without a scene.", Start);

const Command close("close", "Closes the game.", [](Playthrough& play, Arguments&) { play.Close(); });

const Command restart("restart [SCENE]", "Closes and launches it on the same data.",
                      [](Playthrough& play, Arguments& arguments) {
                          play.Close();
                          // Read only after the game is closed; a bare `restart` asks for the
                          // scene in Settings, just as a bare `start` does.
                          Start(play, arguments);
                      });

const Command focus("focus lose|regain", "Switches away from the game, or back.",
                    [](Playthrough& play, Arguments& arguments) {
                        const bool regains = arguments.Take("regain");
                        // Only losing focus posts an event; regaining it is told through SetFocus
                        // alone.
                        if (!regains) {
                            arguments.Expect("lose");
                            Input::Post(device::FocusLost{});
                        }
                        Engine::SetFocus(regains);
                        play.Frame();
                    });

const Command clock("clock +TIME|-TIME", "Moves the calendar clock.", [](Playthrough&, Arguments& arguments) {
    Clock::Advance(TimeSpan::Seconds(arguments.Duration()));
});

const Command resize("resize WIDTH HEIGHT", "Resizes the window.", [](Playthrough& play, Arguments& arguments) {
    // Read in a statement of its own because C++ does not fix the order in which a call's
    // arguments are evaluated: `resize 1280 720` could otherwise become 720 by 1280.
    const int width = arguments.Integer();
    Screen::Resize(width, arguments.Integer());
    play.Frame();
});

const Command screenshot("screenshot NAME", "Saves the screen as NAME.png.",
                         [](Playthrough& play, Arguments& arguments) { play.Screenshot(arguments.Text()); });

const Command allowError("allow-error \"TEXT\"", "Errors containing the text are expected from here on.",
                         [](Playthrough& play, Arguments& arguments) { play.AllowError(arguments.Text()); });

const Probe hour("hour", "The calendar clock's hour.", [](Arguments&) { return Clock::Now().Split().Hour; });

} // namespace
} // namespace skerrow::playtest
