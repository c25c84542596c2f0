#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace skerrow {

/// Tells its listeners when the player leaves the game and comes back. The first one outlasts every scene; any later
/// one destroys its object.
class BrinkoApplicationStateManager : public Component {
    REFLECTED(BrinkoApplicationStateManager);

public:
    static inline Ref<BrinkoApplicationStateManager> Instance;
    /// Carries whether the player is now in the game and, on a return, the whole seconds away: never less than 0.
    static inline Event<bool, int> OnApplicationStateChangedEvent;

protected:
    void OnCreate() override;
    void OnFocus(bool isUserInApplication) override;

private:
    /// When the focus was last lost.
    DateTime LastSaveTime;
};

} // namespace skerrow
