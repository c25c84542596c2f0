#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Callback.h"

namespace skerrow {

struct NotificationTextData {
    RECORD(NotificationTextData);

    std::string Id;
    std::string Text;
};

/// The sentences that the first mate says once to each profile, by id.
class NotificationText : public Asset {
    REFLECTED(NotificationText);

public:
    static Ref<NotificationText> Instance();
    static bool IsValidId(std::string_view id) { return Find(id) != nullptr; }
    /// Empty for an unknown id.
    static std::string GetText(std::string_view id);

    /// Every id of the table.
    static std::vector<std::string> GetIds();

    /// Once per profile unless forced: marks the id shown and opens the banner with its text, which calls onFinished.
    static void TryShowNotificationText(std::string_view id, bool forceShow = false, Callback<> onFinished = {});

private:
    static const NotificationTextData* Find(std::string_view id);

    std::vector<NotificationTextData> Data;
};

} // namespace skerrow
