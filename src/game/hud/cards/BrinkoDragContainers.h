#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/layout/ScrollView.h"
#include "game/hud/cards/UIDragDropItem.h"

#include <vector>

// A small family of drag pieces beside the main drag and drop: a drag item and the containers it may be dropped on, a
// plain card drag item and drag-scroll view, and a paged select screen that fills a table with card copies.
namespace skerrow {

class BrinkoDragContainer;
class Arrangement;
class Panel;
class Sprite;
class UICenterOnChild;
class Widget;

/// A drag as a drag item hears of it: how far the pointer moved, and what lies under it.
struct DragPointer {
    Vec2 Delta{0};
    std::vector<Ref<SceneObject>> Under;
};

/// Anything that can be dragged onto a BrinkoDragContainer.
class IDraggable {
public:
    virtual ~IDraggable() = default;

    virtual Ref<Widget> DraggableRectComponent() const = 0;
    virtual Ref<Sprite> DragDroppedIcon() const = 0;
    virtual bool IsDragging() const = 0;
    virtual bool IsDropped() const = 0;
    virtual void OnDragBegin(const DragPointer& pointer) = 0;
    virtual void OnDragEnd(const DragPointer& pointer) = 0;
    virtual void OnDragUpdate(const DragPointer& pointer) = 0;
    virtual void Drop(BrinkoDragContainer* container) = 0;
    virtual void Undrop(BrinkoDragContainer* container) = 0;
};

/// Where drag items may be put down. It only notes the pointer passing over it.
class BrinkoDragContainer : public Component {
    REFLECTED(BrinkoDragContainer);

public:
    static inline Ref<BrinkoDragContainer> CurrentContainer;

    std::vector<IDraggable*> RegisteredDragObjects;
    bool IsMouseOver = false;

    virtual void OnCursorOver();
    virtual void OnCursorOff();
    virtual void RegisterDraggableObject(IDraggable& /*draggable*/) {}
    virtual void UnregisterDraggableObject(IDraggable& /*draggable*/) {}

protected:
    void OnFirstFrame() override { RegisteredDragObjects.clear(); }
};

/// A row of item slots that a card may be dragged to, as wide as its slots.
class ItemCardDragContainer : public BrinkoDragContainer {
    REFLECTED(ItemCardDragContainer);

public:
    static constexpr float SlotWidth = 64;
    static constexpr float Margin = 48;

    Ref<Widget> ContainerRectComponent;
    std::vector<Vec3> ItemSlotPositions;
    std::vector<Ref<Widget>> ItemSlotContainer;
    Ref<SceneObject> ItemSlotPrefab;

    void OnShipItemsChanged();

protected:
    void OnEnable() override;
};

/// A widget that follows the pointer while it is dragged, and always goes back to where it started.
class BrinkoDragItem : public Component, public IDraggable {
    REFLECTED(BrinkoDragItem);

public:
    Vec3 StartAnchoredPosition3D{0};
    /// Nothing without a name moves.
    std::string ItemName;
    Ref<Sprite> Icon;

    Ref<Widget> DraggableRectComponent() const override { return Rect; }
    Ref<Sprite> DragDroppedIcon() const override { return Icon; }
    bool IsDragging() const override { return Dragging; }
    bool IsDropped() const override { return Dropped; }
    void OnDragBegin(const DragPointer& pointer) override;
    void OnDragEnd(const DragPointer& pointer) override;
    void OnDragUpdate(const DragPointer& pointer) override;
    void Drop(BrinkoDragContainer*) override {}
    void Undrop(BrinkoDragContainer* container) override;

    /// Whether the last drag ended over a container.
    bool EndedOverContainer() const { return LastEndOverContainer; }

protected:
    void OnFirstFrame() override;

private:
    void BeginFromPointer();
    void DragFromPointer(Vec2 delta);
    void EndFromPointer();

    Ref<Widget> Rect;
    bool Dragging = false;
    bool Dropped = false;
    bool LastEndOverContainer = false;
};

/// A card's drag item on a select screen; it drags as any other does.
class BrinkoDragScreenItem : public UIDragDropItem {
    REFLECTED(BrinkoDragScreenItem);
};

/// Passes the drags on a card to its scroll view.
class BrinkoDragScrollView : public ScrollHandle {
    REFLECTED(BrinkoDragScrollView);

public:
    float DragThresholdX = 1;
    float DragThresholdY = 1;
    Ref<ScrollView> TargetScrollView;
};

ENUM(DraggableScreenFormat, HORIZONTAL, VERTICAL, HORIZONTALANDVERTICAL);

/// A paged screen of card copies in a scroll table, which knows which cell is in view.
class BrinkoDragSelectScreen : public Component {
    REFLECTED(BrinkoDragSelectScreen);

public:
    static constexpr float INNER_CELL_WIDTH = 350;
    static constexpr float INNER_CELL_HEIGHT = 350;
    static constexpr int CardCount = 10;
    static constexpr float CenteringDragStrength = 6;

    Ref<Panel> ScreenScrollViewPanel;
    Ref<ScrollView> ScreenScrollView;
    Ref<UICenterOnChild> ScreenCenterOnChild;
    Ref<Arrangement> ScreenUITable;
    int CurrentExpectedColumn = 0;
    int CurrentExpectedRow = 0;
    int FocusedColumn = 0;
    int FocusedRow = 0;
    float HorizontalWidth = 0;
    float MaxVerticalHeight = 0;
    /// Columns by rows.
    std::vector<std::vector<Ref<SceneObject>>> ScreenItems;
    int NumOfColumns = 5;
    float FocusedItemScale = 1.35f;
    bool InitializeOnStart = false;
    bool bCenterContentHorizontal = false;
    bool bCanClickToCenter = false;
    Ref<BrinkoDragScrollView> DragScrollView;
    Ref<Panel> DraggableContentPanel;
    Vec2 HorizontalCellSize{INNER_CELL_WIDTH, INNER_CELL_HEIGHT};
    Vec2 VerticalCellSize{INNER_CELL_WIDTH, INNER_CELL_HEIGHT};
    Ref<SceneObject> ScreenColumnPrefab;
    Ref<SceneObject> CardPrefab;
    DraggableScreenFormat LayoutFormat = DraggableScreenFormat::HORIZONTALANDVERTICAL;

    virtual void Initialize(DraggableScreenFormat format, Vec2 horizontalCellSize, Vec2 verticalCellSize);
    virtual void Fill();
    virtual void FocusCell(int /*column*/, int /*row*/) {}
    virtual void OnItemSelected() {}
    virtual void OnItemCentered(SceneObject* centered);
    virtual void OnCenteringComplete();
    virtual void OnCellChanged(int oldColumn, int newColumn, int oldRow, int newRow);
    /// Works out the cell in view from where the content lies; the per-frame step.
    void TrackCell();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override { TrackCell(); }
};

} // namespace skerrow
