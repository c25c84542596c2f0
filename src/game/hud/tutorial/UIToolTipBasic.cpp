#include "game/hud/tutorial/UIToolTipBasic.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "game/core/managers/GameManager.h"
#include "game/menus/confirmations/UIConfirmationWindow_Locale.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UIToolTipBasic, Component, FIELDS(closeButton, Ring, Catchers), OPERATIONS(CloseWindow));
REFLECT(UIToolTip_ServicesMenu, UIToolTipBasic, FIELDS(Tweens));

Ref<UIToolTipBasic> UIToolTipBasic::OpenWindow(std::string_view windowName, float interactDelay) {
    const auto* original = Resources::Load<UIToolTipBasic>(fmt::format("UI/Screens/Screen_ToolTip_{}", windowName));
    if (!original)
        return nullptr;
    // One at a time: the newest speaks of the screen just opened, which the player clicked through the last one to
    // reach. It takes over any pause that the last one made, so the game stays held until it goes too.
    const bool inheritedPause = Shown && !Shown->Self().IsDoomed() && std::exchange(Shown->PausedTheGame, false);
    if (Shown && !Shown->Self().IsDoomed())
        Destroy(Shown->Self());
    UIToolTipBasic& window = SpawnCopy(*original);
    window.PausedTheGame = window.PausedTheGame || inheritedPause;
    window.StartRoutine(window.AllowTapsAfter(interactDelay));
    Shown = &window;
    return &window;
}

void UIToolTipBasic::OnCreate() {
    if (closeButton)
        closeButton->Clicked.Set(this, &UIToolTipBasic::CloseWindow);
    if (GameManager::Instance() && !GameManager::GameIsPaused()) {
        GameManager::TogglePause(true);
        PausedTheGame = true;
    }
}

Routine UIToolTipBasic::AllowTapsAfter(float interactDelay) {
    co_await RealSeconds(interactDelay);
    destroyFlag = true;
}

void UIToolTipBasic::OnUpdate() {
    // A tap that answers the locale window over it is not meant for the tool tip.
    if (destroyFlag && !closeButton && !Self().IsDoomed() && !UIConfirmationWindow_Locale::Window() &&
        Input::AnyPressed())
        Close();
}

void UIToolTipBasic::OnEnable() {
    WatchPlaces();
}

void UIToolTipBasic::WatchPlaces() {
    for (const Ref<Widget>& watched : Watched)
        if (watched)
            watched->Placed.RemoveAll(this);
    Watched.clear();
    Widget* screen = Catchers.empty() || !Catchers.front() ? nullptr : Catchers.front()->Self().GetInParents<Widget>();
    // The screen is watched for the window's size, the ring for its place and for coming and going.
    for (Widget* widget : {screen, Ring.Get()}) {
        if (!widget)
            continue;
        widget->Placed.Add(this, &UIToolTipBasic::LayCatchers);
        Watched.push_back(widget);
    }
    LayCatchers();
}

void UIToolTipBasic::LayCatchers() {
    if (Catchers.empty() || !Catchers.front())
        return;
    const Widget* screen = Catchers.front()->Self().GetInParents<Widget>();
    if (!screen)
        return;
    const SceneObject& space = Catchers.front()->Self();
    const Rect whole = screen->LocalRect();

    // The ring's corners, brought into the catchers' space and kept on the screen.
    std::optional<Rect> hole;
    if (Ring && Ring->Self().IsActiveInScene()) {
        const Rect ring = Ring->LocalRect();
        const Vec3 low = space.ToLocal(Ring->Self().ToWorld({ring.Min, 0}));
        const Vec3 high = space.ToLocal(Ring->Self().ToWorld({ring.Max, 0}));
        const Vec2 min = glm::max(glm::min(Vec2(low), Vec2(high)), whole.Min);
        const Vec2 max = glm::min(glm::max(Vec2(low), Vec2(high)), whole.Max);
        if (min.x < max.x && min.y < max.y)
            hole = Rect{min, max};
    }

    std::array<Rect, 4> parts{whole, Rect{}, Rect{}, Rect{}};
    if (hole)
        parts = {Rect{{whole.Min.x, hole->Max.y}, whole.Max}, Rect{whole.Min, {whole.Max.x, hole->Min.y}},
                 Rect{{whole.Min.x, hole->Min.y}, {hole->Min.x, hole->Max.y}},
                 Rect{{hole->Max.x, hole->Min.y}, {whole.Max.x, hole->Max.y}}};
    for (size_t i = 0; i < Catchers.size(); ++i) {
        if (!Catchers[i])
            continue;
        const Rect part = i < parts.size() ? parts[i] : Rect{};
        Catchers[i]->Size = part.Size();
        Catchers[i]->Offset = part.Centre();
    }
}

void UIToolTipBasic::CloseWindow() {
    if (Self().IsDoomed())
        return;
    PlayButtonPush();
    Close();
}

void UIToolTipBasic::Close() {
    Destroy(Self());
}

void UIToolTipBasic::OnDestroy() {
    // However it goes, a pause that it made itself goes with it, and no other.
    if (PausedTheGame && GameManager::Instance())
        GameManager::TogglePause(false);
    PausedTheGame = false;
}

void UIToolTip_ServicesMenu::OnCreate() {
    UIToolTipBasic::OnCreate();
    for (const Ref<ScaleTween>& tween : Tweens)
        if (tween)
            tween->Self().SetActive(false);
}

void UIToolTip_ServicesMenu::OnEnable() {
    RingTheNextService();
    UIToolTipBasic::OnEnable();
}

void UIToolTip_ServicesMenu::RingTheNextService() {
    if (!PlayerProfile::LoadedProfile)
        return;
    const int index = PlayerProfile::LoadedProfile->SavedToolTips.GetTimesShown(ToolTipType::SERVICES);
    if (index < 0 || index >= static_cast<int>(Tweens.size()) || !Tweens[index])
        return;
    Tweens[index]->Self().SetActive(true);
    Ring = Tweens[index]->Self().Get<Widget>();
    Tweens[index]->Reset();
    Tweens[index]->PlayForward();
}

} // namespace skerrow
