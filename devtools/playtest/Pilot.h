#pragma once

namespace skerrow::playtest {

class Playthrough;

/// Plays the game for the soak, through the same inputs as a player.
class Pilot {
public:
    explicit Pilot(Playthrough& play) : Play(play) {}

    /// Looks at the game, acts, and runs at least one frame. Returns whether the game has moved on since the last turn.
    bool TakeTurn();

    int Kills = 0;
    int Deaths = 0;

private:
    Playthrough& Play;
};

} // namespace skerrow::playtest
