#pragma once

#include "engine/base/Math.h"
#include "engine/input/Key.h"
#include "engine/scene/Object.h"

#include <string>

namespace skerrow {
class BrinkoRewardCard;
}

namespace skerrow::playtest {

class Playthrough;
struct Word;

/// The signed turn, positive clockwise from above, that brings `heading` round to `wanted`, both flat.
float TurnTowards(Vec3 heading, Vec3 wanted);

/// Plays the game for the soak, through the same inputs as a player: it answers the screens that it knows by their
/// buttons, visits the HUD's menus now and then, sails at the nearest enemy or roams, fires its ability and slots, and
/// retries after a death.
class Pilot {
public:
    explicit Pilot(Playthrough& play) : Play(play) {}

    /// Looks at the game, acts, and runs at least one frame. Returns whether the game has moved on since the last turn.
    bool TakeTurn();

    int Kills = 0;
    int Deaths = 0;

private:
    bool CountScore();
    bool AnswerScreen();
    /// Now and then opens one of the screens that the HUD's buttons lead to, which the next looks then close.
    bool VisitMenu();
    bool TryClick(const Word& thing);
    /// Turns over a chest's card.
    bool ClickCard(const BrinkoRewardCard& card);
    bool Sail();
    void Steer(float turn);
    void Tap(Key key);

    Playthrough& Play;
    long Frames = 0;
    std::string LastScene;
    const void* ScoredProfile = nullptr;
    int KillsSeen = 0;
    int DeathsSeen = 0;
    Vec3 LastPlace{0};
    Vec3 RoamHeading{0, 0, 1};
    long StuckUntil = 0;
    float Turning = 0;
    /// The control that last took Submit for a window that the pilot does not know.
    ObjectId LastSubmitted{};
    int SubmitsOnFocus = 0;
};

} // namespace skerrow::playtest
