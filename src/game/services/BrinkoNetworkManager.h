#pragma once

#include "engine/base/Statics.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace skerrow {

/// Finds out whether the game is online, by fetching the configured page. With no page configured, it is online when
/// the games service can be reached.
class BrinkoNetworkManager {
public:
    /// What the last probe found.
    static inline bool HasInternet = Resettable(HasInternet, false);
    /// No probe is running.
    static inline bool CanCheck = Resettable(CanCheck, true);

    static inline Event<> OnRequestSent;
    static inline Event<bool> OnRequestFinished;

    /// While another probe runs, the call is dropped together with its callback.
    static void CheckForInternetConnection(Callback<bool> onFinished);

private:
    static Routine CheckConnection(Callback<bool> onFinished);
};

} // namespace skerrow
