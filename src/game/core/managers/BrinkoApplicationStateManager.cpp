/*
 * Measures how long the player was away. Losing focus stamps the time, and each focus change
 * raises the event with the whole seconds since that stamp before the notifications manager hears
 * of it.
 */
#include "game/core/managers/BrinkoApplicationStateManager.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/services/BrinkoNotificationsManager.h"

namespace skerrow {

REFLECT(BrinkoApplicationStateManager, Component);

void BrinkoApplicationStateManager::OnCreate() {
    if (Instance) {
        Destroy(&Self());
        return;
    }
    Instance = this;
    // Counts as a first stamp, so a focus call with no loss before it measures from here.
    LastSaveTime = Clock::Now();
    Self().KeepAcrossScenes();
    BrinkoPlayerPrefs::SetHasDiedOnce(false);
}

void BrinkoApplicationStateManager::OnFocus(bool isUserInApplication) {
    if (Instance.Get() != this)
        return;
    const DateTime now = Clock::Now();
    // Leaving renews the stamp first, so the event then carries 0 seconds.
    if (!isUserInApplication)
        LastSaveTime = now;
    // The clock may have been set back meanwhile.
    const int secondsAway = std::max(TruncateToInt((now - LastSaveTime).TotalSeconds()), 0);

    Log::Info("BrinkoApplicationStateManager.UpdateApplication isUserInApplication= {} Duration= {}",
              BoolText(isUserInApplication), secondsAway);
    OnApplicationStateChangedEvent.Raise(isUserInApplication, secondsAway);
    BrinkoNotificationsManager::Instance()->OnApplicationFocus(isUserInApplication);
}

} // namespace skerrow
