/*
 * Opens, fills and closes the modal windows that show a picture or a paged dialogue, with most
 * steps written once as templates over the window type. An open goes from the busy test through
 * loading and copying a template to text, picture or portrait, close callbacks and buttons; later
 * steps rely on earlier ones, so the order matters. Each window type has its own static
 * CurrentWindow, so one type can be open while another is. A confirmed close runs the
 * OnWindowClosed list, and unpausing the game or moving the HUD's queue on are themselves entries
 * in that list.
 */
#include "game/menus/modals/UIModalWindow_WithGraphic.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Menus.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/UIMenuTab.h"
#include "game/hud/tutorial/BrinkoGraphicWindow.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {
namespace {

// The two picture windows share every step but their templates, their cancel button and their test of whether a
// topic is wanted.

template <class W>
bool IsBusy() {
    // An inactive window does not count as busy, so a hidden one can be replaced by the next open.
    return ModalWindows::IsOpen(W::CurrentWindow.Get()) && W::CurrentWindow->Self().IsActiveInScene();
}

// The loaded original stays as it is and a copy becomes CurrentWindow. The old value is
// overwritten, so callers test IsBusy first; when nothing loads, CurrentWindow is left as it was.
template <class W>
W* Spawn(std::string_view path) {
    const W* original = Resources::Load<W>(path);
    if (!original)
        return nullptr;
    W::CurrentWindow = SpawnCopy(*original);
    return W::CurrentWindow;
}

/// Grows the background behind the text to the text's height and the padding; it never shrinks.
void FitBackground(Label& text, Sprite* background, int padding) {
    // The text was assigned a moment ago, so it is laid out before its height is read. With a text
    // 100.6 high and a padding of 28 the height is 100 + 28 = 128: a background of 120 grows to
    // 128, one of 200 stays.
    text.LayOutNow();
    const int height = static_cast<int>(text.RenderedSize().y) + padding;
    if (background && background->Size.y < static_cast<float>(height))
        background->Size.y = static_cast<float>(height);
}

/// Stretched to the size asked for. A topic whose picture is not drawn yet is told in words alone.
void ShowPicture(Sprite& picture, std::string_view spriteName, int width, int height) {
    picture.KeepAspect = false;
    picture.Image = spriteName;
    picture.Size = Vec2(static_cast<float>(width), static_cast<float>(height));
    // The name is looked up in the picture's own atlas, so a different atlas has to be in place
    // before this runs.
    picture.Self().SetActive(picture.Atlas.Has(spriteName));
}

// Hidden buttons are skipped by the grid, so a caller settles which buttons show before calling
// this.
template <class W>
void ArrangeButtons(W& window) {
    ModalWindows::ArrangeButtons(window, *window.ButtonGrid, true);
    BrinkoStatics::EnableMenuNavigation(&window.Self());
}

template <class W>
void RunClosed(W& window) {
    // The list is taken out of the window before the first call, so no callback runs twice, and
    // one that adds to OnWindowClosed does not disturb this loop. Empty callbacks are passed over.
    const std::vector<Callback<>> closed = std::exchange(window.OnWindowClosed, {});
    for (const Callback<>& callback : closed)
        if (callback)
            callback();
}

/// The callbacks run while the window is still open, so a window of the same kind that one of them opens is refused;
/// the HUD's queue goes on only once the window has gone.
template <class W>
void ClosePicture(W& window, bool confirmed) {
    // Destruction waits for the end of the frame, so a second press in the same frame still
    // arrives here and must not run the callbacks or the button push again.
    if (window.Self().IsDoomed())
        return;
    PlayButtonPush();
    if (confirmed)
        RunClosed(window);
    ModalWindows::ReturnNavigation();
    Destroy(window.Self());
}

/// A closing window is destroyed at the end of its frame: the queue's next screen, perhaps another window of the
/// same kind, opens in the frame after.
Routine ShowNextOnceClosed(Ref<InGameHUD> hud) {
    // The HUD may go during the frame that is waited for, so it is tested after the wait and not
    // before.
    co_await NextFrame();
    if (hud)
        hud->TryShowNextMethod();
}

// The game stays paused while the HUD's menu tab is showing, since that menu would otherwise be
// left open over a running game. Without a HUD nothing is changed.
void UnPauseGame() {
    if (InGameHUD::Instance &&
        !(InGameHUD::Instance->MenuTab && InGameHUD::Instance->MenuTab->Self().IsActiveInScene()))
        GameManager::TogglePause(false);
}

// Opens a window on text and a picture given by the caller, with no topic record, so nothing is
// marked as seen and the player's option is not asked. The caller still has to arrange the
// buttons. On null, onClosed has not been run and will not be.
template <class W>
W* OpenFreeText(std::string_view path, std::string_view message, const SpriteAtlas* atlas, std::string_view spriteName,
                int width, int height, Callback<> onClosed) {
    if (IsBusy<W>())
        return nullptr;
    W* window = Spawn<W>(path);
    if (!window)
        return nullptr;
    window->PopulateWindowText(message);
    window->Sprite->KeepAspect = false;
    // A null atlas keeps the one from the template. The assignment comes before SetupSprite, which
    // hides the picture if its name is not in the atlas.
    if (atlas)
        window->Sprite->Atlas = *atlas;
    window->SetupSprite(spriteName, width, height);
    window->OnWindowClosed = {std::move(onClosed)};
    return window;
}

// Expects a loaded profile, which both callers have tested for. They also ask whether the topic
// was seen before calling, because this marks it as seen.
template <class W>
W* BuildTutorial(std::string_view path, const BrinkoGraphicWindow& record, E_GRAPHIC_WINDOW_TYPE type) {
    const W* original = Resources::Load<W>(path);
    if (!original)
        return nullptr;
    // Marked only once the template has loaded, so a failed load does not use up the topic's one
    // showing. From here on the topic counts as seen, however the window is closed.
    PlayerProfile::LoadedProfile->SetHasShownTutorialWindow(type);
    W::CurrentWindow = SpawnCopy(*original);
    W* window = W::CurrentWindow;
    window->PopulateWindowText(record.Message());
    window->Sprite->KeepAspect = false;
    window->SetupSprite(record.SpriteName(), record.Width(), record.Height());
    window->SetPortrait(record);
    return window;
}

// The record comes from the player's profile; null, with an error logged, when the profile has
// none for the topic.
const BrinkoGraphicWindow* RecordOf(E_GRAPHIC_WINDOW_TYPE type) {
    const BrinkoGraphicWindow* record =
        PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->GetGraphicWindow(type) : nullptr;
    if (!record)
        Log::Error("There is no Graphic Window Type: {}", EnumName(type));
    return record;
}

/// The tutorial open; `wantedEvenIfOff` is the Wide window's leniency towards the player's option.
template <class W>
bool OpenTutorial(std::string_view path, E_GRAPHIC_WINDOW_TYPE type, bool shouldPause, Callback<> onClosed,
                  bool forceShow, bool ignoresOption) {
    // On each refusal in this function onClosed is dropped without being run, so a caller that
    // must go on either way has to look at the result.
    if (IsBusy<W>() || !PlayerProfile::LoadedProfile)
        return false;
    const PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    // Forcing overrides both the option and the topic's history. Unforced, with the option off and
    // the topic unseen, a window that ignores the option opens and one that heeds it does not; a
    // topic already seen is refused for both.
    if (!forceShow && ((!ignoresOption && !profile.ShouldShowGraphicWindows) || profile.HasShownTutorialWindow(type)))
        return false;
    const BrinkoGraphicWindow* record = RecordOf(type);
    if (!record)
        return false;
    W* window = BuildTutorial<W>(path, *record, type);
    if (!window)
        return false;
    // The list runs in order, so the caller's callback comes first and the game is unpaused after
    // it.
    window->OnWindowClosed.push_back(std::move(onClosed));
    if (shouldPause)
        window->OnWindowClosed.push_back({window, [window] { window->UnPause(); }});
    ArrangeButtons(*window);
    if (shouldPause)
        window->Pause();
    return true;
}

// Like OpenTutorial, but every way out that opens nothing also moves the HUD's queue on, since no
// window will close later to do it. There is no forcing here: a seen topic is always passed over.
template <class W>
bool OpenQueued(std::string_view path, E_GRAPHIC_WINDOW_TYPE type, bool shouldPause, Callback<> onClosed,
                bool ignoresOption) {
    // Returns false so that a refusal can advance the queue and report the result in one
    // statement. The next screen is asked for before this open returns to its caller.
    const auto goOn = [] {
        if (InGameHUD::Instance)
            InGameHUD::Instance->TryShowNextMethod();
        return false;
    };
    if (IsBusy<W>() || !PlayerProfile::LoadedProfile) {
        Log::Info("Window pop up {}, failed due to current window null or window already active in hierarchy",
                  EnumName(type));
        return goOn();
    }
    const PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    if (!ignoresOption && !profile.ShouldShowGraphicWindows)
        return goOn();
    if (profile.HasShownTutorialWindow(type)) {
        Log::Info("Window pop up {}, failed due to having already been shown.", EnumName(type));
        return goOn();
    }
    const BrinkoGraphicWindow* record = RecordOf(type);
    if (!record)
        return goOn();
    W* window = BuildTutorial<W>(path, *record, type);
    if (!window)
        return goOn();
    // The caller's callback stands ahead of the queue's step, so it has run before the next screen
    // is asked for.
    window->OnWindowClosed.push_back(std::move(onClosed));
    // The HUD present now: a later one belongs to another run.
    window->OnWindowClosed.push_back({window, [hud = InGameHUD::Instance] {
                                          // Started on the HUD and not on the window, which is
                                          // gone by the time the routine resumes in the next
                                          // frame.
                                          if (hud)
                                              hud->StartRoutine(ShowNextOnceClosed(hud));
                                      }});
    ArrangeButtons(*window);
    if (shouldPause)
        window->Pause();
    return true;
}

constexpr std::string_view PicturePath = "UI/Screens/Screen_ModalWindow_WithGraphic";
constexpr std::string_view WidePath = "UI/Screens/Screen_ModalWindow_WithGraphic_Wide";
constexpr std::string_view DialoguePath = "UI/Screens/Screen_ModalWindow_Dialogue";

} // namespace

