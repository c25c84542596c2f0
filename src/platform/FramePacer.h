#pragma once

namespace skerrow {

/// Decides when a frame may run and how much game time it covers, so that the game keeps to the clock on any display.
/// A frame always covers a whole number of physics steps: if it did not, some frames would hold one step more than
/// their neighbours, and everything that moves in the step would judder. All times are in seconds.
class FramePacer {
public:
    static constexpr int StepsPerSecond = 60;
    static constexpr int MostStepsPerFrame = 6;

    /// Starts counting afresh, so that a time without frames is not made up for.
    void Restart(double now);

    /// How long to sleep before the next frame; 0 when it is due.
    double TimeUntilFrame(double now, int frameRate) const;

    /// The game time of the frame that starts now.
    float BeginFrame(double now, int frameRate);

private:
    /// The moment up to which the game has been run.
    double Reached = 0;
};

} // namespace skerrow
