#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Button;
class HitBox;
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

    Ref<Button> closeButton;
    /// Set once taps may close it.
    bool destroyFlag = false;
    /// What the tip speaks of; clicks on it reach the screen below.
    Ref<Widget> Ring;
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
    Routine AllowTapsAfter(float interactDelay);
    /// A game that was already paused (a menu behind) stays paused when the tool tip goes.
    void Close();

    bool PausedTheGame = false;
    /// The widgets whose moves lay the catchers again.
    std::vector<Ref<Widget>> Watched;
    /// The tip up now; empty once it has gone.
    static inline Ref<UIToolTipBasic> Shown;
};

/// The services tool tip: each of its showings points at one more service.
class UIToolTip_ServicesMenu : public UIToolTipBasic {
    REFLECTED(UIToolTip_ServicesMenu);

public:
    std::vector<Ref<ScaleTween>> Tweens;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void RingTheNextService();
};

} // namespace skerrow
