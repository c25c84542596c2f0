#pragma once

#include "engine/input/DeviceEvent.h"
#include "engine/scene/Component.h"

namespace skerrow {

class ScrollView;

/// A finger, a mouse button or the keys, as the interface sees it.
struct Pointer {
    static constexpr int Keys = -100;

    /// As in Touch, or `Keys`.
    int Id = Keys;
    /// In screen pixels.
    Vec2 Position{0};
    /// Where it last lay on a hit box.
    Vec3 WorldPosition{0};
    /// Since the press, in interface units.
    Vec2 TotalDelta{0};
    bool IsDown = false;
    bool IsDragging = false;
    bool CanClick = false;

    Ref<SceneObject> Over;
    Ref<SceneObject> Pressed;
    Ref<SceneObject> Dragged;
    /// The view that took a drag which no listener kept.
    Ref<ScrollView> Scrolling;

    /// Gives the rest of the gesture to another object, and tells the pressed one that it is let go.
    void HandOver(SceneObject& heir);
};

/// How far a pointer may move, in screen pixels.
struct PointerThresholds {
    float Drag = 0;
    float Click = 0;
};

inline constexpr PointerThresholds UsualMouseThresholds{.Drag = 6, .Click = 24};
inline constexpr PointerThresholds UsualTouchThresholds{.Drag = 20, .Click = 40};

/// Delivers pointers and keys to the interface, at the start of each frame.
class UiInput {
public:
    // A new scene resets these four.
    /// Ends the gestures in progress and lets no new input through.
    static inline bool IgnoreAll = false;
    /// Turns off navigation, Submit and shortcuts.
    static inline bool IgnoreKeys = false;
    static inline PointerThresholds MouseThresholds = UsualMouseThresholds;
    static inline PointerThresholds TouchThresholds = UsualTouchThresholds;

    // Raised before the object's own listeners, with a null object over nothing. Unlike those, the first two also hear
    // the right and middle mouse buttons.
    static inline Event<SceneObject*, bool> OnAnyPress;
    static inline Event<SceneObject*> OnAnyClick;
    static inline Event<SceneObject*, Vec2> OnAnyDrag;
    /// In interface units, whether or not a button is down.
    static inline Event<Vec2> OnMouseMove;
    /// Raised once the focus has moved, by the keys, the mouse or SetHovered, with the new focus (null for none).
    static inline Event<SceneObject*> OnFocusChanged;

    /// The pointer whose event is being delivered, or else the last one that had any.
    static Pointer& Current();

    /// The highlighted object: under the mouse, or where the keys or SetHovered put it since the mouse last moved.
    static Ref<SceneObject> Hovered();
    /// Also gives it the focus. Null clears both.
    static void SetHovered(SceneObject* object);
    /// What Submit would click, and where the arrows start from.
    static Ref<SceneObject> Focused();
    /// Whether the player last used keys or a gamepad on the interface, so that the focus should be marked.
    static bool IsUsingKeys();
    static void SetUsingKeys(bool usingKeys);

    /// The object pressed last.
    static Ref<SceneObject> Selected();
    static void Select(SceneObject* object);

    /// Presses, releases and clicks the object as the keys would.
    static void Click(SceneObject& object);
};

} // namespace skerrow
