#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/hud/tutorial/GraphicWindowType.h"
#include "game/world/triggers/Notifiers.h"

namespace skerrow {

/// Raises OnInvisible once, when its position leaves the camera's screen, and then removes itself.
class BrinkoNotifyIsOffScreen : public Component {
    REFLECTED(BrinkoNotifyIsOffScreen);

public:
    Callback<> OnInvisible;
    Vec3 Position{0};
    /// Shrinks the screen on every side, in pixels; a negative one widens it.
    float Offset = 0;
    Ref<Camera> ScreenCamera;

protected:
    void OnUpdate() override;
};

/// An on-screen notifier placed in a scene: it follows its own object, on the game's camera, with a margin of an
/// eighth of the screen's width.
class BrinkoNotifyIsOnScreen_Placed : public BrinkoNotifyIsOnScreen {
    REFLECTED(BrinkoNotifyIsOnScreen_Placed);

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;
    virtual void OnSeen() = 0;

private:
    Ref<SceneObject> TransComp;
};

/// Plays a sound once its object is in sight.
class BrinkoNotifyIsOnScreen_PlaySound : public BrinkoNotifyIsOnScreen_Placed {
    REFLECTED(BrinkoNotifyIsOnScreen_PlaySound);

public:
    AudioClip Clip;
    float Volume = 1;
    bool ShouldModulate = true;

protected:
    void OnSeen() override;
};

/// Shows a notification, once for each profile, once its object is in sight.
class BrinkoNotifyIsOnScreen_ShowNotificationText : public BrinkoNotifyIsOnScreen_Placed {
    REFLECTED(BrinkoNotifyIsOnScreen_ShowNotificationText);

public:
    std::string Id;

    static std::vector<std::string> GetIds();

protected:
    void OnSeen() override;
};

/// Offers a tutorial window once its object is in sight.
class BrinkoNotifyIsOnScreen_ShowTutorialWindow : public BrinkoNotifyIsOnScreen_Placed {
    REFLECTED(BrinkoNotifyIsOnScreen_ShowTutorialWindow);

public:
    E_GRAPHIC_WINDOW_TYPE WindowType = E_GRAPHIC_WINDOW_TYPE::NONE;

protected:
    void OnSeen() override;
};

/// Raises its event for every collider that enters its trigger.
class BrinkoNotifyTriggerEnter : public Component {
    REFLECTED(BrinkoNotifyTriggerEnter);

public:
    Event<Collider&> OnTriggerEntered;

    void OnTriggerEnter(Collider& other) override { OnTriggerEntered.Raise(other); }
};

/// Runs its actions whenever its object comes into sight of a camera, and when it leaves the last one.
class VisibilityTrigger : public Component {
    REFLECTED(VisibilityTrigger);

public:
    Callback<> OnVisibleAction;
    Callback<> OnInvisibleAction;

    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

} // namespace skerrow
