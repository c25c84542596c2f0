#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Button;
class HitBox;
class Sprite;

/// A pooled button that hangs over a point of the world. Its holder returns it with Stash.
class UIFollowButton : public Component {
    REFLECTED(UIFollowButton);

public:
    static Ref<UIFollowButton> GetFollowButton(SceneObject* toFollow, Callback<> action);

    /// The action is not run while world input is off.
    void SetOnClick(Callback<> action);
    void StartFollow(SceneObject* toFollow);
    void StartFollow(SceneObject* toFollow, float width);

    Ref<Sprite> SpriteComp;
    Ref<Button> ButtonComp;
    Ref<SceneObject> TransToFollow;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    Ref<HitBox> ColliderComp;
    Vec2 StartingSize{0};
};

} // namespace skerrow
