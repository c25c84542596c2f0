#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class ClipMachine;

/// Announces the end of the run, then hands over to the statistics. It waits in real time, since the sinking slows
/// the game down.
class UIGameOverScreen : public Component {
    REFLECTED(UIGameOverScreen);

public:
    float PlayAnimationDelay = 3;
    float ShowGameOverStatsDelay = 3;
    Ref<ClipMachine> AnimComp;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine ShowGameOver();
};

} // namespace skerrow
