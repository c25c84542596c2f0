#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace skerrow {

class DailyQuest;
class Grid;
class Label;
class ProgressBar;
class Sprite;

/// One open quest's line on the HUD: its icon and how far along it is. It goes once the quest is done.
class UIDailyQuestNotification : public Component {
    REFLECTED(UIDailyQuestNotification);

public:
    static constexpr float RemoveDelay = 1;

    Ref<Sprite> Icon;
    Ref<Label> ProgressText;
    /// Fills as the quest goes, so that the line reads as a task and not as an amount held. May be unset.
    Ref<ProgressBar> Gauge;
    /// The quest's place in the profile's list.
    int Index = 0;

    /// Null when the index names no quest.
    Held<DailyQuest> GetDailyQuest() const;
    void Initialize(int index);
    void UpdateInfo(std::string_view iconName, std::string_view progress);
    void UpdateProgress();
    void Completed();

protected:
    void OnDestroy() override;

private:
    Held<DailyQuest> Watched;
};

/// The HUD's lines of the open daily quests, hidden while the game is paused if the player wants them at all.
class UINotifyDailyQuestProgress : public Component {
    REFLECTED(UINotifyDailyQuestProgress);

public:
    Ref<UIDailyQuestNotification> NotifyPrefab;
    Ref<skerrow::Grid> Grid;
    /// Names the lines; shown only while the grid shows at least one. May be unset.
    Ref<SceneObject> Header;

    void ToggleNotifications(bool isPaused, int yieldTo);
    void UpdateNotifications(bool inApplication, int secondsAway);
    void SetupNotifications();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { StartRoutine(SetupAfterAMoment()); }
    void OnLateUpdate() override;

private:
    Routine SetupAfterAMoment();
};

} // namespace skerrow
