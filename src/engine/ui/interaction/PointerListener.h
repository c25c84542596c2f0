#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace skerrow {

/// For components that answer the pointer, or the keys that stand in for it. Every listener on the object that was hit
/// is called, enabled or not. UiInput::Current() is the pointer behind the call.
class PointerListener {
public:
    /// The mouse or the key focus arrived or left.
    virtual void OnHover(bool /*isOver*/) {}
    /// The release comes to the object that got the press, wherever the pointer is by then.
    virtual void OnPress(bool /*isPressed*/) {}
    virtual void OnClick() {}
    /// The object was pressed, or another one was.
    virtual void OnSelect(bool /*isSelected*/) {}

    virtual void OnDragStart() {}
    /// In interface units.
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    /// Asked after OnDragStart. A drag that no listener keeps also scrolls the view above.
    virtual bool KeepsDrag() const { return false; }

    // To the object underneath a drag.
    virtual void OnDragOver(SceneObject& /*dragged*/) {}
    virtual void OnDragOut(SceneObject& /*dragged*/) {}
    virtual void OnDrop(SceneObject& /*dragged*/) {}

    /// Goes on to the objects above until a listener answers true.
    virtual bool OnWheel(float /*notches*/) { return false; }
    /// An arrow while this object has the focus. Answer true to keep the focus from moving.
    virtual bool OnArrow(Key /*arrow*/) { return false; }

protected:
    ~PointerListener() = default;
};

/// Makes a guarded call on each of the object's listeners, if there is an object.
template <class Call>
void NotifyListeners(SceneObject* object, Call call) {
    if (!object)
        return;
    object->Notify([&](Component& component) {
        if (auto* listener = As<PointerListener>(&component))
            call(*listener);
    });
}

/// Whether any of the object's listeners answers true.
template <class Question>
bool AskListeners(SceneObject* object, Question ask) {
    bool answer = false;
    NotifyListeners(object, [&](PointerListener& listener) { answer = answer || ask(listener); });
    return answer;
}

} // namespace skerrow
