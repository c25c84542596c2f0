/*
 * Builds one HUD line for each unfinished quest in the loaded profile and keeps it current. The
 * list is made when the component is enabled, again a second after its first frame, and again when
 * the application state event reports the player back in the game. Each line subscribes to its own
 * quest's events and takes itself away when that quest is completed or cancelled. The grid's
 * visibility follows the pause state, and the header follows the lines, checked once a frame.
 */
#include "game/progression/quests/UINotifyDailyQuestProgress.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Bars.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/BrinkoApplicationStateManager.h"
#include "game/core/managers/GameManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/quests/DailyQuest.h"

#include <algorithm>

namespace skerrow {

REFLECT(UIDailyQuestNotification, Component, FIELDS(Icon, ProgressText, Gauge, Index));
REFLECT(UINotifyDailyQuestProgress, Component, FIELDS(NotifyPrefab, Grid, Header), OPERATIONS(SetupNotifications));

namespace {

constexpr float FirstSetupDelay = 1;

/// How much of the quest is done, from 0 to 1. A quest with no count to reach is either done or not.
float ShareDone(const DailyQuest& quest) {
    // Tested first, so a finished quest without a target still fills the gauge.
    if (quest.IsComplete)
        return 1;
    // A count of 3 towards 4 gives 0.75, and 5 towards 4 is clamped to 1. The test for a positive
    // target also keeps zero out of the division.
    return quest.TargetValue > 0 ? std::clamp(quest.CurrentValue / static_cast<float>(quest.TargetValue), 0.f, 1.f) : 0;
}

} // namespace

// Also null while no profile is loaded or when the slot itself is empty.
Held<DailyQuest> UIDailyQuestNotification::GetDailyQuest() const {
    if (!PlayerProfile::LoadedProfile)
        return nullptr;
    const auto& quests = PlayerProfile::LoadedProfile->CurrentDailyQuests;
    return Index >= 0 && Index < CountOf(quests) ? quests[Index] : nullptr;
}

void UIDailyQuestNotification::Initialize(int index) {
    Index = index;
    // Keeps hold of the quest subscribed to, so OnDestroy unsubscribes from that same one even if
    // the profile's list has another at this index by then.
    Watched = GetDailyQuest();
    if (!Watched)
        return;
    // Draws the starting state, since the events report only what happens from now on.
    UpdateProgress();
    Watched->OnProgress.Add(this, &UIDailyQuestNotification::UpdateProgress);
    // A cancelled quest leaves the HUD in the same way as a completed one.
    Watched->OnCancelled.Add(this, &UIDailyQuestNotification::Completed);
    Watched->OnCompleted.Add(this, &UIDailyQuestNotification::Completed);
}

void UIDailyQuestNotification::UpdateInfo(std::string_view iconName, std::string_view progress) {
    if (Icon)
        SetSprite(Icon.Get(), iconName);
    if (ProgressText)
        ProgressText->Text = std::string(progress);
}

void UIDailyQuestNotification::UpdateProgress() {
    const Held<DailyQuest> quest = GetDailyQuest();
    if (!quest)
        return;
    UpdateInfo(quest->GetIcon(), quest->GetProgressString());
    if (Gauge)
        Gauge->SetValue(ShareDone(*quest));
}

void UIDailyQuestNotification::Completed() {
    // Hidden before the grid is laid out again; the object itself goes RemoveDelay later. Until
    // then it is inactive, so OnLateUpdate no longer counts it towards the header.
    Self().SetActive(false);
    if (const Ref<Grid> grid = Self().Parent() ? Self().Parent()->Get<Grid>() : nullptr)
        grid->Reposition();
    DestroyAfter(&Self(), RemoveDelay);
}

void UIDailyQuestNotification::OnDestroy() {
    // A line whose Initialize found no quest never subscribed, so it has nothing to undo. The
    // removals below must match the three additions in Initialize.
    if (!Watched)
        return;
    Watched->OnProgress.Remove(this, &UIDailyQuestNotification::UpdateProgress);
    Watched->OnCancelled.Remove(this, &UIDailyQuestNotification::Completed);
    Watched->OnCompleted.Remove(this, &UIDailyQuestNotification::Completed);
}

void UINotifyDailyQuestProgress::OnCreate() {
    GameManager::OnPauseToggled.Add(this, &UINotifyDailyQuestProgress::ToggleNotifications);
}

void UINotifyDailyQuestProgress::OnEnable() {
    BrinkoApplicationStateManager::OnApplicationStateChangedEvent.Add(this,
                                                                      &UINotifyDailyQuestProgress::UpdateNotifications);
    // Pause events tell only of changes, so the grid is matched to the present pause state here.
    ToggleNotifications(GameManager::GameIsPaused(), 0);
    SetupNotifications();
}

void UINotifyDailyQuestProgress::OnDisable() {
    BrinkoApplicationStateManager::OnApplicationStateChangedEvent.Remove(
        this, &UINotifyDailyQuestProgress::UpdateNotifications);
}

Routine UINotifyDailyQuestProgress::SetupAfterAMoment() {
    // By now quests may have been added or finished since OnEnable built the list, so it is built
    // afresh.
    co_await Seconds(FirstSetupDelay);
    if (BrinkoPlayerPrefs::ShowQuestInfo())
        SetupNotifications();
}

// Both arguments are ignored and the pause state is read from GameManager, which is why OnEnable
// can pass any second value. With quest info turned off, the grid is left as it was.
void UINotifyDailyQuestProgress::ToggleNotifications(bool, int) {
    if (!BrinkoPlayerPrefs::ShowQuestInfo() || !Grid)
        return;
    Grid->Self().SetActive(!GameManager::GameIsPaused());
}

void UINotifyDailyQuestProgress::UpdateNotifications(bool inApplication, int) {
    // Only the change into the application rebuilds the lines; leaving it does nothing.
    if (inApplication && BrinkoPlayerPrefs::ShowQuestInfo())
        SetupNotifications();
}

void UINotifyDailyQuestProgress::OnLateUpdate() {
    if (!Header)
        return;
    // Neither a finished line awaiting removal nor one already marked for destruction may keep the
    // header up.
    const auto shows = [](const SceneObject* line) { return line->IsActive() && !line->IsDoomed(); };
    const bool anyLine = Grid && Grid->Self().IsActiveInScene() && std::ranges::any_of(Grid->Self().Children(), shows);
    // This runs every frame, so the header is switched only when its state has to change.
    if (Header->IsActive() != anyLine)
        Header->SetActive(anyLine);
}

void UINotifyDailyQuestProgress::SetupNotifications() {
    if (!Grid || !NotifyPrefab || !PlayerProfile::LoadedProfile)
        return;
    // The old lines go first, so repeated calls do not pile up duplicates.
    DestroyChildren(Grid->Self());
    const auto& quests = PlayerProfile::LoadedProfile->CurrentDailyQuests;
    for (int i = 0; i < CountOf(quests); ++i) {
        if (!quests[i] || quests[i]->IsComplete)
            continue;
        SceneObject& line = AddWidgetChild(Grid->Self(), NotifyPrefab->Self());
        line.SetActive(true);
        // The line is given the quest's place in the profile's list, not its place in the grid. If
        // quest 0 is complete, the first line shown has index 1.
        line.Get<UIDailyQuestNotification>()->Initialize(i);
    }
    Grid->Reposition();
}

} // namespace skerrow
