#pragma once

#include "engine/ui/Widget.h"

namespace skerrow {

/// The rectangle in which an object catches pointers. Without listeners it blocks what lies behind it.
class HitBox : public Component {
    REFLECTED(HitBox);

public:
    /// While empty, the box follows the widget on its object.
    std::optional<Vec2> Size;
    Vec2 Offset{0};

    /// The topmost box under a point of the screen.
    static HitBox* At(Vec2 screenPoint);

    Rect LocalRect() const;
    Vec3 WorldCentre() const;
    /// Whether the player can get at it: enabled, not faded out, on screen or in a view that scrolls, and not wholly
    /// behind another box.
    bool IsReachable() const;
    /// Whether this box would catch a pointer before the other.
    bool IsAbove(const HitBox& other) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Widget* Backing() const;
    bool IsShown() const;
    bool Catches(Vec2 screenPoint) const;
};

/// Whether the object has a hit box that is reachable.
bool IsReachable(const SceneObject* object);

/// Where a point of the screen falls on the object's x-y plane, in world space; nothing when no root's camera sees it.
std::optional<Vec3> PointOnPlaneOf(const SceneObject& object, Vec2 screenPoint);
/// Where the camera that draws the object shows a world point.
std::optional<Vec2> ScreenPointOf(const SceneObject& object, Vec3 worldPoint);

} // namespace skerrow
