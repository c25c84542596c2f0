/*
 * Looks up sentences by id in a table asset and shows each to a profile once, in a banner. Every
 * lookup loads the table through Instance, and a missing table reads as an empty one. The record
 * of what was shown lives in the loaded profile, not here.
 */
#include "game/hud/tutorial/NotificationText.h"

#include "engine/assets/Resources.h"
#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {

REFLECT_RECORD(NotificationTextData, FIELDS(Id, Text));
REFLECT(NotificationText, Asset, FIELDS(Data));

Ref<NotificationText> NotificationText::Instance() {
    return Resources::Load<NotificationText>("NotificationText");
}

// Points into the table's own Data, so use the entry at once and do not keep it.
const NotificationTextData* NotificationText::Find(std::string_view id) {
    const NotificationText* table = Instance();
    return table ? FindIf(table->Data, [&](const NotificationTextData& entry) { return entry.Id == id; }) : nullptr;
}

std::string NotificationText::GetText(std::string_view id) {
    const NotificationTextData* entry = Find(id);
    return entry ? entry->Text : "";
}

std::vector<std::string> NotificationText::GetIds() {
    std::vector<std::string> ids;
    if (const NotificationText* table = Instance())
        for (const NotificationTextData& entry : table->Data)
            ids.push_back(entry.Id);
    return ids;
}

// None of the early returns calls onFinished.
void NotificationText::TryShowNotificationText(std::string_view id, bool forceShow, Callback<> onFinished) {
    auto& profile = PlayerProfile::LoadedProfile;
    if (!profile) {
        Log::Error("NotificationText.TryShowNotificationText: PlayerProfile is NULL!");
        return;
    }
    // Forcing skips only this test; the id is still marked as shown below.
    if (!forceShow && profile->HasShownNotificationText(id)) {
        Log::Info("NotificationText.TryShowNotificationText: {} has already been shown.", id);
        return;
    }
    // Tested before the id is marked, so that a missing table does not use up the single showing.
    if (!Instance()) {
        Log::Error("NotificationText.TryShowNotificationText: Instance is NULL!");
        return;
    }
    // Written at the next save. An id that the table lacks has an empty text, for which the banner opens nothing.
    profile->SetNotificationTextShown(id);
    UINotificationWindow::OpenWindow(GetText(id), UINotificationWindow::DefaultLifetime, std::move(onFinished));
}

} // namespace skerrow
