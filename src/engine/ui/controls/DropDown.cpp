/*
 * Fills a list with one button per item while it is open, and destroys the buttons when it closes.
 * Open copies Row under the grid and makes each copy's click call Close and then SetValue. Opened
 * is shared by all drop-downs, so one list at most is open, and Close does nothing for a drop-down
 * that does not own it.
 */
#include "engine/ui/controls/DropDown.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/Shortcut.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"

namespace skerrow {

REFLECT(DropDown, Control, FIELDS(Items, Value, Caption, List, ListPadding, Row, OnChange),
        OPERATIONS(SetValue, Open, Close));

void DropDown::OnCreate() {
    Control::OnCreate();
    // With no value set, the first item becomes the value without raising OnChange.
    SetSilently(Value.empty() && !Items.empty() ? Items.front() : Value);
    SurroundWithBlocker();
}

/// A click anywhere outside the rows, or Cancel, closes the list and does nothing else.
void DropDown::SurroundWithBlocker() {
    constexpr float beyondAnyScreen = 20000;
    SceneObject& list = List->Self();
    list.GetOrAdd<HitBox>().Size = Vec2(beyondAnyScreen);
    list.GetOrAdd<PointerEvents>().Clicked.Set(this, &DropDown::Close);
    list.GetOrAdd<Shortcut>().Actions = {{"Cancel"}};
}

void DropDown::SetSilently(std::string value) {
    Value = std::move(value);
    if (Caption)
        Caption->Text = Value;
}

void DropDown::SetValue(std::string value) {
    if (value == Value)
        return;
    SetSilently(std::move(value));
    OnChange.Raise(Value);
}

void DropDown::OnClick() {
    if (IsEnabled())
        Open();
}

void DropDown::Open() {
    auto* grid = List->Self().GetInChildren<Grid>();
    if (Opened || !grid)
        return;
    Opened = this;
    List->Self().SetActive(true);
    // Five items with a CellHeight of 40 and a padding of 16 make 5 * 40 + 2 * 16 = 232.
    List->Size.y = grid->CellHeight * static_cast<float>(Items.size()) + 2 * ListPadding;
    for (const std::string& item : Items) {
        SceneObject& row = AddWidgetChild(grid->Self(), Row->Self());
        row.SetActive(true);
        if (auto* label = row.GetInChildren<Label>())
            label->Text = item;
        Rows.emplace_back(row.Require<Button>());
        // The item is captured by value, so a row keeps its text even if Items changes while the
        // list is open. Closing first means that OnChange handlers find the list shut and may open
        // one themselves.
        Rows.back()->Clicked.Add(this, [this, item] {
            Close();
            SetValue(item);
        });
        if (item == Value)
            UiInput::SetHovered(&row);
    }
    grid->Reposition();
}

void DropDown::Close() {
    if (Opened.Get() != this)
        return;
    // Cleared before the steps below, so that a Close they set off returns at the check above.
    Opened = nullptr;
    for (const Ref<Button>& row : std::exchange(Rows, {}))
        if (row)
            Destroy(row->Self());
    if (List)
        List->Self().SetActive(false);
    if (IsLive())
        UiInput::SetHovered(&Self());
}

void DropDown::OnDisable() {
    Close();
}

} // namespace skerrow
