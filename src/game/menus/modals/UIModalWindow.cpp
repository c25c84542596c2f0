/*
 * Opens three kinds of message window and passes on the player's answer. UIModalWindow and
 * UIModalWindow_Important remember their open copy in Window and refuse another while it is open;
 * UIModalWindow_Glow has no such limit and is given its callbacks on opening. Closing plays the
 * button sound, deals with the answer, returns navigation to the HUD and destroys the window. The
 * ModalWindows helpers hold the steps that several windows share.
 */
#include "game/menus/modals/UIModalWindow.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/interaction/Shortcut.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/statics/Menus.h"
#include "game/hud/InGameHUD.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UIModalWindow, Component, FIELDS(ConfirmationText, ButtonGrid, CancelButton, ConfirmButton),
        OPERATIONS(Cancel, Confirm));
REFLECT(UIModalWindow_Glow, Component, FIELDS(ConfirmationText, ButtonGrid, CancelButton, ConfirmButton),
        OPERATIONS(Cancel, Confirm));
REFLECT(UIModalWindow_Important, Component, FIELDS(MessageText, Toggles, CancelButton, ConfirmButton),
        OPERATIONS(Cancel, Confirm, CheckAllChecked));

namespace ModalWindows {

void ArrangeButtons(Component& window, Grid& grid, bool skipHidden) {
    grid.SkipHidden = skipHidden;
    grid.Reposition();
    if (Grid* inner = window.Self().GetInChildren<Grid>())
        inner->Reposition();
}

// When confirm is the only button in view, it also takes the "Cancel" action, or that key would
// have no button to press. Both buttons must have been shown or hidden before this call.
void GiveBackKeyToLoneConfirm(const Button& cancel, Button& confirm) {
    if (cancel.Self().IsActive() || !confirm.Self().IsActive())
        return;
    std::vector<ActionName>& actions = confirm.Self().GetOrAdd<Shortcut>().Actions;
    // Added only if it is not there yet, as the template's shortcut may already list it.
    if (!std::ranges::any_of(actions, [](const ActionName& action) { return action.Text == "Cancel"; }))
        actions.push_back({"Cancel"});
}

void ReturnNavigation() {
    if (InGameHUD::Instance)
        BrinkoStatics::EnableMenuNavigation(&InGameHUD::Instance->Self());
}

// The result tells whether this call closed the screen. A screen that is already hidden gives
// false and leaves the queue alone, so each closing moves it on once.
bool CloseQueuedScreen(Component& screen) {
    if (!screen.Self().IsActive())
        return false;
    PlayButtonPush();
    // Hidden before the queue goes on, so the next screen does not open over this one.
    screen.Self().SetActive(false);
    if (InGameHUD::Instance)
        InGameHUD::Instance->TryShowNextMethod();
    return true;
}

} // namespace ModalWindows

Ref<UIModalWindow> UIModalWindow::OpenWindow(std::string_view message, bool showCancelButton, bool showConfirmButton) {
    // A null result means that a window is already open or the template is missing, so the caller
    // has to check it before adding listeners.
    if (ModalWindows::IsOpen(Window.Get())) {
        Log::Error("This is already window open with message: {}", message);
        return nullptr;
    }
    const auto* original = Resources::Load<UIModalWindow>("UI/Screens/Screen_ModalWindow");
    if (!original)
        return nullptr;
    Window = SpawnCopy(*original);
    Window->PopulateWindowText(message);
    Window->CancelButton->Self().SetActive(showCancelButton);
    Window->ConfirmButton->Self().SetActive(showConfirmButton);
    ModalWindows::GiveBackKeyToLoneConfirm(*Window->CancelButton, *Window->ConfirmButton);
    ModalWindows::ArrangeButtons(*Window, *Window->ButtonGrid, true);
    BrinkoStatics::EnableMenuNavigation(&Window->Self());
    return Window;
}

void UIModalWindow::PopulateWindowText(std::string_view message) {
    ConfirmationText->Text = message;
    Self().SetActive(true);
    CancelButton->Clicked.Set(this, &UIModalWindow::Cancel);
    ConfirmButton->Clicked.Set(this, &UIModalWindow::Confirm);
}

void UIModalWindow::Cancel() {
    Close(OnWindowCancelResult);
}

void UIModalWindow::Confirm() {
    Close(OnWindowConfirmResult);
}

void UIModalWindow::Close(ConfirmationWindowResult& answer) {
    // A second press in the same frame finds the window already closing.
    if (Window != this)
        return;
    PlayButtonPush();
    // The listeners run while Window still points here. Both lists are emptied afterwards, as one
    // answer settles the question for the other too.
    answer.Raise();
    OnWindowConfirmResult.Clear();
    OnWindowCancelResult.Clear();
    ModalWindows::ReturnNavigation();
    Window = nullptr;
    Destroy(Self());
}

