#pragma once

#include "game/core/managers/GameManager.h"

namespace skerrow {

/// A game manager that needs no sea around it: it only pauses, and runs timed actions.
class BareGameManager : public GameManager {
    REFLECTED(BareGameManager);

protected:
    Routine StartUp() override;
    void OnFirstFrame() override {}
};

} // namespace skerrow
