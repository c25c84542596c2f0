#include "engine/ui/interaction/Shortcut.h"

#include "engine/base/Lists.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"

namespace skerrow {

REFLECT(Shortcut, Component, FIELDS(Actions));

namespace {

std::vector<Shortcut*> liveShortcuts;

} // namespace

void Shortcut::OnCreate() {
    Self().GetOrAdd<HitBox>();
}

void Shortcut::OnEnable() {
    liveShortcuts.push_back(this);
}

void Shortcut::OnDisable() {
    RemoveFirst(liveShortcuts, this);
}

bool Shortcut::RunPressed() {
    const HitBox* winner = nullptr;
    std::string_view winningAction;
    for (const Shortcut* shortcut : liveShortcuts) {
        const auto* pressed =
            FindIf(shortcut->Actions, [](const ActionName& name) { return Input::Pressed(name.Text); });
        const auto* box = pressed ? shortcut->Self().Get<HitBox>() : nullptr;
        if (box && box->IsReachable() && (!winner || box->IsAbove(*winner))) {
            winner = box;
            winningAction = pressed->Text;
        }
    }
    if (!winner)
        return false;
    Input::Consume(winningAction);
    UiInput::Click(winner->Self());
    return true;
}

} // namespace skerrow
