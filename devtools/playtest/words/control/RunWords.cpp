/*
 * Gives scripts a hold on the current run: sinking the ship, pausing, and reading the run's state
 * and warm-up. The words act on the GameManager and the player's ship directly, and run no frames
 * themselves.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

namespace skerrow::playtest {
namespace {

// Throws Missing rather than handing out a null manager, so callers can use the reference without
// a check.
GameManager& Game() {
    if (!GameManager::Instance())
        throw Missing("there is no run");
    return *GameManager::Instance();
}

const Command sink("sink", "Sinks the ship, as a hit that takes all its health would.", [](Playthrough&, Arguments&) {
    if (!GameManager::IsPlayerAlive())
        throw Failure("there is no ship afloat");
    GameManager::GetPlayer()->Kill();
});

const Command pause("pause on|off", "Pauses or resumes the run, as a menu does when it opens or closes.",
                    [](Playthrough&, Arguments& arguments) {
                        const bool on = arguments.Take("on");
                        if (!on && !arguments.Take("off"))
                            throw Failure("pause takes on or off");
                        // Called only for its check: without a run this throws before the pause is
                        // touched.
                        Game();
                        GameManager::TogglePause(on);
                    });

const Probe run("run", "The state of the run: HOME, PREBEGIN, RUNNING, POSTEND and so on, with PAUSED while paused.",
                [](Arguments&) -> Reading {
                    // Fetched before the pause is looked at, so that with no run the probe throws
                    // instead of reporting PAUSED.
                    const GameManager& game = Game();
                    return GameManager::GameIsPaused() ? std::string("PAUSED") : EnumName(game.CurrentGameState);
                });

const Probe warmup("warmup", "The seconds of warm-up left, 0 once it is over.", [](Arguments&) -> Reading {
    // Outside warm-up this reads 0 without needing a run. The clamp covers a timer that has
    // stepped past its end: -0.01 reads as 0.
    return GameManager::IsWarmupMode() ? std::max(Game().WarmupModeTimer, 0.f) : 0.f;
});

} // namespace
} // namespace skerrow::playtest