REFLECT(UIModalWindow_WithGraphic, Component,
        FIELDS(TextBgSprite, ConfirmationText, Sprite, Portrait, ButtonGrid, ConfirmButton, Padding),
        OPERATIONS(Cancel, Confirm));
REFLECT(UIModalWindow_WithGraphic_Wide, Component,
        FIELDS(TextBgSprite, ConfirmationText, Sprite, Portrait, ButtonGrid, ConfirmButton, CancelButton, Padding),
        OPERATIONS(Cancel, Confirm));
REFLECT(UIModalWindow_Dialogue, Component, FIELDS(TextBgSprite, ConfirmationText, Portrait, ConfirmButton, Padding),
        OPERATIONS(Cancel, Confirm));

// The picture window.

Ref<UIModalWindow_WithGraphic> UIModalWindow_WithGraphic::OpenWindow(std::string_view message,
                                                                     std::string_view spriteName, int width, int height,
                                                                     Callback<> onClosed) {
    auto* window = OpenFreeText<UIModalWindow_WithGraphic>(PicturePath, message, nullptr, spriteName, width, height,
                                                           std::move(onClosed));
    if (!window)
        return nullptr;
    // Shown before the buttons are arranged, because the grid leaves out a hidden button.
    window->ConfirmButton->Self().SetActive(true);
    ArrangeButtons(*window);
    return window;
}

