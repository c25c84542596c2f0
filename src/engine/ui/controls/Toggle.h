#pragma once

#include "engine/ui/interaction/Control.h"

namespace skerrow {

/// A value that a click turns on and off. Put a Button beside it for the looks.
class Toggle : public Control {
    REFLECTED(Toggle);

public:
    /// Active while the value is on.
    Ref<SceneObject> Mark;
    /// Of the toggles in one tree that share a group other than 0, at most one is on.
    int Group = 0;
    /// Whether a click may turn off the one that is on in its group.
    bool AllowNone = false;
    Event<bool> OnChange;

    /// The toggle whose handlers are running, if any.
    static Ref<Toggle> Current() { return Sender; }

    bool IsOn() const { return Value; }
    /// Raises OnChange on each toggle that changes.
    void SetValue(bool on) { Set(on, true); }
    void SetSilently(bool on) { Set(on, false); }

    void OnClick() override;

protected:
    void OnCreate() override;

private:
    void Set(bool on, bool announce);

    static inline Ref<Toggle> Sender;

    bool Value = false;
};

} // namespace skerrow
