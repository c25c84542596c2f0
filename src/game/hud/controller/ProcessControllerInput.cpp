/*
 * Carries an item from slot to slot with a gamepad, as a mouse drag would. The static
 * ControllerMovingItem holds the state: while it is empty Submit leads to PickUp, and while it is
 * set Submit leads to PutDown. OnUpdate holds the carousel still and hangs the carried item over
 * the focused slot before it looks at Submit. A carry ends through Drop, whether by Submit or by
 * disabling this component, so the release, the end of the drag and the closing event keep their
 * order.
 */
#include "game/hud/controller/ProcessControllerInput.h"

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/interaction/Draggable.h"
#include "engine/ui/interaction/Navigable.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/statics/Menus.h"
#include "game/hud/cards/ItemCard.h"
#include "game/hud/cards/UIBrinkoDragDrop.h"
#include "game/hud/controller/IHasControllerInput.h"
#include "game/items/ShipItem.h"
#include "game/missions/MissionManager.h"

namespace skerrow {

REFLECT(ProcessControllerInput, Component, FIELDS(HorizontalAxis, VerticalAxis));

namespace {

constexpr std::string_view SlotTag = "ItemSlot";

} // namespace

void ProcessControllerInput::OnCreate() {
    // A Target that was set beforehand is kept.
    if (!Target)
        Target = Self().GetInChildren<IHasControllerInput>(Inactive::Include);
    if (BrinkoDebug::IsDevelopmentRun)
        if (const SceneObject* status = Resources::Load<SceneObject>(CarryStatusTemplate))
            CarryStatus = AddWidgetChild(Self(), *status).GetInChildren<Label>(Inactive::Include);
}

SceneObject* ProcessControllerInput::ScaleCenteredCardButton() const {
    return Target ? Target->ScaleCenteredCardButton() : nullptr;
}

ItemCard* ProcessControllerInput::CenteredCard() const {
    return Target ? Target->GetCenteredCard() : nullptr;
}

Ref<ShipItem> ProcessControllerInput::CenteredItem() const {
    return Target ? Target->GetCenteredItem() : nullptr;
}

void ProcessControllerInput::OnUpdate() {
    const Ref<SceneObject> focus = UiInput::Focused();
    if (!Target || !focus || !BrinkoStatics::IsControllerConnected())
        return;
    // Written anew on each update, so the carousel comes free on the first one after a drop
    // without Drop having to tell it.
    Target->SetCanScroll(!ControllerMovingItem);
    // Over a control that is no slot the item stays where it last hung.
    if (ControllerMovingItem && ControllerMovingItem->Self().IsActiveInScene() && focus->Tag == SlotTag)
        HangOver(*ControllerMovingItem, *focus);
    // A press that answers a window over the cards is that window's, not a lift.
    if (Input::Pressed("Submit") && BrinkoStatics::IsObjectUnderTopRoot(&Self()))
        OnSubmit();
}

void ProcessControllerInput::OnLateUpdate() {
    // The label is made in development runs alone, so otherwise this method ends here.
    if (!CarryStatus)
        return;
    const UIBrinkoDragDrop* carried = ControllerMovingItem.Get();
    CarryStatus->Self().SetActive(carried);
    if (!carried)
        return;
    const SceneObject* parent = carried->Self().Parent();
    CarryStatus->Text = fmt::format("Parent: {}\nPosition: {}", parent ? parent->Name : std::string(),
                                    VectorExtensions::ToText(carried->Self().LocalPosition()));
}

void ProcessControllerInput::OnSubmit() {
    const Ref<SceneObject> focus = UiInput::Focused();
    if (!focus)
        return;
    if (ControllerMovingItem)
        return PutDown(*focus);
    // PickUp may decline and leave ControllerMovingItem empty, so the drag is announced only after
    // a lift that took place.
    PickUp(*focus);
    if (ControllerMovingItem) {
        UIBrinkoDragDrop::OnDragStarted.Raise();
        ControllerMovingItem->DragStart();
    }
}

void ProcessControllerInput::PutDown(SceneObject& focus) {
    // On the card's own button the carry ends as over open water: a card goes back to its row, and a slot's item
    // stays off the ship, which is told so.
    Drop(&focus == ScaleCenteredCardButton() ? nullptr : &focus);
}

void ProcessControllerInput::Drop(SceneObject* surface) {
    // Emptied before the calls below, so whatever they set off sees no carry in progress, and a
    // nested Drop returns at once.
    const Ref<UIBrinkoDragDrop> carried = std::exchange(ControllerMovingItem, nullptr);
    if (!carried)
        return;
    // The surface is handed over before the drag ends, and the copy is destroyed only after both
    // calls have used it.
    carried->ControllerReleasedOn(surface);
    carried->DragEnd();
    // Only a copy goes: an item carried itself is the slot or card that it was lifted from.
    if (carried->cloneOnDrag)
        Destroy(carried->Self());
    UIBrinkoDragDrop::OnDragEnded.Raise();
}

void ProcessControllerInput::PickUp(SceneObject& focus) {
    if (focus.Tag == SlotTag) {
        auto* slot = focus.GetInChildren<UIBrinkoDragDrop>();
        // An empty slot has nothing to lift, and a mission item stays in its slot.
        if (!slot || !slot->Item || MissionManager::IsMissionItem(slot->Item->ID))
            return;
        // Drop reads the same flag on the carried item to decide whether to destroy it, so a slot
        // that is carried itself survives the drop.
        if (slot->cloneOnDrag) {
            ControllerMovingItem = &LiftCopy(*slot);
        } else {
            slot->ControllerDragDropStart();
            ControllerMovingItem = slot;
        }
        HangOver(*ControllerMovingItem, slot->Self());
        ControllerMovingItem->SetToDraggingSize();
        return;
    }
    ItemCard* card = CenteredCard();
    // Target can be used without a test of its own at the end: CenteredCard gives a card only when
    // there is a Target.
    if (&focus != ScaleCenteredCardButton() || !card || !card->DraggedCard() || !CenteredItem() ||
        !Target->CanEquipItem())
        return;
    UIBrinkoDragDrop& icon = *card->DraggedCard();
    ControllerMovingItem = &LiftCopy(icon);
    // The focus is still on the card's button, and OnUpdate places the item over slots only, so
    // the copy needs its first place from here.
    HangOver(*ControllerMovingItem, icon.Self());
    ControllerMovingItem->SetToDraggingSize();
}

UIBrinkoDragDrop& ProcessControllerInput::LiftCopy(UIBrinkoDragDrop& source) {
    // With no drag root the copy goes under the widget root of its source.
    SceneObject* root = DragRoot::Current();
    if (!root)
        root = &WidgetRoot::Of(source.Self())->Self();
    // Noted before the copy is spawned, so that it can be given back afterwards.
    const Ref<SceneObject> focus = UiInput::Focused();
    SceneObject& copy = SpawnCopy(source.Self(), root);
    // Drawn by the drag camera where the screen has one, so that it passes over everything.
    if (const WidgetRoot* widgets = WidgetRoot::Of(*root); widgets && widgets->CameraFor(LAYER_UI_DRAG_CAM))
        copy.SetLayerOfTree(LAYER_UI_DRAG_CAM);
    // The copy is carried, not visited: the focus stays where it was.
    if (auto* navigable = copy.Get<Navigable>())
        navigable->SetEnabled(false);
    UiInput::SetHovered(focus.Get());
    auto& carried = copy.Require<UIBrinkoDragDrop>();
    carried.SetColliderState(false);
    carried.SetCloneProperties(source.Self());
    return carried;
}

void ProcessControllerInput::HangOver(UIBrinkoDragDrop& carried, const SceneObject& focus) {
    const WidgetRoot* root = WidgetRoot::Of(focus);
    // The camera is the one that draws the focused control, since the carried copy may be on the
    // drag camera's layer instead. Without one the item keeps its place.
    if (const Camera* camera = root ? root->CameraFor(focus.Layer()) : nullptr)
        PlaceOver(carried.Self(), focus.Position(), *camera);
}

void ProcessControllerInput::OnDisable() {
    // The carried item is static and would outlast this component, leaving a carry that nobody
    // ends. With nothing carried, Drop does nothing.
    Drop(nullptr);
}

} // namespace skerrow
