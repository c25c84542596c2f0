#pragma once

#include "engine/base/Enum.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace skerrow {

/// What happens at the end of a clip, tween or path. `Once` and `Hold` both rest on the last pose,
/// but `Hold` still counts as playing.
ENUM(Playback, Once, Loop, PingPong, Hold);

/// A position in something that plays, counted in whole lengths: 2.5 is halfway through the third pass.
class Playhead {
public:
    /// Phases that were swept in one go.
    struct Stretch {
        float From, To;
        /// It begins with a start or a jump, so its first phase has not been met yet.
        bool IsFresh;

        bool Meets(float phase) const {
            return std::min(From, To) <= phase && phase <= std::max(From, To) && (IsFresh || phase != From);
        }
    };

    explicit Playhead(Playback wrap = Playback::Once, double passes = 0) : Passes(passes), Wrap(wrap) {}

    double Passes;
    Playback Wrap;

    bool Repeats() const { return Wrap == Playback::Loop || Wrap == Playback::PingPong; }
    /// On the way back of a ping-pong.
    bool IsReturning() const { return IsReturnPass(std::floor(Passes)); }
    /// From 0 to 1.
    float Phase() const;
    /// Whether a playhead that does not repeat has reached the end it is heading for.
    bool HasEnded(bool backwards = false) const;
    /// Changes the wrap, keeping the phase.
    void Rewrap(Playback wrap);
    /// Moves by `seconds` of something `length` long. With no length, one move is one pass.
    void Advance(float seconds, float length);

    /// The same, and calls `visit` with each stretch swept on the way, however many passes that takes.
    template <class Visit>
    void Advance(float seconds, float length, Visit visit) {
        const double earlier = Passes;
        Advance(seconds, length);
        const bool forwards = Passes >= earlier;
        double from = std::clamp(earlier, Passes - MaxPassesVisited, Passes + MaxPassesVisited);
        while (from != Passes) {
            const double pass = forwards ? std::floor(from) : std::ceil(from) - 1;
            const double to = forwards ? std::min(Passes, pass + 1) : std::max(Passes, pass);
            const bool isFresh = !std::exchange(HasMoved, true) || (Wrap == Playback::Loop && from == std::floor(from));
            visit(Stretch{PhaseInPass(from, pass), PhaseInPass(to, pass), isFresh});
            from = to;
        }
    }

private:
    static constexpr double MaxPassesVisited = 16;

    bool IsReturnPass(double pass) const { return Wrap == Playback::PingPong && std::fmod(pass, 2) != 0; }
    float PhaseInPass(double passes, double pass) const;

    bool HasMoved = false;
};

} // namespace skerrow
