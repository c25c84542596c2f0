/*
 * Turns pointer events into drags for BrinkoDragItem and keeps a select screen aware of the column
 * in view. A drag item subscribes to its object's PointerEvents on the first frame, and each event
 * is repackaged as a DragPointer before it reaches the IDraggable methods. The select screen finds
 * its panel and table in OnCreate, which must run before Initialize, since that gives up without a
 * table. After that TrackCell compares the panel's position with the table's size every frame and
 * reports a change through OnCellChanged to FocusCell, an empty hook for subclasses.
 */
#include "game/hud/cards/BrinkoDragContainers.h"

#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/interaction/Control.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/cards/UICenterOnChild.h"

#include <fmt/format.h>

namespace skerrow {
namespace {

/// The object under the pointer and those above it.
DragPointer PointerNow(Vec2 delta) {
    // Two chains are gathered, one from the widget under the pointer and one from the hit box at
    // its position, each up to the root. Shared ancestors appear twice, which does no harm to
    // OnDragEnd, as it only asks whether some entry is a container.
    DragPointer pointer{.Delta = delta};
    for (SceneObject* object = UiInput::Current().Over.Get(); object; object = object->Parent())
        pointer.Under.emplace_back(object);
    if (const HitBox* hit = HitBox::At(UiInput::Current().Position))
        for (SceneObject* object = &hit->Self(); object; object = object->Parent())
            pointer.Under.emplace_back(object);
    return pointer;
}

} // namespace

REFLECT(BrinkoDragContainer, Component, FIELDS(IsMouseOver), OPERATIONS(OnCursorOver, OnCursorOff));
REFLECT(ItemCardDragContainer, BrinkoDragContainer,
        FIELDS(ContainerRectComponent, ItemSlotPositions, ItemSlotContainer, ItemSlotPrefab),
        OPERATIONS(OnShipItemsChanged));
REFLECT(BrinkoDragItem, Component, FIELDS(StartAnchoredPosition3D, ItemName, Icon));
REFLECT(BrinkoDragScreenItem, UIDragDropItem);
REFLECT(BrinkoDragScrollView, ScrollHandle, FIELDS(DragThresholdX, DragThresholdY, TargetScrollView));
REFLECT(BrinkoDragSelectScreen, Component,
        FIELDS(NumOfColumns, FocusedItemScale, InitializeOnStart, bCenterContentHorizontal, bCanClickToCenter,
               DragScrollView, DraggableContentPanel, HorizontalCellSize, VerticalCellSize, ScreenColumnPrefab,
               CardPrefab, ScreenCenterOnChild, ScreenScrollView),
        OPERATIONS(Fill, OnItemSelected, OnItemCentered, OnCenteringComplete));

void BrinkoDragContainer::OnCursorOver() {
    IsMouseOver = true;
    Log::Info("Cursor over");
}

void BrinkoDragContainer::OnCursorOff() {
    IsMouseOver = false;
    Log::Info("Cursor off");
}

void ItemCardDragContainer::OnEnable() {
    if (!GameManager::GameHasStarted() || !ContainerRectComponent)
        return;
    // Only the width follows the slots: five slots give 5 * 64 + 48 = 368, and an empty list
    // leaves the margin of 48.
    ContainerRectComponent->Size.x = static_cast<float>(ItemSlotPositions.size()) * SlotWidth + Margin;
}

void ItemCardDragContainer::OnShipItemsChanged() {
    Log::Info("Updating item slots");
}

void BrinkoDragItem::OnFirstFrame() {
    Rect = Self().Get<Widget>();
    // An object without PointerEvents gets one here, so the three subscriptions below always have
    // something to attach to.
    PointerEvents& events = Self().Get<PointerEvents>() ? *Self().Get<PointerEvents>() : Self().Add<PointerEvents>();
    events.DragBegan.Add(this, &BrinkoDragItem::BeginFromPointer);
    events.Dragged.Add(this, &BrinkoDragItem::DragFromPointer);
    events.DragEnded.Add(this, &BrinkoDragItem::EndFromPointer);
    // Wherever the item lies on its first frame becomes the place each drag returns to, replacing
    // a value set through reflection.
    StartAnchoredPosition3D = Self().LocalPosition();
}

void BrinkoDragItem::BeginFromPointer() {
    OnDragBegin(PointerNow(Vec2(0)));
}

void BrinkoDragItem::DragFromPointer(Vec2 delta) {
    OnDragUpdate(PointerNow(delta));
}

void BrinkoDragItem::EndFromPointer() {
    OnDragEnd(PointerNow(Vec2(0)));
}

void BrinkoDragItem::OnDragBegin(const DragPointer&) {
    Dragging = !ItemName.empty();
}

void BrinkoDragItem::OnDragUpdate(const DragPointer& pointer) {
    // The delta is added to the current position, so successive moves build up until OnDragEnd
    // puts the item back.
    if (!ItemName.empty())
        Self().SetLocalPosition(Self().LocalPosition() + Vec3(pointer.Delta.x, pointer.Delta.y, 0));
}

void BrinkoDragItem::OnDragEnd(const DragPointer& pointer) {
    if (ItemName.empty())
        return;
    // The outcome is noted for EndedOverContainer before the item goes home; the position is
    // restored whether or not a container was hit.
    LastEndOverContainer = std::ranges::any_of(
        pointer.Under, [](const Ref<SceneObject>& object) { return object && object->Get<BrinkoDragContainer>(); });
    Self().SetLocalPosition(StartAnchoredPosition3D);
    Dragging = false;
}

void BrinkoDragItem::Undrop(BrinkoDragContainer* container) {
    if (container)
        Dropped = false;
}

void BrinkoDragSelectScreen::OnCreate() {
    if (!DraggableContentPanel || DraggableContentPanel->Self().ChildCount() == 0)
        return;
    // The hierarchy is fixed: the content panel's first child is the scrolling panel, and that
    // panel's first child holds the table. If a level is absent the matching reference stays as it
    // was, and Initialize, Fill and TrackCell check for that.
    SceneObject& scrollPanel = DraggableContentPanel->Self().Child(0);
    ScreenScrollViewPanel = scrollPanel.Get<Panel>();
    if (scrollPanel.ChildCount() > 0)
        ScreenUITable = scrollPanel.Child(0).Get<Arrangement>();
    // TrackCell measures from this position, so zero makes the screen start at column 0, row 0,
    // matching the initial expected cell.
    scrollPanel.SetLocalPosition(Vec3(0));
}

void BrinkoDragSelectScreen::OnFirstFrame() {
    if (InitializeOnStart)
        Initialize(DraggableScreenFormat::HORIZONTALANDVERTICAL, HorizontalCellSize, VerticalCellSize);
}

void BrinkoDragSelectScreen::Initialize(DraggableScreenFormat format, Vec2, Vec2) {
    if (!ScreenUITable)
        return;
    // The table's pivot, order and columns are set before Fill, because Fill lays out the new
    // cards with them. The cell in the top left corner takes the focus last, once the cards exist.
    LayoutFormat = format;
    ScreenUITable->Pivot = WidgetPivot::TopLeft;
    ScreenUITable->SortByName = true;
    ScreenUITable->Columns = NumOfColumns;
    ScreenUITable->Reposition();
    Fill();
    FocusCell(0, 0);
}

void BrinkoDragSelectScreen::Fill() {
    // Whole-number division: ten cards in 5 columns make 2 rows. Zero or negative columns give no
    // rows and an empty grid instead of a division by zero. The grid starts out with empty
    // references.
    const int rows = NumOfColumns > 0 ? CardCount / NumOfColumns : 0;
    ScreenItems.assign(std::max(NumOfColumns, 0), std::vector<Ref<SceneObject>>(rows));
    if (!ScreenUITable || !CardPrefab)
        return;
    // Ten cards, whatever the size of the array, at the table's own origin: the world's lies outside every screen.
    for (int card = 0; card < CardCount; ++card)
        AddWidgetChild(ScreenUITable->Self(), *CardPrefab);
    ScreenUITable->Reposition();
}

void BrinkoDragSelectScreen::TrackCell() {
    if (!ScreenScrollViewPanel || !ScreenUITable)
        return;
    const Widget* table = ScreenUITable->Self().Get<Widget>();
    const Vec2 size = table ? table->LocalRect().Size() : Vec2(0);
    // Before the first layout, or while hidden, the table has no size and there is no cell to speak of.
    if (size.x == 0 || size.y == 0)
        return;
    const Vec3 at = ScreenScrollViewPanel->Self().LocalPosition();
    // A column counts as two table widths of travel, in either direction. With a table 700 wide, a
    // panel at x = -1500 gives 1500 / 1400 = 1.07, which rounds to column 1.
    const int column = RoundToInt(std::abs(at.x / (2 * size.x)));
    const int row = RoundToInt(at.y / size.y);
    // Staying in the same column is the usual case each frame and ends here. A position past the
    // last column is ignored too, so the expected cell keeps its last valid column.
    if (column == CurrentExpectedColumn || column >= NumOfColumns)
        return;
    // Both fields hold the new cell before the callback runs, so an override of OnCellChanged
    // reads current values, and the next frame does not report the same change again.
    const int oldColumn = std::exchange(CurrentExpectedColumn, column);
    const int oldRow = std::exchange(CurrentExpectedRow, row);
    OnCellChanged(oldColumn, column, oldRow, row);
}

void BrinkoDragSelectScreen::OnCellChanged(int, int newColumn, int, int newRow) {
    Log::Info("On Cell Changed: ({},{})", newColumn, newRow);
    FocusCell(newColumn, newRow);
}

// Only this screen's carousel: written into the shared tuning, the 0 at the end of a centring would leave every
// carousel that shares it deaf to the finger.
void BrinkoDragSelectScreen::OnItemCentered(SceneObject*) {
    if (ScreenCenterOnChild)
        ScreenCenterOnChild->SetDragStrength(CenteringDragStrength);
}

void BrinkoDragSelectScreen::OnCenteringComplete() {
    if (ScreenCenterOnChild)
        ScreenCenterOnChild->SetDragStrength(0);
}

} // namespace skerrow
