/*
 * Keeps one button of a scrolling row large and bright and eases the row towards it. SnapToIdx
 * turns a drag position or a given index into CurrentItemIdx, then changes the look of the old and
 * new buttons. OnPhysicsStep asks for a new choice during a touch and moves ScrollFraction towards
 * the place that CurrentItemIdx stands for. The buttons are reached through Content, so both
 * depend on the hierarchy under ScrollComponent.
 */
#include "game/screens/widgets/ItemSelectScreen.h"

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/layout/ScrollView.h"
#include "game/core/managers/GameManager.h"
#include "game/items/ShipItem.h"

#include <cmath>

namespace skerrow {
namespace {

constexpr int RestingButtons = 6;
constexpr Color RestingColor{1, 1, 1, 0.6f};
constexpr float RestingSize = 340, ChosenSize = 555;
/// How far the content may be dragged from the chosen button before another is chosen.
constexpr float SnapDistance = 400;
constexpr float FollowShare = 0.1f;

// The chosen button's hit box is off, so it takes no presses until another is chosen. A button
// without a hit box or widget just skips that part.
void Look(Button& button, bool chosen) {
    if (HitBox* box = button.Self().Get<HitBox>())
        box->SetEnabled(!chosen);
    if (Widget* widget = button.Self().Get<Widget>()) {
        widget->Tint = chosen ? Color{1, 1, 1, 1} : RestingColor;
        widget->Size = Vec2(chosen ? ChosenSize : RestingSize);
    }
}

} // namespace

REFLECT(ItemSelectScreen, Component,
        FIELDS(ScrollComponent, ItemPanelSize, ContentWindowSize, ItemWidthScalar, SlotPadding, ContainerPadding,
               txt_ItemInfo, txt_ItemStats),
        OPERATIONS(SnapToIdx, ShowScreen, ExitScreen));

Ref<SceneObject> ItemSelectScreen::Content() const {
    if (!ScrollComponent || ScrollComponent->Self().ChildCount() == 0)
        return nullptr;
    SceneObject& view = ScrollComponent->Self().Child(0);
    return view.ChildCount() > 0 ? &view.Child(0) : nullptr;
}

// Null for an index outside the row, so callers may pass one that has no button.
Button* ItemSelectScreen::ButtonAt(int index) const {
    const Ref<SceneObject> content = Content();
    if (!content || index < 0 || index >= content->ChildCount())
        return nullptr;
    return content->Child(index).Get<Button>();
}

void ItemSelectScreen::OnCreate() {
    for (int i = 0; i < RestingButtons; ++i)
        if (Button* button = ButtonAt(i))
            if (Widget* widget = button->Self().Get<Widget>())
                widget->Tint = RestingColor;
    // The field starts at 0, which SnapToIdx would take for no change when the row rests at its
    // start; -1 makes the first choice go through.
    CurrentItemIdx = -1;
    SnapToIdx(-1);
}

void ItemSelectScreen::SnapToIdx(int targetIdx) {
    const Ref<SceneObject> content = Content();
    const float x = content ? content->LocalPosition().x : 0;
    // Rounds towards positive infinity, then drops the sign: with a panel of 840 and a scale of 1,
    // x = -1000 gives -1.19, then -1, then button 1.
    if (targetIdx == -1)
        targetIdx = std::abs(static_cast<int>(std::ceil(x / (ItemPanelSize * ItemWidthScalar))));
    const int idx = std::min(targetIdx, LastIndex);
    if (idx == CurrentItemIdx)
        return;
    CurrentItemIdx = idx;
    if (SelectedButton)
        Look(*SelectedButton, false);
    SelectedButton = ButtonAt(idx);
    if (SelectedButton)
        Look(*SelectedButton, true);
    if (idx >= 1 && idx < static_cast<int>(Items.size()))
        if (const auto found = Items.find(idx); found != Items.end())
            SelectedItem = found->second;
}

void ItemSelectScreen::OnPhysicsStep() {
    const Ref<SceneObject> content = Content();
    if (!content || !ScrollComponent)
        return;
    const float chosenX = static_cast<float>(CurrentItemIdx) * ButtonSpacing;
    if (!Input::Touches().empty() && std::abs(content->LocalPosition().x - chosenX) > SnapDistance)
        SnapToIdx(-1);
    const float target = static_cast<float>(CurrentItemIdx) * ButtonSpacing / ContentWindowSize;
    // Covers a tenth of the remaining way at each step. For index 3 the target is 3 * 420 / 2520 =
    // 0.5, so from 0 the fraction goes to 0.05, then 0.095.
    ScrollFraction += (target - ScrollFraction) * FollowShare;
    ScrollComponent->ScrollTo({ScrollFraction, 0});
}

void ItemSelectScreen::ShowScreen() {
    GameManager::TogglePause(true);
    Self().SetActive(true);
}

void ItemSelectScreen::ExitScreen() {
    GameManager::TogglePause(false);
    Self().SetActive(false);
}

} // namespace skerrow
