#include "engine/ui/layout/Arrangement.h"

#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Arrangement, Component, FIELDS(Columns, Pivot, SkipHidden, SortByName), OPERATIONS(Reposition));
REFLECT(Grid, Arrangement, FIELDS(CellWidth, CellHeight));
REFLECT(Table, Arrangement, FIELDS(Spacing, CellAlign));

namespace {

/// Below this, a difference in a plan is only rounding.
constexpr float SmallestMove = 0.01f;

/// Where each of a row of lengths starts, and at the end their total.
std::vector<float> Starts(const std::vector<float>& lengths, float spacing) {
    std::vector<float> starts{0};
    for (float length : lengths)
        starts.push_back(starts.back() + length + spacing);
    starts.back() -= spacing;
    return starts;
}

} // namespace

std::optional<Rect> ExtentOf(const SceneObject& object, const SceneObject& space) {
    const auto* widget = object.Get<Widget>();
    if (!widget || widget->Size == Vec2(0))
        return ExtentOfChildren(object, space);
    std::optional<Rect> extent;
    for (Vec3 corner : widget->WorldCorners())
        Enclose(extent, space.ToLocal(corner));
    return extent;
}

std::optional<Rect> ExtentOfChildren(const SceneObject& object, const SceneObject& space) {
    std::optional<Rect> extent;
    for (const SceneObject* child : object.Children()) {
        if (const auto part = child->IsActive() && !child->IsDoomed() ? ExtentOf(*child, space) : std::nullopt) {
            Enclose(extent, part->Min);
            Enclose(extent, part->Max);
        }
    }
    return extent;
}

std::vector<SceneObject*> Arrangement::Cells() const {
    std::vector<SceneObject*> cells;
    for (SceneObject* child : Self().Children())
        if (!child->IsDoomed() && (child->IsActive() || !SkipHidden))
            cells.push_back(child);
    if (SortByName)
        std::ranges::stable_sort(cells, {}, &SceneObject::Name);
    return cells;
}

Arrangement::Block Arrangement::MeasureCells(std::span<SceneObject* const> cells) const {
    return Measure(cells, Columns > 0 ? std::min(Columns, CountOf(cells)) : CountOf(cells));
}

Vec2 Arrangement::BlockSize() const {
    const std::vector<SceneObject*> cells = Cells();
    return cells.empty() ? Vec2(0) : MeasureCells(cells).Size;
}

Arrangement::Plan Arrangement::MakePlan() const {
    const std::vector<SceneObject*> cells = Cells();
    if (cells.empty())
        return {};
    const Block block = MeasureCells(cells);

    const auto* widget = Self().Get<Widget>();
    const Rect frame = widget ? widget->LocalRect() : Rect{};
    const Vec2 topLeft = frame.Min + (frame.Size() - block.Size) * PivotFraction(Pivot) + Vec2(0, block.Size.y);
    Plan plan;
    for (size_t i = 0; i < cells.size(); ++i)
        plan.emplace_back(cells[i], topLeft + block.Places[i]);
    return plan;
}

void Arrangement::Follow(Plan plan) {
    for (const auto& [cell, place] : plan)
        cell->SetLocalPosition({place, cell->LocalPosition().z});
    Followed = std::move(plan);
}

void Arrangement::Reposition() {
    if (auto* widget = Self().GetInParents<Widget>())
        widget->LayOutNow();
    Follow(MakePlan());
}

void Arrangement::OnLateUpdate() {
    const auto same = [](const auto& a, const auto& b) {
        return a.first == b.first && Distance(a.second, b.second) < SmallestMove;
    };
    if (!std::ranges::equal(MakePlan(), Followed, same))
        Reposition();
}

Arrangement::Block Grid::Measure(std::span<SceneObject* const> cells, int columns) const {
    const Vec2 cell{CellWidth, CellHeight};
    Block block{.Size = cell * Vec2(columns, (CountOf(cells) + columns - 1) / columns)};
    for (int i = 0; i < CountOf(cells); ++i)
        block.Places.push_back(cell * (Vec2(i % columns, -(i / columns)) + Vec2(0.5f, -0.5f)));
    return block;
}

Arrangement::Block Table::Measure(std::span<SceneObject* const> cells, int columns) const {
    std::vector<Rect> extents;
    std::vector<float> widths(columns);
    std::vector<float> heights((CountOf(cells) + columns - 1) / columns);
    for (int i = 0; i < CountOf(cells); ++i) {
        const Rect own = ExtentOf(*cells[i], *cells[i]).value_or(Rect{});
        const Vec2 scale = glm::abs(cells[i]->LocalScale());
        extents.push_back({own.Min * scale, own.Max * scale});
        widths[i % columns] = std::max(widths[i % columns], extents[i].Size().x);
        heights[i / columns] = std::max(heights[i / columns], extents[i].Size().y);
    }

    const std::vector<float> lefts = Starts(widths, Spacing.x);
    const std::vector<float> tops = Starts(heights, Spacing.y);
    Block block{.Size = {lefts.back(), tops.back()}};
    for (int i = 0; i < CountOf(cells); ++i) {
        const Vec2 room{widths[i % columns], heights[i / columns]};
        const Vec2 bottomLeft{lefts[i % columns], -tops[i / columns] - room.y};
        block.Places.push_back(bottomLeft + (room - extents[i].Size()) * PivotFraction(CellAlign) - extents[i].Min);
    }
    return block;
}

} // namespace skerrow
