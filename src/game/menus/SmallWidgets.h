#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/interaction/Control.h"

// Small helpers that the screens' templates put beside their widgets.
namespace skerrow {

class Label;
class Sprite;
class Widget;

/// Swells its object while a gamepad's focus is on it.
class UIScaleOnHover : public Control {
    REFLECTED(UIScaleOnHover);

public:
    static constexpr float HoverScale = 1.15f;

    void OnHover(bool isOver) override;

protected:
    void OnDisable() override { OnHover(false); }

private:
    Vec3 StartScale{1};
    bool IsInitialized = false;
};

/// Swells another object, or its own, to a given scale while a gamepad's focus is on it.
class UIScaleOnHover_Advanced : public Control {
    REFLECTED(UIScaleOnHover_Advanced);

public:
    void OnHover(bool isOver) override;

    Ref<SceneObject> TargetToScale;
    Vec3 DefaultScale{1};
    Vec3 HoveredScale{1.15f};

protected:
    void OnDisable() override { OnHover(false); }
};

/// Puts its widget back on its anchor when it is made, shown or hidden as the template says.
class ResetRect : public Component {
    REFLECTED(ResetRect);

public:
    bool StartActive = true;
    Ref<Widget> RectTransformComponent;

protected:
    void OnCreate() override;
};

/// Kept for the templates that carry it; hiding its object changes nothing.
class ResetSpriteOnDisable : public Component {
    REFLECTED(ResetSpriteOnDisable);

public:
    Ref<Sprite> SpriteComp;
};

/// Grows a background to the height of the text over it.
class UIAdjustTextureToFitText : public Component {
    REFLECTED(UIAdjustTextureToFitText);

public:
    Ref<Sprite> TextBgSprite;
    Ref<Label> DisplayText;
    int Padding = 28;

protected:
    void OnFirstFrame() override;
};

/// Opens a web page from a button.
class UIOpenURL : public Component {
    REFLECTED(UIOpenURL);

public:
    void OpenURL();

    std::string URLToOpen = "URL Goes Here";
};

/// Goes back from a test scene to the scene that the game starts in.
class OpenEntryScene : public Component {
    REFLECTED(OpenEntryScene);

public:
    void LoadEntryScene();
};

} // namespace skerrow
