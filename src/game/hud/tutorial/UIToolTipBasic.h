#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Button;
class HitBox;
class Label;
class ScaleTween;
class Widget;

/// A screen of arrows and notes over a menu that the player opens for the first time. It pauses a running game while
/// it shows, and closes by its button or, without one, by any tap once a moment has passed.
///
/// A click beside its ring, like Esc or Enter, is the player's answer to the tip and goes no further, so that it cannot
/// buy, sell or leave the page under it by chance. A click on what the ring holds goes through to it: the player is
/// doing what the tip says.
class UIToolTipBasic : public Component {
    REFLECTED(UIToolTipBasic);

public:
    /// Loads "UI/Screens/Screen_ToolTip_" and the name; empty when there is no such screen.
    static Ref<UIToolTipBasic> OpenWindow(std::string_view windowName, float interactDelay);

    void CloseWindow();

    /// Where the ring's targets lie, in the ring's space, as of its last fitting; empty while none is on show.
    std::optional<Rect> TargetArea() const { return Held; }
    /// The ring's own rectangle in the same space, as it rests, leaving aside how it swells or pulses.
    Rect RingArea() const;

    Ref<Button> closeButton;
    /// Set once taps may close it.
    bool destroyFlag = false;
    /// What the tip speaks of; clicks on it reach the screen below.
    Ref<Widget> Ring;
    /// The widgets on the screen beneath that the ring holds, each named by its path from the top of that screen, such
    /// as "HUD/Harbour/Tabs/Hold"; "Cards/*" names those in Cards. The ring is fitted round all of them, Margin
    /// outside, whenever one is placed anew, and hidden with its arrow while none is on show. Without any, the ring
    /// stays where the tip's screen puts it.
    std::vector<std::string> Target;
    float Margin = 32;
    /// The arrow, which takes its anchors from the ring, so that it stays beside it.
    Ref<Widget> Pointer;
    /// Boxes that keep clicks beside the ring from the screen below: above, below, left and right of it.
    std::vector<Ref<HitBox>> Catchers;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// Lays the catchers now, and again whenever the screen or the ring moves, comes or goes.
    void WatchPlaces();
    /// Fits the catchers round the ring, or has the first cover the whole screen when there is no ring on show.
    void LayCatchers();
    /// Looks for the targets on the screens beneath, and when they are not those found before, listens for their moves
    /// instead and fits the ring afresh. The menu beneath may build its contents after the tip opens, or rebuild them
    /// while it shows, so each frame looks again once widgets have come, gone or changed parent since the last look.
    void FindTargets();
    /// Adds the widgets that the path names on a screen other than the tip's own, the newest screen first.
    void FindBeneath(std::string_view path, std::vector<Ref<Widget>>& found) const;
    /// Sizes and places the ring round what it holds, and lays the catchers round it.
    void FitRing();
    Routine AllowTapsAfter(float interactDelay);
    /// A game that was already paused (a menu behind) stays paused when the tool tip goes.
    void Close();

    bool PausedTheGame = false;
    /// The widgets whose moves lay the catchers again.
    std::vector<Ref<Widget>> Watched;
    /// The widgets found, in the order named.
    std::vector<Ref<Widget>> Aimed;
    /// What the last look was for, and the widgets' revision then.
    std::vector<std::string> SearchedTarget;
    unsigned SearchedRevision = 0;
    std::optional<Rect> Held;
    /// The tip up now; empty once it has gone.
    static inline Ref<UIToolTipBasic> Shown;
};

/// The services tool tip: each of its showings points at one more service.
class UIToolTip_ServicesMenu : public UIToolTipBasic {
    REFLECTED(UIToolTip_ServicesMenu);

public:
    std::vector<Ref<ScaleTween>> Tweens;
    /// What each showing's ring holds on the services page, in the order of the tweens.
    std::vector<std::string> Services;
    /// What the note says at each showing, of the service in the ring; the tip's own text stays where one is missing.
    std::vector<std::string> Notes;
    Ref<Label> NoteText;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void RingTheNextService();
};

} // namespace skerrow
