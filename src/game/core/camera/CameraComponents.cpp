/*
 * Drives camera shake, fits menu cameras to a grid, and glides an object towards the in-game
 * camera. Kicks only add speed and set stiffness; OnLateUpdate then advances both springs and
 * writes the pose. The two fitting components pick a range on their first frame and share
 * FitCamera.
 */
#include "game/core/camera/CameraComponents.h"

#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/statics/Device.h"
#include "game/core/statics/Places.h"

namespace skerrow {
namespace {

constexpr float DampingRatio = 0.3f;
/// Short enough to keep the stiffest spring stable.
constexpr float LongestSpringStep = 1.f / 240;
constexpr float Imperceptible = 0.002f;

constexpr float FitStep = 10;
constexpr int MostFitPasses = 1000;

/// One step back for each cell that is outside the range. False when there was none.
bool StepBack(const Camera& camera, const Arrangement& grid, FloatRange range) {
    bool moved = false;
    for (const SceneObject* cell : grid.Cells()) {
        const float x = camera.WorldToViewport(cell->Position()).x;
        if (x > range.RangeStart && x < range.RangeEnd)
            continue;
        // The move takes effect at once, so later cells are judged from the new place. Three cells
        // found outside in one pass move the camera back by 30.
        camera.Self().SetLocalPosition(camera.Self().LocalPosition() - Axis::Forward * FitStep);
        moved = true;
    }
    return moved;
}

void FitCamera(SceneObject& eye, const SceneObject& target, FloatRange range) {
    // StepBack never moves forward, so the fit starts from a depth of 0.
    BrinkoStatics::SetLocalPosition(eye, {}, {}, 0);
    Grid& grid = target.Require<Grid>();
    // The cells must be laid out before their positions are measured.
    grid.Reposition();
    for (int pass = 0; pass < MostFitPasses; ++pass)
        if (!StepBack(eye.Require<Camera>(), grid, range))
            return;
    Log::Error("{} cannot fit {} into its view", eye.Path(), target.Path());
}

} // namespace

REFLECT(CameraShaker, Component, FIELDS(Pivot));
REFLECT(AdjustCameraToFit, Component, FIELDS(Target, Range, TabletRange));
REFLECT_RECORD(AdjustCameraToFitByRatio::RatioToRange, FIELDS(Ratio, Range));
REFLECT(AdjustCameraToFitByRatio, Component, FIELDS(Target, Ranges));
REFLECT(MoveToPlayerCamera, Component);

void CameraShaker::Kick(Vec3 speed, float springConstant, Vec3 turnSpeed, float turnSpringConstant) {
    // Speeds add up over successive kicks, while the latest stiffness replaces the earlier one.
    Shift.Velocity += speed;
    Shift.Constant = springConstant;
    Turn.Velocity += turnSpeed;
    Turn.Constant = turnSpringConstant;
}

void CameraShaker::KickAtRandom(float speed, float springConstant, float turnSpeed, float turnSpringConstant) {
    const Vec3 direction = Chance.OnSphere();
    Kick(direction * speed, springConstant, Chance.OnSphere() * turnSpeed, turnSpringConstant);
}

void CameraShaker::Spring::Advance(float seconds) {
    // A Constant of 100 gives 2 * 0.3 * 10 = 6.
    const float damping = 2 * DampingRatio * std::sqrt(Constant);
    for (; seconds > 0; seconds -= LongestSpringStep) {
        const float step = std::min(seconds, LongestSpringStep);
        Velocity -= (Stretch * Constant + Velocity * damping) * step;
        // Uses the velocity just updated; taking the old one would make the spring less stable.
        Stretch += Velocity * step;
    }
    // Both must be small, since a spring at the end of a swing is slow but still stretched. The
    // exact zeros are what IsAtRest tests for.
    if (Length(Stretch) < Imperceptible && Length(Velocity) < Imperceptible)
        Stretch = Velocity = {};
}

void CameraShaker::OnLateUpdate() {
    if (Shift.IsAtRest() && Turn.IsAtRest())
        return;
    Shift.Advance(Time::Delta());
    Turn.Advance(Time::Delta());
    const Quat rotation = FromEuler(Turn.Stretch);
    const Vec3 pivot = Pivot ? Pivot->LocalPosition() : Vec3();
    // The added offset keeps the pivot still. With a pivot of (0, 0, 10) and a half turn about Y,
    // the turn takes it to -10 and the offset of 20 brings it back to 10.
    Self().SetPose(Shift.Stretch + (pivot - rotation * pivot), rotation);
}

void AdjustCameraToFit::OnFirstFrame() {
    FitCamera(Self(), *Target, BrinkoStatics::IsTablet() ? TabletRange : Range);
}

void AdjustCameraToFitByRatio::OnFirstFrame() {
    if (Ranges.empty())
        return;
    FloatRange range = Ranges.front().Range;
    // There is no early exit, so the last matching entry wins.
    for (const RatioToRange& entry : Ranges)
        if (BrinkoStatics::IsAspectRatio(entry.Ratio->Value))
            range = entry.Range;
    FitCamera(Self(), *Target, range);
}

void MoveToPlayerCamera::OnUpdate() {
    // Covers a share of the remaining distance: 10 units away, a frame of 0.02 seconds moves it
    // 0.2.
    if (const Ref<InGameCamera> camera = InGameCamera::Instance())
        Self().SetPosition(Lerp(Self().Position(), camera->Self().Position(), Time::Delta()));
}

} // namespace skerrow
