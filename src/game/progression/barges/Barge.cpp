/*
 * Keeps the barges towed by the player's ship in one shared list, ordered from the ship backwards:
 * the front ties to the ship and a later one to the hull of the barge ahead. Adding, removing and
 * the ship's spawning drop dead entries first and then work on the joints. A barge has two jointed
 * parts, the rope's and the hull's, and most placing follows the hull because it swings by itself.
 * The barge also redraws its rope late in the frame, and its hull collider can be cut loose to
 * sink without it.
 */
#include "game/progression/barges/Barge.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

namespace skerrow {

namespace {

// Forward distance, in the joint's own space, from its origin to the rope's near end.
constexpr float RopeAnchorAhead = 0.25f;
constexpr float RopeHeight = 0.15f;
/// Where the hull's rope point is looked for, ahead of the hull.
constexpr float AttachSearchAhead = 5;
constexpr float HullAnchorShare = 0.6f;
constexpr float SinkDelay = 0.5f;
constexpr float SinkTime = 8;
constexpr float SunkDepth = -2;

// The order is the towing order: new barges tie behind the back, and only the front reacts to a
// new ship.
Barge::Chain chain = Resettable(chain);

/// Of the ship's damage capsule, or nothing.
float HullLength(const Ship& ship) {
    const Ref<CapsuleCollider> hull = ship.GetDamageCollider();
    return hull ? hull->Height : 0;
}

Vec3 ShipAttachPoint(const Ship& ship) {
    return BrinkoStatics::GetAttachPositionOnCollider(ship.GetDamageCollider().Get());
}

/// Also those on their way out this frame, so that nothing ties behind a barge about to vanish.
void DropDestroyed() {
    // Either the component or its whole object may be the part that is going, so both are asked.
    std::erase_if(chain,
                  [](const Ref<Barge>& barge) { return !barge || barge->IsDoomed() || barge->Self().IsDoomed(); });
}

// The hull's body sits on the object of BargeJoint, not on the barge's root. Null when there is no
// such joint.
Body* HullBody(const Barge& barge) {
    return barge.BargeJoint ? barge.BargeJoint->Self().Get<Body>() : nullptr;
}

} // namespace

REFLECT(Barge, Component,
        FIELDS(ChainJoint, BargeJoint, AttachTransform, ColliderComp, CustomSpawnTransform, LineRendComp,
               BargeAttachPoint),
        OPERATIONS(AdjustBargeAnchor, SetBargeMass, UnparentCollider, Sink));
REFLECT(Barge_Damageable, Barge, FIELDS(DamageCollider, RigidbodyComp));

Barge::Chain& Barge::Barges() {
    return chain;
}

// With shouldSpawn false, toAdd is itself a barge in the world and joins the list as it is,
// neither moved nor tied. Otherwise it is only the pattern for a copy, which ties to the ship when
// the chain is empty and to the last barge when it is not.
Ref<Barge> Barge::AddBarge(const Barge& toAdd, bool shouldSpawn) {
    DropDestroyed();
    if (!shouldSpawn) {
        chain.push_back(const_cast<Barge*>(&toAdd));
    } else if (chain.empty()) {
        chain.push_back(&SpawnNewBarge(toAdd));
    } else {
        chain.push_back(&AddBargeToEnd(toAdd, *chain.back()));
    }
    return chain.back();
}

Barge& Barge::SpawnNewBarge(const Barge& original) {
    const Ship* ship = GameManager::GetPlayer();
    const Quat rotation = ship ? ship->Self().Rotation() : Quat();
    // Half a hull length behind the ship's target point: a capsule of height 12 puts the barge 6
    // behind it. Without a ship the copy starts at the origin.
    const Vec3 place =
        ship ? ship->GetDamageTargetPosition() - ship->Self().Forward() * HullLength(*ship) * 0.5f : Vec3(0);
    SceneObject& copy = SpawnCopy(original.Self(), Flat(place), rotation);
    Barge& barge = copy.Require<Barge>();
    if (ship && ship->RigidbodyComponent() && barge.ChainJoint) {
        // The partner is set before the copy goes active, so the joint does not start out without
        // one. The anchors are written by hand afterwards, with automatic placing switched off.
        barge.ChainJoint->ConnectedBody = ship->RigidbodyComponent();
        copy.SetActive(true);
        barge.ChainJoint->AutoConnectedAnchor = false;
        barge.ChainJoint->Anchor = Axis::Forward * RopeAnchorAhead;
        barge.ChainJoint->ConnectedAnchor = ShipAttachPoint(*ship);
    } else {
        copy.SetActive(true);
    }
    barge.ResetTargetRotations();
    return barge;
}

Barge& Barge::AddBargeToEnd(const Barge& original, const Barge& last) {
    // The stern point of the last barge if it has one, else its root.
    const Vec3 place = last.AttachTransform ? last.AttachTransform->Position() : last.Self().Position();
    const Body* lastHull = HullBody(last);
    // The hull may point elsewhere than the root, so its heading is preferred for lining up the
    // copy.
    const Quat rotation = lastHull ? lastHull->Self().Rotation() : last.Self().Rotation();
    SceneObject& copy = SpawnCopy(original.Self(), Flat(place), rotation);
    Barge& barge = copy.Require<Barge>();
    if (barge.ChainJoint && lastHull)
        barge.ChainJoint->ConnectedBody = const_cast<Body*>(lastHull);
    copy.SetActive(true);
    if (barge.ChainJoint)
        barge.ChainJoint->AutoConnectedAnchor = false;
    barge.ResetTargetRotations();
    return barge;
}

// A null barge or one outside the chain is ignored. After a removal the whole chain is tied anew,
// whichever link was taken out, so the gap closes at the head, in the middle or at the tail alike.
void Barge::RemoveBarge(Barge* barge) {
    DropDestroyed();
    const auto found = std::ranges::find(chain, Ref<Barge>(barge));
    if (!barge || found == chain.end())
        return;
    // The object can linger for the rest of the frame, so its colliders stop touching things at
    // once, those of inactive children too.
    for (Collider* collider : barge->Self().GetAllInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(false);
    // Taken out before Destroy, because OnDestroy erases from the same list and could invalidate
    // this iterator.
    chain.erase(found);
    Destroy(barge->Self());
    if (chain.empty())
        return;

    if (const Ship* ship = GameManager::GetPlayer(); ship && ship->RigidbodyComponent()) {
        Barge& head = *chain.front();
        head.TieTo(*ship->RigidbodyComponent(), ShipAttachPoint(*ship));
        if (head.ChainJoint)
            head.ChainJoint->Self().SetRotation(ship->Self().Rotation());
        head.ResetTargetRotations();
    }
    // From the tail up to the second link, since the head was tied to the ship above. With three
    // barges left, the third ties to the second and then the second to the first; with one left
    // the loop does not run.
    for (auto link = std::prev(chain.end()); link != chain.begin(); --link) {
        Barge& behind = **link;
        Body* ahead = HullBody(**std::prev(link));
        // A link that lacks a joint, or a hull ahead to tie to, is passed over and the rest are
        // still tied.
        if (!ahead || !behind.ChainJoint)
            continue;
        behind.ChainJoint->ConnectedBody = ahead;
        behind.ChainJoint->AutoConnectedAnchor = false;
        behind.ChainJoint->Anchor = Axis::Forward * RopeAnchorAhead;
        behind.ChainJoint->Self().SetRotation(ahead->Self().Rotation());
        behind.ResetTargetRotations();
    }
}

// Takes the anchor in the space of the given body. Without a rope joint nothing happens.
void Barge::TieTo(Body& body, Vec3 connectedAnchor) {
    if (!ChainJoint)
        return;
    ChainJoint->AutoConnectedAnchor = false;
    ChainJoint->ConnectedBody = &body;
    ChainJoint->Anchor = Axis::Forward * RopeAnchorAhead;
    ChainJoint->ConnectedAnchor = connectedAnchor;
}

void Barge::ResetTargetRotations() const {
    for (SixAxisJoint* joint : {ChainJoint.Get(), BargeJoint.Get()})
        if (joint)
            joint->TargetRotation = Quat();
}

// Meshes go under the custom parent if one is set, else under the hull so that they swing with it,
// else under the root.
SceneObject& Barge::GetSpawnMeshParent() const {
    if (CustomSpawnTransform)
        return *CustomSpawnTransform;
    return BargeJoint ? BargeJoint->Self() : Self();
}

SceneObject& Barge::SpawnMesh(const SceneObject& mesh) {
    return AddChild(GetSpawnMeshParent(), mesh);
}

void Barge::AdjustBargeAnchor() {
    const auto* capsule = As<CapsuleCollider>(ColliderComp.Get());
    if (!capsule || !BargeJoint)
        return;
    BargeJoint->AutoConnectedAnchor = false;
    // A capsule of height 10 puts the anchor 6 ahead of the joint's origin, a little past half the
    // hull's length.
    BargeJoint->Anchor = Axis::Forward * (capsule->Height * HullAnchorShare);
    ResetTargetRotations();
}

void Barge::SetBargeMass(float mass) {
    if (Body* hull = HullBody(*this))
        hull->Mass = mass;
}

// Copies the size and the local position, so both capsules should sit alike under their parents.
// AdjustBargeAnchor measures the height set here and has to run afterwards if the anchor is to
// follow it.
void Barge::AdjustCollider(const CapsuleCollider& other) {
    auto* capsule = As<CapsuleCollider>(ColliderComp.Get());
    if (!capsule)
        return;
    capsule->Radius = other.Radius;
    capsule->Height = other.Height;
    capsule->Self().SetLocalPosition(other.Self().LocalPosition());
}

void Barge::UnparentCollider() {
    // The world pose is kept, so the hull stays where it floats when it leaves the barge.
    if (ColliderComp)
        ColliderComp->Self().SetParent(nullptr, Keep::WorldPose);
}

// The hull is detached first and the routine runs on the game manager, so the sinking does not
// depend on the barge's object.
void Barge::Sink() {
    UnparentCollider();
    if (ColliderComp && GameManager::Instance())
        GameManager::Instance()->StartRoutine(SinkHull(&ColliderComp->Self()));
}

Routine Barge::SinkHull(Ref<SceneObject> hull) {
    co_await Seconds(SinkDelay);
    // The hull may be destroyed during any wait, so the reference is tested again after each one.
    if (!hull)
        co_return;
    const Vec3 start = hull->Position();
    const Vec3 end = WithY(start, SunkDepth);
    for (float t = 0; t < SinkTime;) {
        if (GameManager::GameIsPaused())
            co_await NextFrame();
        if (!hull)
            co_return;
        // The hull goes straight down at an even pace: from height 0 it is at -1 after 4 of the 8
        // seconds.
        hull->SetPosition(Lerp(start, end, Clamp01(t / SinkTime)));
        t += Time::Delta();
        co_await EndOfFrame();
    }
    if (hull)
        Destroy(*hull);
}

// Waking, following and the ship's comings and goings.

void Barge::OnCreate() {
    // The rope is a line of two points, its ends, which OnLateUpdate only overwrites and never
    // adds.
    if (LineRendComp)
        LineRendComp->Points.assign(2, Vec3(0));
    GameManager::OnPlayerSpawned.Add(this, &Barge::OnPlayerSpawned);
    GameManager::OnPlayerKilled.Add(this, &Barge::OnPlayerKilled);
    GameManager::OnPlayerTeleported.Add(this, &Barge::OnPlayerTeleported);
    if (!BargeAttachPoint)
        PlaceAttachPoint();
}

void Barge::PlaceAttachPoint() {
    SceneObject& hull = BargeJoint ? BargeJoint->Self() : Self();
    SceneObject& point = SceneObject::Create("BargeAttachPoint", &hull);
    ResetTransform(point, true);
    BargeAttachPoint = &point;
    // The point of the hull's collider nearest to a spot well ahead of it is taken as the bow.
    // Without a collider the new point stays where the reset put it.
    if (const Collider* collider = hull.GetInChildren<Collider>(Inactive::Include))
        point.SetPosition(
            WithY(collider->ClosestPoint(hull.Position() + hull.Forward() * AttachSearchAhead), RopeHeight));
}

void Barge::OnLateUpdate() {
    if (!LineRendComp || !ChainJoint || LineRendComp->Points.size() < 2)
        return;
    // Both ends are set to the same height, so the rope lies level whatever the bodies do.
    LineRendComp->Points[0] = WithY(ChainJoint->WorldAnchor(), RopeHeight);
    if (BargeAttachPoint)
        LineRendComp->Points[1] = WithY(BargeAttachPoint->Position(), RopeHeight);
}

// A barge that goes with its scene, or by any other way, leaves no empty link for the next one to tie behind.
void Barge::OnDestroy() {
    std::erase(chain, Ref<Barge>(this));
}

// Each barge hears this, but only the front one ties itself to the new ship; the others hang on
// the barge ahead.
void Barge::OnPlayerSpawned() {
    DropDestroyed();
    const Ship* ship = GameManager::GetPlayer();
    if (chain.empty() || chain.front() != this || !ship || !ship->RigidbodyComponent())
        return;
    TieTo(*ship->RigidbodyComponent(), ShipAttachPoint(*ship));
    ResetTargetRotations();
}

// Forgets the links without destroying the barges. The first barge to hear it empties the list for
// all.
void Barge::OnPlayerKilled() {
    chain.clear();
}

void Barge::OnPlayerTeleported(Vec2 offset) {
    // The offset's y runs along the world's z, and both parts count double: an offset of (10, 5)
    // moves the barge by (20, 0, 10).
    Self().Move(Vec3(offset.x * 2, 0, offset.y * 2));
}

Vec3 Barge_Damageable::GetDamageTargetPosition() const {
    return DamageCollider ? DamageCollider->Self().Position() : Self().Position();
}

Ref<Barge> BrinkoObjectExtensions::GetBarge(const SceneObject& object) {
    return object.GetInParents<Barge>(Inactive::Include);
}

} // namespace skerrow
