/*
 * Shows a tool tip over the screen beneath, holds the game while it is up and uses catcher boxes
 * to keep clicks beside its ring from that screen. OpenWindow spawns a tip in place of the one
 * before; enabling it starts the watching, finds the targets by path and fits the ring. After that
 * a moved target leads to FitRing, which ends in LayCatchers, while a moved ring or screen leads
 * straight to LayCatchers. OnUpdate searches again when the widgets or the target list change. The
 * services tip picks its ring, target and note first, then follows the same path.
 */
#include "game/hud/tutorial/UIToolTipBasic.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/WidgetSystem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "game/core/managers/GameManager.h"
#include "game/menus/confirmations/UIConfirmationWindow_Locale.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UIToolTipBasic, Component, FIELDS(closeButton, Ring, Target, Margin, Pointer, Catchers),
        OPERATIONS(CloseWindow));
REFLECT(UIToolTip_ServicesMenu, UIToolTipBasic, FIELDS(Tweens, Services, Notes, NoteText));

// When the template does not load, this returns before touching Shown, so a tip already up stays
// as it is.
Ref<UIToolTipBasic> UIToolTipBasic::OpenWindow(std::string_view windowName, float interactDelay) {
    const auto* original = Resources::Load<UIToolTipBasic>(fmt::format("UI/Screens/Screen_ToolTip_{}", windowName));
    if (!original)
        return nullptr;
    // One at a time: the newest speaks of the screen just opened, which the player clicked through the last one to
    // reach. It takes over any pause that the last one made, so the game stays held until it goes too.
    const bool inheritedPause = Shown && !Shown->Self().IsDoomed() && std::exchange(Shown->PausedTheGame, false);
    // The old tip's pause flag was taken from it above, so its OnDestroy does not resume the game
    // under the new tip.
    if (Shown && !Shown->Self().IsDoomed())
        Destroy(Shown->Self());
    UIToolTipBasic& window = SpawnCopy(*original);
    // OnCreate claims no pause when it finds the game paused already, so an inherited one must be
    // added here, or no tip would lift it.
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

// Waits in real time, since the tip itself may have paused the game. It only sets the flag;
// OnUpdate does the closing.
Routine UIToolTipBasic::AllowTapsAfter(float interactDelay) {
    co_await RealSeconds(interactDelay);
    destroyFlag = true;
}

// Searching is tied to the revision and the target list, so a frame in which neither changed costs
// two comparisons. Taps close the tip only when it has no button of its own.
void UIToolTipBasic::OnUpdate() {
    if (!Target.empty() && (WidgetSystem::Revision() != SearchedRevision || Target != SearchedTarget))
        FindTargets();
    // A tap that answers the locale window over it is not meant for the tool tip.
    if (destroyFlag && !closeButton && !Self().IsDoomed() && !UIConfirmationWindow_Locale::Window() &&
        Input::AnyPressed())
        Close();
}

void UIToolTipBasic::OnEnable() {
    if (Pointer && Ring)
        Pointer->AnchorTo = Ring;
    // Watching starts before the search, so the catchers are laid even for a tip that names no
    // targets.
    WatchPlaces();
    FindTargets();
    // Until what it names shows, the ring waits out of sight.
    FitRing();
}

void UIToolTipBasic::FindTargets() {
    // The revision and the list are noted before the search and kept even when it finds nothing,
    // so the next search waits for a change.
    SearchedRevision = WidgetSystem::Revision();
    SearchedTarget = Target;
    std::vector<Ref<Widget>> found;
    for (const std::string& path : Target)
        FindBeneath(path, found);
    // The same widgets in the same order need no new fit: their Placed events already lead to
    // FitRing.
    if (found == Aimed)
        return;
    for (const Ref<Widget>& target : Aimed)
        if (target)
            target->Placed.RemoveAll(this);
    Aimed = std::move(found);
    // Each target is listened to and laid out before the fit below reads its corners.
    for (const Ref<Widget>& target : Aimed) {
        target->Placed.Add(this, &UIToolTipBasic::FitRing);
        target->LayOutNow();
    }
    FitRing();
}

void UIToolTipBasic::FindBeneath(std::string_view path, std::vector<Ref<Widget>>& found) const {
    // "Bar/*" is the widgets in Bar, as many as it holds now.
    const bool inside = path.ends_with("/*");
    if (inside)
        path.remove_suffix(2);
    const size_t slash = path.find('/');
    const WidgetRoot* own = WidgetRoot::Of(Self());
    const std::span<const Ref<WidgetRoot>> roots = WidgetRoot::All();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (!*root || root->Get() == own || (*root)->Self().Name != path.substr(0, slash))
            continue;
        const SceneObject* named =
            slash == path.npos ? &(*root)->Self() : (*root)->Self().FindChild(path.substr(slash + 1));
        if (!named || !named->IsActiveInScene())
            continue;
        // A screen that matches by name but adds no widget does not end the search; an older one
        // of the same name may still hold the target.
        const size_t before = found.size();
        if (!inside) {
            if (Widget* widget = named->Get<Widget>())
                found.push_back(widget);
        } else {
            for (SceneObject* part : named->Children())
                if (Widget* widget = part->IsActiveInScene() ? part->Get<Widget>() : nullptr)
                    found.push_back(widget);
        }
        if (found.size() > before)
            return;
    }
}

