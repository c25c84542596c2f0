/*
 * Flips a value on a click and keeps a group to one toggle that is on. Set stores the new value
 * first, then turns off the others, and raises its own OnChange last.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/controls/Sender.h"

namespace skerrow {

REFLECT(Toggle, Control, FIELDS(Value, Mark, Group, AllowNone, OnChange), OPERATIONS(SetValue, SetSilently));

void Toggle::OnCreate() {
    Control::OnCreate();
    if (Mark)
        Mark->SetActive(Value);
}

void Toggle::OnClick() {
    if (IsEnabled() && (!Value || Group == 0 || AllowNone))
        SetValue(!Value);
}

void Toggle::Set(bool on, bool announce) {
    // Since the value is already stored, a handler that sets it again returns here instead of
    // recursing.
    if (std::exchange(Value, on) == on)
        return;
    if (Mark)
        Mark->SetActive(on);
    if (on && Group != 0)
        for (const Ref<Toggle>& other : Self().Root().GetAllInChildren<Toggle>(Inactive::Include))
            if (other && other.Get() != this && other->Group == Group)
                other->Set(false, announce);
    if (announce)
        RaiseAs(Sender, this, OnChange, on);
}

} // namespace skerrow