// Besides bringing its own atlas, this overload leaves the confirm button as visible or hidden as
// the template has it.
Ref<UIModalWindow_WithGraphic> UIModalWindow_WithGraphic::OpenWindow(std::string_view message, const SpriteAtlas& atlas,
                                                                     std::string_view spriteName, int width, int height,
                                                                     Callback<> onClosed) {
    auto* window = OpenFreeText<UIModalWindow_WithGraphic>(PicturePath, message, &atlas, spriteName, width, height,
                                                           std::move(onClosed));
    if (!window)
        return nullptr;
    ArrangeButtons(*window);
    return window;
}

// The last argument makes this window heed the player's option; forceShow overrides that, and the
// topic's history too.
bool UIModalWindow_WithGraphic::OpenWindow(E_GRAPHIC_WINDOW_TYPE windowType, bool shouldPause, Callback<> onClosed,
                                           bool forceShow) {
    return OpenTutorial<UIModalWindow_WithGraphic>(PicturePath, windowType, shouldPause, std::move(onClosed), forceShow,
                                                   false);
}

bool UIModalWindow_WithGraphic::OpenWindowWithQueue(E_GRAPHIC_WINDOW_TYPE windowType, bool shouldPause,
                                                    Callback<> onClosed) {
    return OpenQueued<UIModalWindow_WithGraphic>(PicturePath, windowType, shouldPause, std::move(onClosed), false);
}