// Without target paths the ring is left where its screen put it. Otherwise the corners of all
// active targets are brought into the space of the ring's parent and joined into one rectangle.
void UIToolTipBasic::FitRing() {
    if (!Ring || Target.empty())
        return;
    // Every screen has the same x and y, each at a depth of its own.
    const SceneObject* space = Ring->Self().Parent();
    const float depth = space ? space->Position().z : 0;
    Held.reset();
    for (const Ref<Widget>& target : Aimed) {
        if (!target || !target->Self().IsActiveInScene())
            continue;
        for (const Vec3& corner : target->WorldCorners()) {
            const Vec3 world(corner.x, corner.y, depth);
            const Vec2 point(space ? space->ToLocal(world) : world);
            Enclose(Held, point);
        }
    }
    if (Held) {
        // Targets spanning (100, 50) to (300, 110) with a Margin of 32 give a ring of 264 by 124.
        // With a pivot fraction of 0.5 on both axes the pivot lands on (68, 18) + (132, 62) =
        // (200, 80), the targets' centre.
        Ring->Size = Held->Size() + Vec2(2 * Margin);
        const Vec2 pivot = Held->Min - Vec2(Margin) + PivotFraction(Ring->Pivot) * Ring->Size;
        Ring->Self().SetLocalPosition({pivot, Ring->Self().LocalPosition().z});
    }
    // Rather than point at empty space, the tip keeps to its note while nothing it names is on show.
    const bool shown = Held.has_value();
    if (Ring->Self().IsActive() != shown)
        Ring->Self().SetActive(shown);
    if (Pointer && Pointer->Self().IsActive() != shown)
        Pointer->Self().SetActive(shown);
    LayCatchers();
}

// Adds the ring's resting position to its local rectangle without applying any scale: at (200,
// 80), a rectangle from (-132, -62) to (132, 62) becomes (68, 18) to (332, 142).
Rect UIToolTipBasic::RingArea() const {
    if (!Ring)
        return {};
    const Rect rect = Ring->LocalRect();
    const Vec2 place(Ring->Self().LocalPosition());
    return {place + rect.Min, place + rect.Max};
}

// Runs at each enabling, so the old listeners go first; otherwise a widget would call LayCatchers
// once more for every time the tip was enabled.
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

// All catchers are placed in the space of the first one, within the rectangle of the widget that
// holds it. Without either, nothing is laid.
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
        const Rect placed = Rect::Spanning(Vec2(low), Vec2(high));
        // Only the part of the ring that lies on the screen becomes the hole. A ring wholly
        // outside it leaves none, and the first catcher then covers everything.
        const Vec2 min = glm::max(placed.Min, whole.Min);
        const Vec2 max = glm::min(placed.Max, whole.Max);
        if (min.x < max.x && min.y < max.y)
            hole = Rect{min, max};
    }

    std::array<Rect, 4> parts{whole, Rect{}, Rect{}, Rect{}};
    // The upper and lower strips run the full width and the side ones only the hole's height, so
    // none overlap. On a screen from (0, 0) to (1000, 600) with a hole from (400, 200) to (600,
    // 300), the left strip is (0, 200) to (400, 300) and the upper one (0, 300) to (1000, 600).
    if (hole)
        parts = {Rect{{whole.Min.x, hole->Max.y}, whole.Max}, Rect{whole.Min, {whole.Max.x, hole->Min.y}},
                 Rect{{whole.Min.x, hole->Min.y}, {hole->Min.x, hole->Max.y}},
                 Rect{{hole->Max.x, hole->Min.y}, {whole.Max.x, hole->Max.y}}};
    for (size_t i = 0; i < Catchers.size(); ++i) {
        if (!Catchers[i])
            continue;
        // Catchers beyond the fourth get an empty rectangle.
        const Rect part = i < parts.size() ? parts[i] : Rect{};
        Catchers[i]->Size = part.Size();
        Catchers[i]->Offset = part.Centre();
    }
}

// A second press on a tip already on its way out does nothing, so the sound is not played twice.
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

// Every tween starts hidden, so that only the one chosen for this showing appears.
void UIToolTip_ServicesMenu::OnCreate() {
    UIToolTipBasic::OnCreate();
    for (const Ref<ScaleTween>& tween : Tweens)
        if (tween)
            tween->Self().SetActive(false);
}

void UIToolTip_ServicesMenu::OnEnable() {
    // Must come before the base call, which anchors the pointer to Ring, watches it and searches
    // for Target.
    RingTheNextService();
    UIToolTipBasic::OnEnable();
}

// The number of times the tip was shown is the index into all three lists: at 2 the third tween,
// service and note are used. The count is only read here. With no profile, or a count past the
// last tween, the ring, target and note stay as they were.
void UIToolTip_ServicesMenu::RingTheNextService() {
    if (!PlayerProfile::LoadedProfile)
        return;
    const int index = PlayerProfile::LoadedProfile->SavedToolTips.GetTimesShown(ToolTipType::SERVICES);
    if (index < 0 || index >= static_cast<int>(Tweens.size()) || !Tweens[index])
        return;
    Tweens[index]->Self().SetActive(true);
    Ring = Tweens[index]->Self().Get<Widget>();
    if (index < static_cast<int>(Services.size()))
        Target = {Services[index]};
    if (NoteText && index < static_cast<int>(Notes.size()))
        NoteText->Text = Notes[index];
    // Reset comes first so that the growth plays from its start.
    Tweens[index]->Reset();
    Tweens[index]->PlayForward();
}

} // namespace skerrow
