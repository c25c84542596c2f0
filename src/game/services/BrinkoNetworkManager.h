#pragma once

#include "engine/scene/Callback.h"

namespace skerrow {

/// Finds out whether the game is online.
class BrinkoNetworkManager {
public:
    // PENDING: the probe; until then the game is offline.
    static void CheckForInternetConnection(Callback<bool> onFinished) { onFinished(false); }
};

} // namespace skerrow