// The text goes in before FitBackground, which measures it. Confirm is bound here, so each way of
// opening the window gets a working button.
void UIModalWindow_WithGraphic::PopulateWindowText(std::string_view message) {
    ConfirmButton->Clicked.Set(this, &UIModalWindow_WithGraphic::Confirm);
    ConfirmationText->Text = message;
    Self().SetActive(true);
    FitBackground(*ConfirmationText, TextBgSprite, Padding);
}

void UIModalWindow_WithGraphic::SetupSprite(std::string_view spriteName, int width, int height) {
    ShowPicture(*Sprite, spriteName, width, height);
}

// A template may do without a portrait, so it is tested for, unlike the label and the picture.
void UIModalWindow_WithGraphic::SetPortrait(const BrinkoGraphicWindow& window) {
    if (Portrait)
        Portrait->Image = window.PortraitSpriteName();
}

void UIModalWindow_WithGraphic::Pause() {
    GameManager::TogglePause(true);
}

// Leaves the game paused if the HUD's menu tab is showing.
void UIModalWindow_WithGraphic::UnPause() {
    UnPauseGame();
}

// Closes without running OnWindowClosed; only Confirm runs that list.
void UIModalWindow_WithGraphic::Cancel() {
    ClosePicture(*this, false);
}

void UIModalWindow_WithGraphic::Confirm() {
    ClosePicture(*this, true);
}

// The wide window.

namespace {

/// The wide window opens with its one answer showing, from either atlas.
UIModalWindow_WithGraphic_Wide* OpenWide(std::string_view message, const SpriteAtlas* atlas,
                                         std::string_view spriteName, int width, int height, Callback<> onClosed) {
    auto* window = OpenFreeText<UIModalWindow_WithGraphic_Wide>(WidePath, message, atlas, spriteName, width, height,
                                                                std::move(onClosed));
    if (!window)
        return nullptr;
    // Both buttons are settled before ArrangeButtons, so that the grid closes up around the hidden
    // cancel and lays out confirm alone.
    window->CancelButton->Self().SetActive(false);
    window->ConfirmButton->Self().SetActive(true);
    ArrangeButtons(*window);
    return window;
}

} // namespace

Ref<UIModalWindow_WithGraphic_Wide> UIModalWindow_WithGraphic_Wide::OpenWindow(std::string_view message,
                                                                               std::string_view spriteName, int width,
                                                                               int height, Callback<> onClosed) {
    return OpenWide(message, nullptr, spriteName, width, height, std::move(onClosed));
}

Ref<UIModalWindow_WithGraphic_Wide> UIModalWindow_WithGraphic_Wide::OpenWindow(std::string_view message,
                                                                               const SpriteAtlas& atlas,
                                                                               std::string_view spriteName, int width,
                                                                               int height, Callback<> onClosed) {
    return OpenWide(message, &atlas, spriteName, width, height, std::move(onClosed));
}

// The last argument lets this window open even when the player has turned graphic windows off. A
// topic already seen is still refused unless ForceShow is set.
bool UIModalWindow_WithGraphic_Wide::OpenWindow(E_GRAPHIC_WINDOW_TYPE windowType, bool shouldPause, Callback<> onClosed,
                                                bool ForceShow) {
    return OpenTutorial<UIModalWindow_WithGraphic_Wide>(WidePath, windowType, shouldPause, std::move(onClosed),
                                                        ForceShow, true);
}

// Ignores the player's option as the direct open does, but a seen topic only moves the queue on.
bool UIModalWindow_WithGraphic_Wide::OpenWindowWithQueue(E_GRAPHIC_WINDOW_TYPE windowType, bool shouldPause,
                                                         Callback<> onClosed) {
    return OpenQueued<UIModalWindow_WithGraphic_Wide>(WidePath, windowType, shouldPause, std::move(onClosed), true);
}

void UIModalWindow_WithGraphic_Wide::PopulateWindowText(std::string_view message) {
    ConfirmButton->Clicked.Set(this, &UIModalWindow_WithGraphic_Wide::Confirm);
    CancelButton->Clicked.Set(this, &UIModalWindow_WithGraphic_Wide::Cancel);
    // Every open hides the cancel button, which has nothing to answer with.
    CancelButton->Self().SetActive(false);
    ConfirmationText->Text = message;
    Self().SetActive(true);
    FitBackground(*ConfirmationText, TextBgSprite, Padding);
}

