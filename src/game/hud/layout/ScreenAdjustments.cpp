/*
 * Moves interface objects to suit the screen. Two components add offsets to the local positions of
 * listed objects once, by device kind on the first frame or by screen shape on creation. The third
 * works in every update: it steps its grid along the forward axis and projects the children again
 * until a pass finds the corner empty.
 */
#include "game/hud/layout/ScreenAdjustments.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/data/Variable.h"
#include "game/core/statics/Device.h"

namespace skerrow {

namespace {

constexpr float PushStep = 10;
constexpr int MostPushes = 500;

void Shift(SceneObject& object, Vec3 offset) {
    object.SetLocalPosition(object.LocalPosition() + offset);
}

} // namespace

REFLECT_RECORD(UIAdjustDeviceAnchor::AnchorData, FIELDS(TransComp, LocalPhoneOffset, LocalTabletOffset));
REFLECT(UIAdjustDeviceAnchor, Component, FIELDS(Anchors));
REFLECT_RECORD(UIAdjustScreenRatio::AnchorData, FIELDS(AspectRatio, TransComp, LocalOffset));
REFLECT(UIAdjustScreenRatio, Component, FIELDS(Anchors));
REFLECT(UIAdjustGridToScreen, Component, FIELDS(CameraComp, AdjustType, Range), OPERATIONS(ShowOffset));

void UIAdjustDeviceAnchor::OnFirstFrame() {
    for (const AnchorData& anchor : Anchors)
        Shift(*anchor.TransComp, BrinkoStatics::IsTablet() ? anchor.LocalTabletOffset : anchor.LocalPhoneOffset);
}

void UIAdjustScreenRatio::OnCreate() {
    for (const AnchorData& anchor : Anchors)
        if (BrinkoStatics::IsAspectRatio(anchor.AspectRatio->Value))
            Shift(*anchor.TransComp, anchor.LocalOffset);
}

void UIAdjustGridToScreen::OnCreate() {
    GridComp = Self().Get<Grid>();
}

void UIAdjustGridToScreen::OnUpdate() {
    if (AdjustType == E_ADJUST_TYPE::VERTICAL || !GridComp)
        return;
    // Depth restarts from 0 in each update, so the pushes of earlier frames do not add up.
    Self().SetLocalPosition(Vec3(Vec2(Self().LocalPosition()), 0));
    // The limit counts passes, not steps: three children in the corner can move the grid 30 units
    // in one pass.
    for (int pass = 0; pass < MostPushes; ++pass)
        if (!PushBack())
            return;
}

bool UIAdjustGridToScreen::PushBack() {
    bool moved = false;
    for (const SceneObject* child : Self().Children()) {
        const Vec3 point = CameraComp->WorldToScreen(child->Position());
        // With a range of 400 by 400, x = 400 is inside and y = 400 is not. A push takes effect at
        // once, so later children are projected from the new place.
        if (point.x <= Range.x && point.y > Range.y) {
            Shift(Self(), Axis::Forward * PushStep);
            moved = true;
        }
    }
    return moved;
}

void UIAdjustGridToScreen::ShowOffset() {
    std::string points;
    for (const SceneObject* child : Self().Children()) {
        const Vec3 point = CameraComp->WorldToScreen(child->Position());
        points += fmt::format("({:.1f}, {:.1f}, {:.1f}) ", point.x, point.y, point.z);
    }
    BrinkoDebug::Log("Result: " + points);
}

} // namespace skerrow
