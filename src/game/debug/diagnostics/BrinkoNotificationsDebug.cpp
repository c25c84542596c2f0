/*
 * Puts a status text on a screen and keeps it current. OnFirstFrame schedules SetupNotifications,
 * and until that call sets its flag, OnLateUpdate keeps the text hidden. After that the text shows
 * in each frame in which the notifications manager exists.
 */
#include "game/debug/diagnostics/BrinkoNotificationsDebug.h"

#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRoot.h"
#include "game/core/BrinkoDebug.h"
#include "game/services/BrinkoNotificationsManager.h"

#include <fmt/format.h>

namespace skerrow {

REFLECT(BrinkoNotificationsDebug, Component, FIELDS(Status), OPERATIONS(SetupNotifications));

void BrinkoNotificationsDebug::AddTo(SceneObject& screen) {
    if (!BrinkoDebug::IsDevelopmentRun)
        return;
    if (const SceneObject* status = Resources::Load<SceneObject>(Template))
        AddWidgetChild(screen, *status);
}

void BrinkoNotificationsDebug::OnFirstFrame() {
    CallAfter(SetupDelay, {this, &BrinkoNotificationsDebug::SetupNotifications});
}

void BrinkoNotificationsDebug::OnLateUpdate() {
    const bool shows = CanProcessNotifications && BrinkoNotificationsManager::Instance();
    if (!Status)
        return;
    Status->Self().Parent()->SetActive(shows);
    // The manager is dereferenced only while shows holds, which proves that it is there; a hidden
    // text keeps its last words.
    if (shows)
        Status->Text = fmt::format("{} Initialized? {}", "BrinkoNotificationsManager",
                                   BoolText(BrinkoNotificationsManager::Instance()->IsInitialized()));
}

} // namespace skerrow