void UIModalWindow_WithGraphic_Wide::SetupSprite(std::string_view spriteName, int width, int height) {
    ShowPicture(*Sprite, spriteName, width, height);
}

void UIModalWindow_WithGraphic_Wide::SetPortrait(const BrinkoGraphicWindow& window) {
    SetPortrait(window.PortraitSpriteName());
}

// Takes a bare sprite name, so a portrait can be set on a window that was opened without a topic
// record.
void UIModalWindow_WithGraphic_Wide::SetPortrait(std::string_view portraitSpriteName) {
    if (Portrait)
        Portrait->Image = portraitSpriteName;
}

void UIModalWindow_WithGraphic_Wide::Pause() {
    GameManager::TogglePause(true);
}

void UIModalWindow_WithGraphic_Wide::UnPause() {
    UnPauseGame();
}

void UIModalWindow_WithGraphic_Wide::Cancel() {
    ClosePicture(*this, false);
}

void UIModalWindow_WithGraphic_Wide::Confirm() {
    ClosePicture(*this, true);
}

// The dialogue.

Ref<UIModalWindow_Dialogue> UIModalWindow_Dialogue::OpenWindow(bool shouldPause, Callback<> onClosed,
                                                               std::vector<DialogueWindowSettings> dialogues) {
    // A dialogue without pages is refused, since there would be nothing to show before the first
    // confirm. As with a busy window, onClosed is not run.
    if (IsBusy<UIModalWindow_Dialogue>() || dialogues.empty())
        return nullptr;
    UIModalWindow_Dialogue* window = Spawn<UIModalWindow_Dialogue>(DialoguePath);
    if (!window)
        return nullptr;
    if (shouldPause)
        window->Pause();
    // The pages have to be in place before PopulateWindowDialogue, which reads the first of them.
    window->windowSettings = std::move(dialogues);
    window->PopulateWindowDialogue();
    window->OnWindowClosed = {std::move(onClosed)};
    if (shouldPause)
        window->OnWindowClosed.push_back({window, [window] { window->UnPause(); }});
    window->SetButtons();
    // This window has no button grid, so navigation is enabled directly and not through
    // ArrangeButtons.
    BrinkoStatics::EnableMenuNavigation(&window->Self());
    return window;
}

// msgIndex is the page to show next, and so also the number of pages shown. With three pages, the
// open shows page 0 and leaves 1, two confirms show pages 1 and 2 and leave 3, and the third
// confirm finds 3 < 3 false and closes. The background keeps the height of the tallest page so
// far, as FitBackground never shrinks it.
void UIModalWindow_Dialogue::PopulateWindowDialogue() {
    if (msgIndex >= 0 && msgIndex < static_cast<int>(windowSettings.size())) {
        const DialogueWindowSettings& page = windowSettings[static_cast<size_t>(msgIndex)];
        ConfirmationText->Text = page.Message;
        if (Portrait)
            Portrait->Image = page.IconSpriteName;
    }
    ++msgIndex;
    Self().SetActive(true);
    FitBackground(*ConfirmationText, TextBgSprite, Padding);
}

void UIModalWindow_Dialogue::SetButtons() {
    ConfirmButton->Clicked.Set(this, &UIModalWindow_Dialogue::Confirm);
    ConfirmButton->Self().SetActive(true);
}

void UIModalWindow_Dialogue::Pause() {
    GameManager::TogglePause(true);
}

void UIModalWindow_Dialogue::UnPause() {
    UnPauseGame();
}

// Turns the page while any are left and closes after the last, so OnWindowClosed runs only once
// the whole dialogue has been confirmed.
void UIModalWindow_Dialogue::Confirm() {
    if (Self().IsDoomed())
        return;
    PlayButtonPush();
    if (msgIndex < static_cast<int>(windowSettings.size())) {
        PopulateWindowDialogue();
        return;
    }
    // The closing steps stand here and not in a call to ClosePicture, which would repeat the
    // button push already made above.
    RunClosed(*this);
    ModalWindows::ReturnNavigation();
    Destroy(Self());
}

// Closes from whichever page is showing; the pages after it are not shown.
void UIModalWindow_Dialogue::Cancel() {
    ClosePicture(*this, false);
}

} // namespace skerrow
