/*
 * Keeps a list of captioned actions and shows them as clickable rows in a window copied from a
 * template. Instance makes the console, whose OnCreate builds the window closed; RegisterAction
 * then appends an action and its row. The filter field only hides or shows rows, while a click
 * goes through Run to the action at that index.
 */
#include "platform/DebugConsole.h"

#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "engine/ui/layout/ScrollView.h"

namespace skerrow {

REFLECT(DebugConsole, Component);

Ref<DebugConsole> DebugConsole::Instance() {
    // Adding the component runs OnCreate, which sets Current, so the reference returned below is
    // already filled.
    if (!Current)
        SceneObject::Create("DebugConsole").Add<DebugConsole>();
    return Current;
}

void DebugConsole::OnCreate() {
    Current = this;
    Self().KeepAcrossScenes();
    // Without the template, Window, Filter, Rows and List stay null. Actions can still be
    // registered then, but they get no row, and Open does nothing.
    const SceneObject* original = Resources::Load<SceneObject>(WindowTemplate);
    if (!original)
        return;
    // A copy takes its parent's layer, and only the interface's cameras draw this one.
    Self().SetLayer(original->Layer());
    SceneObject& window = AddWidgetChild(Self(), *original);
    window.SetActive(false);
    Window = window;
    Filter = window.FindChild("Window/Frame/Body/Filter")->Get<TextField>();
    Filter->OnChange.Add(this, &DebugConsole::ApplyFilter);
    Rows = window.FindChild("Window/Frame/Body/List/View/Content");
    List = Rows->GetInParents<ScrollView>();
    window.FindChild("Window/Frame/Close")->Get<Button>()->Clicked.Set(this, &DebugConsole::Close);
}

void DebugConsole::OnUpdate() {
    if (Input::Pressed(Key::F1))
        Toggle();
}

void DebugConsole::RegisterAction(std::string caption, Callback<> action) {
    Actions.push_back({std::move(caption), std::move(action), nullptr});
    AddRow(Actions.back(), static_cast<int>(Actions.size()) - 1);
}

void DebugConsole::AddRow(Action& action, int index) {
    const SceneObject* original = Resources::Load<SceneObject>(RowTemplate);
    if (!Rows || !original)
        return;
    SceneObject& row = AddWidgetChild(*Rows, *original);
    row.Name = action.Caption;
    row.GetInChildren<Label>(Inactive::Include)->Text = action.Caption;
    // The row holds an index and not a pointer, because Actions may move its elements as it grows.
    // Indices stay right since entries are only appended.
    row.Get<Button>()->Clicked.Set(this, [this, index] { Run(index); });
    row.SetActive(Filter && ContainsText(ToLower(action.Caption), ToLower(Filter->GetValue())));
    action.Row = row;
}

bool DebugConsole::IsOpen() const {
    return Window && Window->IsActive();
}

void DebugConsole::Open() {
    // OnCreate sets Filter right after Window, so testing Window also covers the Filter call
    // below.
    if (!Window || IsOpen())
        return;
    Window->SetActive(true);
    if (List)
        List->ResetPosition();
    // Typing goes straight to the filter; the arrows still reach the rows once it is left.
    Filter->BeginEditing();
    OnOpened.Raise();
}

void DebugConsole::Close() {
    if (!IsOpen())
        return;
    Filter->EndEditing();
    Window->SetActive(false);
    OnClosed.Raise();
}

void DebugConsole::Run(int index) {
    if (index >= 0 && index < static_cast<int>(Actions.size()))
        Actions[index].Run();
}

// Both sides are lowered first, so typing gOL still finds Add Gold. The list goes back to its
// start because fewer rows could end above the present scroll position.
void DebugConsole::ApplyFilter() {
    const std::string wanted = ToLower(Filter->GetValue());
    for (Action& action : Actions)
        if (action.Row)
            action.Row->SetActive(ContainsText(ToLower(action.Caption), wanted));
    if (List)
        List->ResetPosition();
}

std::vector<std::string> DebugConsole::ShownCaptions() const {
    std::vector<std::string> shown;
    for (const Action& action : Actions)
        if (action.Row && action.Row->IsActive())
            shown.push_back(action.Caption);
    return shown;
}

} // namespace skerrow
