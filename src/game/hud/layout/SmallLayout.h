#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace skerrow {

class Sprite;

/// A chain drawn down the side of a list, as long as the list and level with it.
class UIProfileChain : public Component {
    REFLECTED(UIProfileChain);

public:
    /// Whose children are counted and whose height is followed.
    Ref<SceneObject> Target;
    /// Without a target or children.
    int DefaultHeight = 3000;
    int HeightPerTargetChild = 2000;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Sprite> SpriteComponent;
    Ref<SceneObject> TransformComponent;
};

/// Puts its object and all below it on one layer, again whenever it is enabled or OnSetLayer is raised.
class UISetLayer : public Component {
    REFLECTED(UISetLayer);

public:
    /// Raised after a ship changes hands, whose new model may stand on the wrong layer.
    static inline Event<> OnSetLayer;

    int TargetLayer = 28;

    void SetLayer();

protected:
    void OnCreate() override;
    void OnEnable() override { SetLayer(); }
};

/// Scales the distances at which a touch becomes a drag or stops being a tap to the screen's real pixel height.
class SetDPI : public Component {
    REFLECTED(SetDPI);

protected:
    void OnFirstFrame() override;
};

} // namespace skerrow
