#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace skerrow {

class Button;
class Grid;
class Label;
class Toggle;

/// What a window calls, once, when the player answers it.
using ConfirmationWindowResult = Event<>;

/// A message with a confirm and a cancel button, of which one window is open at a time.
class UIModalWindow : public Component {
    REFLECTED(UIModalWindow);

public:
    /// Empty, after logging why, while another is open.
    static Ref<UIModalWindow> OpenWindow(std::string_view message, bool showCancelButton, bool showConfirmButton);

    void PopulateWindowText(std::string_view message);
    void Cancel();
    void Confirm();

    Ref<Label> ConfirmationText;
    Ref<Grid> ButtonGrid;
    Ref<Button> CancelButton;
    Ref<Button> ConfirmButton;
    ConfirmationWindowResult OnWindowConfirmResult;
    ConfirmationWindowResult OnWindowCancelResult;

    static inline Ref<UIModalWindow> Window;

private:
    void Close(ConfirmationWindowResult& answer);
};

/// The same window, of which several may be open, answering through the callbacks it was opened with.
class UIModalWindow_Glow : public Component {
    REFLECTED(UIModalWindow_Glow);

public:
    /// A variant of the window, with its own title, can be named.
    static void OpenWindow(std::string_view message, Callback<> onConfirm, Callback<> onCancel, bool showCancelButton,
                           bool showConfirmButton, bool recenterButtons,
                           std::string_view windowTemplate = "UI/Screens/Screen_ModalWindow_Glow");

    void PopulateWindowText(std::string_view message);
    void Cancel();
    void Confirm();

    Ref<Label> ConfirmationText;
    Ref<Grid> ButtonGrid;
    Ref<Button> CancelButton;
    Ref<Button> ConfirmButton;
    Callback<> OnWindowConfirmResult;
    Callback<> OnWindowCancelResult;

private:
    void Close(const Callback<>& answer);
};

/// Asks before something that cannot be undone: confirm is enabled only while every box is ticked.
class UIModalWindow_Important : public Component {
    REFLECTED(UIModalWindow_Important);

public:
    /// Empty while another is open.
    static Ref<UIModalWindow_Important> OpenWindow(std::string_view messageToDisplay);

    void PopulateWindowText(std::string_view messageToDisplay);
    void InitializeToggles();
    void CheckAllChecked();
    void Cancel();
    void Confirm();

    Ref<Label> MessageText;
    std::vector<Ref<Toggle>> Toggles;
    Ref<Button> CancelButton;
    Ref<Button> ConfirmButton;
    /// Raised on confirm only.
    ConfirmationWindowResult OnWindowResult;

    static inline Ref<UIModalWindow_Important> Window;

protected:
    void OnCreate() override;

private:
    Routine InitializeTogglesSoon();
};

namespace ModalWindows {

/// Shows each button that is wanted, lets the grid close up around a hidden one if asked, and lays it out now.
void ArrangeButtons(Component& window, Grid& grid, bool skipHidden);
/// A window whose only answer is its confirm takes Esc and a gamepad's Back as that answer, as a close button would;
/// otherwise those keys would fall through to the screen behind it.
void GiveBackKeyToLoneConfirm(const Button& cancel, Button& confirm);
/// The focus back to the HUD's menus, which every window's answer begins with after its button push.
void ReturnNavigation();
/// Closes a screen that the HUD's queue opened: its button push, the screen hidden, and the queue's next screen. A
/// screen that is already hidden is left alone and gives false, so that the queue goes on once for each showing,
/// however often its button is pressed.
bool CloseQueuedScreen(Component& screen);
/// A window that is closing, though still there until the frame's end, no longer counts as open.
inline bool IsOpen(const Component* window) {
    return window && !window->Self().IsDoomed();
}

} // namespace ModalWindows

} // namespace skerrow
