#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace skerrow {

/// Which ways the focus finds by itself; named neighbours always count. Nothing finds an Explicit one by itself.
ENUM(NavigationConstraint, None, Vertical, Horizontal, Explicit);

/// Lets arrows, sticks and the d-pad bring the focus to its object.
class Navigable : public Component {
    REFLECTED(Navigable);

public:
    NavigationConstraint constraint = NavigationConstraint::None;
    /// Tried before the nearest in each direction.
    Ref<SceneObject> Left, Right, Up, Down;
    /// Takes the focus when it is shown, and when the focus is lost.
    bool First = false;

    /// The enabled ones, oldest first.
    static std::span<Navigable* const> All();
    /// Where a lost focus goes; null when no menu is open.
    static Navigable* Entry();

    bool IsSecondary() const;
    Vec3 Centre() const;
    /// Where an arrow leads, if anywhere.
    SceneObject* Neighbour(Key arrow);

    /// The nearest reachable navigable in a direction of this object's own space, with distances weighted by axis.
    virtual SceneObject* Get(Vec3 direction, float xWeight, float yWeight);
    /// An arrow while this object has the focus.
    virtual void OnNavigate(Key arrow);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Goes above whatever stays on screen during play. The navigables on and below it take part only while some other one
/// is reachable, so that they leave the arrows and Submit to the game.
class SecondaryControls : public Component {
    REFLECTED(SecondaryControls);
};

} // namespace skerrow