void UIModalWindow_Glow::OpenWindow(std::string_view message, Callback<> onConfirm, Callback<> onCancel,
                                    bool showCancelButton, bool showConfirmButton, bool recenterButtons,
                                    std::string_view windowTemplate) {
    // The caller chooses the template. If it cannot be loaded, neither callback runs.
    const auto* original = Resources::Load<UIModalWindow_Glow>(windowTemplate);
    if (!original)
        return;
    UIModalWindow_Glow& window = SpawnCopy(*original);
    window.PopulateWindowText(message);
    window.CancelButton->Self().SetActive(showCancelButton);
    window.ConfirmButton->Self().SetActive(showConfirmButton);
    ModalWindows::GiveBackKeyToLoneConfirm(*window.CancelButton, *window.ConfirmButton);
    window.OnWindowConfirmResult = std::move(onConfirm);
    window.OnWindowCancelResult = std::move(onCancel);
    ModalWindows::ArrangeButtons(window, *window.ButtonGrid, recenterButtons);
    BrinkoStatics::EnableMenuNavigation(&window.Self());
}

void UIModalWindow_Glow::PopulateWindowText(std::string_view message) {
    ConfirmationText->Text = message;
    Self().SetActive(true);
    CancelButton->Clicked.Set(this, &UIModalWindow_Glow::Cancel);
    ConfirmButton->Clicked.Set(this, &UIModalWindow_Glow::Confirm);
}

void UIModalWindow_Glow::Cancel() {
    // The callback is moved out first, because Close empties both members before it runs the
    // answer; a reference to the member itself would be empty by then.
    Close(std::exchange(OnWindowCancelResult, {}));
}

void UIModalWindow_Glow::Confirm() {
    Close(std::exchange(OnWindowConfirmResult, {}));
}

void UIModalWindow_Glow::Close(const Callback<>& answer) {
    if (Self().IsDoomed())
        return;
    PlayButtonPush();
    // Emptied before the answer runs, so nothing the answer sets off can call either callback a
    // second time.
    OnWindowConfirmResult = {};
    OnWindowCancelResult = {};
    if (answer)
        answer();
    ModalWindows::ReturnNavigation();
    Destroy(Self());
}

Ref<UIModalWindow_Important> UIModalWindow_Important::OpenWindow(std::string_view messageToDisplay) {
    if (ModalWindows::IsOpen(Window.Get()))
        return nullptr;
    const auto* original = Resources::Load<UIModalWindow_Important>("UI/Screens/Screen_ModalWindow_Important");
    if (!original)
        return nullptr;
    Window = SpawnCopy(*original);
    Window->PopulateWindowText(messageToDisplay);
    Window->ConfirmButton->Self().SetActive(true);
    // Confirm is in view from the start but cannot be pressed until CheckAllChecked finds every
    // box ticked.
    Window->ConfirmButton->SetAvailable(false);
    BrinkoStatics::EnableMenuNavigation(&Window->Self());
    return Window;
}

void UIModalWindow_Important::OnCreate() {
    CancelButton->Clicked.Set(this, &UIModalWindow_Important::Cancel);
    ConfirmButton->Clicked.Set(this, &UIModalWindow_Important::Confirm);
    StartRoutine(InitializeTogglesSoon());
}

// The boxes get their listeners a tenth of a second after creation. Until then a tick does not
// reach CheckAllChecked, and InitializeToggles sets it back to off.
Routine UIModalWindow_Important::InitializeTogglesSoon() {
    co_await RealSeconds(0.1f);
    InitializeToggles();
}

void UIModalWindow_Important::PopulateWindowText(std::string_view messageToDisplay) {
    MessageText->Text = fmt::format("{}\nCheck all check boxes to confirm.", messageToDisplay);
    Self().SetActive(true);
}

void UIModalWindow_Important::InitializeToggles() {
    for (const Ref<Toggle>& toggle : Toggles) {
        // Switched off silently and before the listener is set, so the reset does not play the
        // button sound of CheckAllChecked.
        toggle->SetSilently(false);
        toggle->OnChange.Set(this, [this](bool) { CheckAllChecked(); });
    }
}

void UIModalWindow_Important::CheckAllChecked() {
    PlayButtonPush();
    // The test for an empty list is needed because all_of is true for no elements, which would
    // free confirm with nothing ticked. With three boxes and two ticked the result is false.
    const bool allTicked =
        !Toggles.empty() && std::ranges::all_of(Toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    ConfirmButton->SetAvailable(allTicked);
}

void UIModalWindow_Important::Confirm() {
    if (Self().IsDoomed())
        return;
    PlayButtonPush();
    // Raised for a confirm only, so a listener needs no argument to know the answer.
    OnWindowResult.Raise();
    OnWindowResult.Clear();
    ModalWindows::ReturnNavigation();
    // Window is let go only if it is this one, so a different open window stays known.
    if (Window == this)
        Window = nullptr;
    Destroy(Self());
}

void UIModalWindow_Important::Cancel() {
    if (Self().IsDoomed())
        return;
    PlayButtonPush();
    // The listeners are dropped without being called: a caller hears nothing of a cancel.
    OnWindowResult.Clear();
    ModalWindows::ReturnNavigation();
    Destroy(Self());
}

} // namespace skerrow
