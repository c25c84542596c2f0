/*
 * Ties two bodies with a spring and draws a line between them while they are tied. Winch stores
 * the pair and has a motor on the target set up the joint; Source and Target then serve as the
 * tied state that OnUpdate reads. Release and OnDisable both go through Untie, which must
 * therefore bear being run twice. The advanced winch adds its own changes after the base Winch and
 * takes them back before the base Release, because Untie empties the references it needs.
 */
#include "game/weapons/WinchController.h"

#include "engine/physics/Joint.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/pools/PoolObject.h"
#include "game/ship/BoatMotor.h"

namespace skerrow {

namespace {

constexpr float TowedDrag = 1;
constexpr float JointMassScale = 20;
constexpr float LineHeight = 0.15f;
// What a tied boat is made of.
constexpr float TiedMass = 5;
constexpr float TiedDrag = 3;
constexpr float TiedAngularDrag = 0;

void SetBoatSteering(Body* body, bool steers) {
    if (!body)
        return;
    if (BoatMotor* motor = body->Self().Get<BoatMotor>())
        motor->ShouldProcessMove = steers;
}

void MakeSluggish(Body& body, RBSettings& kept) {
    // The copy comes before the writes; taken after them, it would hold the heavy values and Reset
    // would have nothing to bring back.
    kept = RBSettings::Of(body);
    body.Mass = TiedMass;
    body.Drag = TiedDrag;
    body.AngularDrag = TiedAngularDrag;
}

} // namespace

REFLECT(WinchMotor, Component, FIELDS(Joint));
REFLECT(WinchController, Component, FIELDS(Motor, LineRendComp));
REFLECT(WinchController_Advanced, WinchController);

void WinchMotor::ReelIn(Body& connectedBody, float damper, float spring, float) {
    if (!Joint)
        Joint = &Self().Add<SpringJoint>();
    Joint->AutoConnectedAnchor = false;
    Joint->ConnectedBody = &connectedBody;
    Joint->Anchor = Vec3(0);
    Joint->ConnectedAnchor = Vec3(0);
    Joint->Spring = spring;
    Joint->Damper = damper;
    // With both anchors and both distances at zero the spring has no slack, so it pulls at any gap
    // between the bodies.
    Joint->MinDistance = 0;
    Joint->MaxDistance = 0;
    Joint->MassScale = JointMassScale;
    Joint->ConnectedMassScale = JointMassScale;
    Joint->BodiesCollide = true;
}

// Untie destroys just the motor; the spring is a component of its own on the towed object and goes
// from here.
void WinchMotor::OnDisable() {
    if (const Ref<SpringJoint> joint = std::exchange(Joint, nullptr))
        Destroy(*joint);
}

void WinchController::OnCreate() {
    LineRendComp = Self().Get<LineRibbon>();
    // OnUpdate writes both points by index without checking the size.
    if (LineRendComp)
        LineRendComp->Points.resize(2);
}

void WinchController::Winch(Body* source, Body* target, bool showLineRenderer, float damper, float spring,
                            float maxForce) {
    if (!source || !target) {
        Destroy(*this);
        return;
    }
    Source = source;
    Target = target;
    target->Velocity = Vec3(0);
    if (LineRendComp)
        LineRendComp->SetEnabled(showLineRenderer);
    if (!Motor)
        Motor = &target->Self().Add<WinchMotor>();
    target->Drag = TowedDrag;
    Motor->ReelIn(*source, damper, spring, maxForce);
}

void WinchController::OnUpdate() {
    if (!IsTied() || !LineRendComp)
        return;
    // Only the height is replaced, so the line stays level however the bodies bob: a source at (4,
    // 1.2, 7) gives the point (4, 0.15, 7).
    LineRendComp->Points[0] = WithY(Source->Self().Position(), LineHeight);
    LineRendComp->Points[1] = WithY(Target->Self().Position(), LineHeight);
}

void WinchController::Untie() {
    if (const Ref<WinchMotor> motor = std::exchange(Motor, nullptr))
        Destroy(*motor);
    for (const Ref<Body>& body : {Source, Target})
        if (body)
            body->Drag = 0;
    Source = nullptr;
    Target = nullptr;
}

void WinchController::Release() {
    Untie();
    Stash(this);
}

void WinchController::OnDisable() {
    Untie();
    if (LineRendComp)
        LineRendComp->SetEnabled(false);
}

// A winch that tied nothing leaves the bodies alone.
void WinchController_Advanced::Winch(Body* source, Body* target, bool showLineRenderer, float damper, float spring,
                                     float maxForce) {
    // The base call sets the target's drag to 1 and MakeSluggish then raises it to 3; in the other
    // order it would end at 1.
    WinchController::Winch(source, target, showLineRenderer, damper, spring, maxForce);
    if (!IsTied())
        return;
    MakeSluggish(*source, SourceRigidbodySettings);
    MakeSluggish(*target, TargetRigidbodySettings);
    TryDisableBoatMotor(source);
    TryDisableBoatMotor(target);
}

void WinchController_Advanced::Release() {
    if (const Ref<Body> source = Source)
        SourceRigidbodySettings.Reset(*source);
    if (const Ref<Body> target = Target)
        TargetRigidbodySettings.Reset(*target);
    TryEnableBoatMotor(Source.Get());
    TryEnableBoatMotor(Target.Get());
    WinchController::Release();
}

void WinchController_Advanced::TryDisableBoatMotor(Body* body) {
    SetBoatSteering(body, false);
}

void WinchController_Advanced::TryEnableBoatMotor(Body* body) {
    SetBoatSteering(body, true);
}

} // namespace skerrow
