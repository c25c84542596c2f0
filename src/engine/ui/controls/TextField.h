#pragma once

#include "engine/ui/interaction/Control.h"

namespace skerrow {

class Label;
struct Keystroke;

/// One line of typed text. Enter or a gamepad's Submit submits it; Escape, Cancel or a click elsewhere only stop the
/// editing. Angle brackets are not taken, since labels would read them as tags.
class TextField : public Control {
    REFLECTED(TextField);

public:
    Ref<Label> Display;
    /// In characters; 0 means no limit.
    int MaxLength = 0;
    /// The first thing typed then replaces the text.
    bool SelectAllOnFocus = true;
    Event<> OnChange, OnSubmit;
    /// Raised when the player stops editing without submitting.
    Event<> OnCancel;

    const std::string& GetValue() const { return Value; }
    /// Raises OnChange if the value differs.
    void SetValue(std::string value);

    /// Takes the keyboard, which then drives no actions.
    void BeginEditing();
    void EndEditing();
    bool IsEditing() const { return Editing; }

    void OnClick() override;
    void OnSelect(bool isSelected) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Take(const Keystroke& stroke);
    void Insert(std::string_view text);
    void Replace(size_t from, size_t to, std::string_view text);
    void Finish(Event<>& outcome);
    void Show();

    std::string Value;
    /// In bytes.
    size_t Caret = 0;
    /// The blink starts over at each keystroke.
    double BlinkStart = 0;
    bool AllSelected = false;
    bool Editing = false;
};

} // namespace skerrow
