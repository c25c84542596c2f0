#pragma once

#include "engine/scene/Component.h"
#include "game/hud/NotificationType.h"

namespace skerrow {

class Button;
class Label;
class UICaptainsLogButton;

/// The captain's journal of the story, the keys and the structures: a book of pages over the sea, with the game
/// paused while it is open.
class UICaptainsLog : public Component {
    REFLECTED(UICaptainsLog);

public:
    /// The story mission after which the next page can be turned to.
    static constexpr std::string_view NEXT_PAGE_MISSION_ID = "kill_evil_tower";

    bool IsOpen() const;
    int CurrDabloonsAmount() const;
    int LivesAmount() const;

    void ToggleLog();
    void CloseLog();
    /// Leaves the game paused for the structure menu or the map that opens next.
    void CloseLogNoPause();
    void Notify(E_NOTIFICATION_TYPE notificationType);
    void EnableNextPageButton();
    void EnablePageButtonGlows();
    void UnlockPage2Content();
    void PreviousPage();
    void NextPage();
    void GoToPage(int index);

    Ref<Button> CloseButton;
    Ref<Button> PreviousPageButton;
    Ref<Button> NextPageButton;
    Ref<SceneObject> NotificationGo;
    Ref<Label> DabloonsText;
    Ref<Label> LivesText;
    std::vector<Ref<SceneObject>> Pages;
    std::vector<Ref<SceneObject>> Page2Content;
    Ref<UICaptainsLogButton> CaptainsLogButton;
    Ref<SceneObject> HolderGo;
    int PageIndex = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void ShowLog();
    void HideHolder();
    /// A page button that hid itself under the focus hands it to the other page button, or to the close button.
    void KeepFocusShown(const Ref<Button>& pressed);
};

/// The HUD's button that opens the log, with a badge when something new is written in it.
class UICaptainsLogButton : public Component {
    REFLECTED(UICaptainsLogButton);

public:
    void OpenCaptainsLog();
    void Notify();

    Ref<SceneObject> NotificationGo;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine ShowBadgeSoon();
};

} // namespace skerrow
