#include "engine/physics/StepSmoothing.h"

#include "engine/base/Statics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(StepSmoothing, Component);

namespace {

/// A longer move in one step is a jump, which is not drawn out.
constexpr float LongestGlide = 2;

/// Poses are local, so that a smoothed object under another is not smoothed twice.
struct LocalPose {
    Vec3 Position{0};
    Quat Rotation{1, 0, 0, 0};

    static LocalPose Of(const SceneObject& object) { return {object.LocalPosition(), object.LocalRotation()}; }
    bool operator==(const LocalPose&) const = default;
};

struct Glider {
    Ref<Component> Source;
    /// Good while the source lives.
    SceneObject* Moved = nullptr;
    LocalPose StepStart;
    /// The last step's move. Only this is drawn late: what updates and teleports did shows at once.
    Vec3 Travel{0};
    std::optional<Quat> Turn;
    LocalPose Real, Drawn;
};

std::vector<Glider> Gliders = Resettable(Gliders);
/// Whether this frame's drawn poses are on show, and so must be taken back after drawing.
bool Showing = Resettable(Showing, false);

template <class Visit>
void ForEachGlider(Visit visit) {
    for (Glider& glider : Gliders)
        if (glider.Source)
            visit(glider, *glider.Moved);
}

void NoteStarts() {
    std::erase_if(Gliders, [](const Glider& glider) { return !glider.Source || !glider.Source->IsLive(); });
    ForEachGlider([](Glider& glider, const SceneObject& object) { glider.StepStart = LocalPose::Of(object); });
}

void NoteMoves() {
    ForEachGlider([](Glider& glider, const SceneObject& object) {
        const LocalPose now = LocalPose::Of(object);
        const LocalPose start = std::exchange(glider.StepStart, now);
        const bool jumped = SqrDistance(now.Position, start.Position) > Square(LongestGlide);
        glider.Travel = jumped ? Vec3(0) : now.Position - start.Position;
        glider.Turn.reset();
        if (!jumped && now.Rotation != start.Rotation)
            glider.Turn = now.Rotation * Inverse(start.Rotation);
    });
}

// A frame that nobody sees is not drawn, and its objects stay where they are.
void ShowDrawnPoses() {
    Showing = Engine::FramesShown();
    if (!Showing)
        return;
    const float behind = 1 - Time::StepFraction();
    ForEachGlider([&](Glider& glider, SceneObject& object) {
        // What did not move in the last step is drawn where it is.
        if (glider.Travel == Vec3(0) && !glider.Turn)
            return;
        glider.Real = LocalPose::Of(object);
        if (glider.Travel != Vec3(0))
            object.SetLocalPosition(glider.Real.Position - glider.Travel * behind);
        if (glider.Turn)
            object.SetLocalRotation(Slerp(Quat(1, 0, 0, 0), Inverse(*glider.Turn), behind) * glider.Real.Rotation);
        glider.Drawn = LocalPose::Of(object);
    });
}

// What a listener has written in the meantime stays. The rest is put back bit for bit, since a body that finds its
// rotation changed takes it as steering, and drawing would then change the game.
void RestoreRealPoses() {
    if (!std::exchange(Showing, false))
        return;
    ForEachGlider([](const Glider& glider, SceneObject& object) {
        if (glider.Travel != Vec3(0) && object.LocalPosition() == glider.Drawn.Position)
            object.SetLocalPosition(glider.Real.Position);
        if (glider.Turn && object.LocalRotation() == glider.Drawn.Rotation)
            object.RestoreLocalRotation(glider.Real.Rotation);
    });
}

constexpr int First = -1000;
constexpr int Last = 1000;
const FrameSystem noteStarts("StepSmoothing", Phase::Input, NoteStarts, Last);
const FrameSystem noteMoves("StepSmoothing", Phase::Physics, NoteMoves, Last);
const FrameSystem showDrawnPoses("StepSmoothing", Phase::Layout, ShowDrawnPoses, First);
const FrameSystem restoreRealPoses("StepSmoothing", Phase::Draw, RestoreRealPoses, Last);

} // namespace

void StepSmoothing::Follow(Component& component) {
    const Glider fresh{.Source = component, .Moved = &component.Self(), .StepStart = LocalPose::Of(component.Self())};
    const auto known = std::ranges::find(Gliders, fresh.Moved, &Glider::Moved);
    (known == Gliders.end() ? Gliders.emplace_back() : *known) = fresh;
}

} // namespace skerrow
