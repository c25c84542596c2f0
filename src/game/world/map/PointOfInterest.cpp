/*
 * Marks a position by pairing a pooled label on the HUD with a waypoint. SetTarget gives back the
 * old label, borrows and wires a new one, then gets the waypoint and switches the object on. Stash
 * lets go of both. OnDisable only forgets them, so Stash must come before the object is switched
 * off, or it finds nothing to give back.
 */
#include "game/world/map/PointOfInterest.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/InGameHUD.h"
#include "game/world/map/UIFollowTarget.h"
#include "game/world/map/Waypoint.h"

namespace skerrow {

REFLECT(PointOfInterest, Component, FIELDS(TargetToFollow));

Ref<PointOfInterest> PointOfInterest::SpawnPoint(Vec3 position, bool isMission) {
    BrinkoObjectManager* pools = BrinkoObjectManager::Instance;
    const Ref<PointOfInterest> point =
        pools ? pools->GetWorldSprite<PointOfInterest>(E_WORLD_SPRITE::POINT_OF_INTEREST) : nullptr;
    if (point)
        point->SetTarget(position, isMission);
    return point;
}

Ref<PointOfInterest> PointOfInterest::SpawnPoint(const SceneObject* target, bool isMission) {
    return target ? SpawnPoint(target->Position(), isMission) : nullptr;
}

void PointOfInterest::SetTarget(Vec3 position, bool isMission) {
    // The old label goes back to its pool first, so a point that is given a new target does not
    // hold on to two.
    StashFollowTarget();
    BrinkoObjectManager* pools = BrinkoObjectManager::Instance;
    FollowTargetComp = pools ? pools->GetUI<UIFollowTarget>(E_POOL_UI::FOLLOW_TARGET) : nullptr;
    // Without a HUD the label is neither wired nor switched on here, but the waypoint below is
    // still asked for.
    if (FollowTargetComp && InGameHUD::Instance) {
        SceneObject& label = FollowTargetComp->Self();
        if (InGameHUD::Instance->LabelContainer)
            label.SetParent(InGameHUD::Instance->LabelContainer, Keep::LocalPose);
        ResetTransform(label, true);
        FollowTargetComp->UICamera = InGameHUD::Instance->UICam;
        const Ref<InGameCamera> follow = InGameCamera::Instance();
        FollowTargetComp->GameCamera = follow ? follow->Self().Get<Camera>() : nullptr;
        FollowTargetComp->Target = TargetToFollow;
        // The label is given an object to follow, not a position, so that object is moved to the
        // place.
        if (TargetToFollow)
            TargetToFollow->SetPosition(position);
        label.SetActive(true);
    }
    Point = Waypoint::GetWaypoint(position, isMission);
    Self().SetActive(true);
}

// A null target changes nothing: the label and the waypoint of the last target stay.
void PointOfInterest::SetTarget(const SceneObject* target, bool isMission) {
    if (target)
        SetTarget(target->Position(), isMission);
}

void PointOfInterest::Stash() {
    StashFollowTarget();
    StashWaypoint();
}

void PointOfInterest::StashFollowTarget() {
    if (FollowTargetComp)
        StashOrDestroy(FollowTargetComp);
    FollowTargetComp = nullptr;
}

void PointOfInterest::StashWaypoint() {
    // Unlike the label, the waypoint is not handed to StashOrDestroy here but ended through its
    // own call.
    if (Point)
        Point->OnDestinationReached();
    Point = nullptr;
}

void PointOfInterest::OnDisable() {
    FollowTargetComp = nullptr;
    Point = nullptr;
}

} // namespace skerrow
