#pragma once

#include "engine/ui/Widget.h"

namespace skerrow {

/// Places its object's children in rows, left to right and downwards. It does so whenever the outcome would change,
/// and otherwise leaves them free to be moved.
class Arrangement : public Component {
    REFLECTED(Arrangement);

public:
    /// Cells in a row; 0 puts them all in one.
    int Columns = 0;
    /// The point of the block of cells that lies on the same point of this object's widget, or else on its position.
    WidgetPivot Pivot = WidgetPivot::Center;
    bool SkipHidden = true;
    bool SortByName = false;

    /// The children that take part, in order.
    std::vector<SceneObject*> Cells() const;
    /// Places them now, without waiting for the end of the frame.
    void Reposition();
    /// The size of the block of cells that the children make, wherever they stand now.
    Vec2 BlockSize() const;

protected:
    struct Block {
        Vec2 Size{0};
        /// Each cell's position from the block's top left corner.
        std::vector<Vec2> Places;
    };

    void OnLateUpdate() override;
    virtual Block Measure(std::span<SceneObject* const> cells, int columns) const = 0;

private:
    using Plan = std::vector<std::pair<Ref<SceneObject>, Vec2>>;

    Plan MakePlan() const;
    Block MeasureCells(std::span<SceneObject* const> cells) const;
    void Follow(Plan plan);

    Plan Followed;
};

/// Cells of one size, each with a child's position at its centre.
class Grid : public Arrangement {
    REFLECTED(Grid);

public:
    float CellWidth = 200;
    float CellHeight = 200;

protected:
    Block Measure(std::span<SceneObject* const> cells, int columns) const override;
};

/// Each column is as wide, and each row as high, as its largest child.
class Table : public Arrangement {
    REFLECTED(Table);

public:
    Vec2 Spacing{0};
    /// Where a child lies in a cell that is larger than it.
    WidgetPivot CellAlign = WidgetPivot::Center;

protected:
    Block Measure(std::span<SceneObject* const> cells, int columns) const override;
};

/// The rectangle of the object's widget, or if that has no size the one around its children's, in another's space.
std::optional<Rect> ExtentOf(const SceneObject& object, const SceneObject& space);
/// The same for the object's children together.
std::optional<Rect> ExtentOfChildren(const SceneObject& object, const SceneObject& space);

} // namespace skerrow
