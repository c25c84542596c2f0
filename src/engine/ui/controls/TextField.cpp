/*
 * Edits a UTF-8 string by keystrokes and shows it in a label with a blinking caret. From
 * BeginEditing to EndEditing, OnUpdate hands each stroke to Take, which moves the caret, changes
 * the text through Replace, or stops through Finish. EndEditing raises no event by itself; Finish
 * adds the one for the outcome. Caret counts bytes, and each move leaves it at the start of a
 * character or the end of the text.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/interaction/UiInput.h"

namespace skerrow {

REFLECT(TextField, Control, FIELDS(Value, Display, MaxLength, SelectAllOnFocus, OnChange, OnSubmit, OnCancel),
        OPERATIONS(SetValue, BeginEditing, EndEditing));

namespace {

constexpr double BlinkSeconds = 1;

// The later bytes of a UTF-8 character have the form 10xxxxxx. In é, which is C3 A9, only C3
// starts a character.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

// In "aé", which is 3 bytes long, going back from 3 skips the byte at 2 and stops at 1. At 0 it
// stays.
size_t Before(std::string_view text, size_t place) {
    while (place > 0 && !StartsCharacter(text[--place])) {
    }
    return place;
}

size_t After(std::string_view text, size_t place) {
    while (place < text.size() && ++place < text.size() && !StartsCharacter(text[place])) {
    }
    return place;
}

bool IsTypable(char32_t character) {
    return character >= ' ' && character != 0x7F && character != '<' && character != '>';
}

} // namespace

void TextField::OnEnable() {
    Show();
}

void TextField::OnDisable() {
    EndEditing();
}

void TextField::OnClick() {
    // A click in a field that is already being typed in leaves the text and the caret as they are.
    if (IsEnabled() && !Editing)
        BeginEditing();
}

void TextField::OnSelect(bool isSelected) {
    if (!isSelected && Editing)
        Finish(OnCancel);
}

void TextField::SetValue(std::string value) {
    const bool differs = value != Value;
    Value = std::move(value);
    // The old caret could lie beyond the end of the new text, or inside a character.
    Caret = Value.size();
    Show();
    if (differs)
        OnChange.Raise();
}

void TextField::BeginEditing() {
    // Selecting comes before text entry is turned on, because a field that loses the selection
    // turns it off in OnSelect.
    UiInput::Select(&Self());
    // Keeps the press that opened the field from submitting it as well.
    Input::Consume("Submit");
    Input::SetTextEntry(true);
    Editing = true;
    BlinkStart = Time::RealNow();
    AllSelected = SelectAllOnFocus;
    Caret = Value.size();
    Show();
}

void TextField::EndEditing() {
    // A field that is not being edited must not turn off the text entry of another one.
    if (!std::exchange(Editing, false))
        return;
    Input::SetTextEntry(false);
    Show();
}

void TextField::Finish(Event<>& outcome) {
    // Editing ends before the event, so a handler may begin it again.
    EndEditing();
    outcome.Raise();
}

void TextField::OnUpdate() {
    if (!Editing || UiInput::IgnoreAll)
        return;
    // A stroke may end the editing, and those after it are then dropped: of a, Enter and b, only a
    // is taken.
    for (const Keystroke& stroke : Input::Keystrokes())
        if (Editing)
            Take(stroke);
    for (auto [action, outcome] : {std::pair("Submit", &OnSubmit), std::pair("Cancel", &OnCancel)}) {
        if (Editing && Input::Pressed(action)) {
            Input::Consume(action);
            Finish(*outcome);
        }
    }
    if (Editing)
        Show();
}

void TextField::Take(const Keystroke& stroke) {
    BlinkStart = Time::RealNow();
    switch (stroke.Which) {
    case Key::None: return Insert(stroke.Text);
    case Key::Enter: return Finish(OnSubmit);
    case Key::Escape: return Finish(OnCancel);
    case Key::Backspace: return Replace(Before(Value, Caret), Caret, "");
    case Key::Delete: return Replace(Caret, After(Value, Caret), "");
    case Key::Left: Caret = Before(Value, Caret); break;
    case Key::Right: Caret = After(Value, Caret); break;
    case Key::Home: Caret = 0; break;
    case Key::End: Caret = Value.size(); break;
    default: return;
    }
    // Only the caret keys get here. The editing keys return earlier, since Replace must still see
    // AllSelected.
    AllSelected = false;
}

void TextField::Insert(std::string_view text) {
    // Counts characters, not bytes, and a selected text counts as 0 because it is about to be
    // replaced. With a MaxLength of 5, "abc" takes only "xy" of "xyz".
    auto length = AllSelected ? 0 : std::ranges::count_if(Value, StartsCharacter);
    std::string accepted;
    while (!text.empty() && (MaxLength <= 0 || length < MaxLength)) {
        if (const auto character = TakeCodePoint(text); character && IsTypable(*character)) {
            AppendUtf8(accepted, *character);
            ++length;
        }
    }
    if (!accepted.empty())
        Replace(Caret, Caret, accepted);
}

void TextField::Replace(size_t from, size_t to, std::string_view text) {
    if (std::exchange(AllSelected, false)) {
        from = 0;
        to = Value.size();
    }
    // Backspace at the start and Delete at the end change nothing, so they raise nothing.
    if (from == to && text.empty())
        return;
    Value.replace(from, to - from, text);
    Caret = from + text.size();
    OnChange.Raise();
}

void TextField::Show() {
    if (!Display)
        return;
    if (!Editing) {
        Display->Text = Value;
        return;
    }
    // The caret keeps its room while it is dark, so that the text stands still.
    const bool lit = std::fmod(Time::RealNow() - BlinkStart, BlinkSeconds) < BlinkSeconds / 2;
    Display->Text = fmt::format("{}{}<alpha=#{}>|<alpha=#FF>{}", AllSelected ? "<alpha=#99>" : "",
                                Value.substr(0, Caret), lit ? "FF" : "00", Value.substr(Caret));
}

} // namespace skerrow
