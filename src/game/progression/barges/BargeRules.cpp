#include "engine/assets/ContentCheck.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/Ribbons.h"
#include "game/progression/barges/Barge.h"
#include "game/progression/barges/BargeTrigger.h"

// What the tow chain needs of a barge: two bodies that swing on their own joints, a stern for the next one, a hull
// whose capsule the rope's anchors are measured on, and the rope.
namespace skerrow {
namespace {

const ContentRule bargesTow("Barges", [](ContentCheck& check) {
    for (const Barge* barge : check.All<Barge>()) {
        const Joint* rope = barge->ChainJoint.Get();
        const Joint* hull = barge->BargeJoint.Get();
        check.Expect(rope && hull && &rope->Self() != &hull->Self() && rope->Self().Get<Body>() &&
                         hull->Self().Get<Body>(),
                     *barge, "a barge needs two bodies, each with its joint: the rope's and the hull's");
        check.Expect(barge->AttachTransform != nullptr, *barge, "a barge needs a stern for the next one to tie to");
        check.Expect(As<CapsuleCollider>(barge->ColliderComp.Get()) != nullptr, *barge,
                     "a barge's hull collider must be a capsule");
        check.Expect(barge->LineRendComp != nullptr, *barge, "a barge draws its rope with a line");
    }
    for (const BargeTrigger* trigger : check.All<BargeTrigger>())
        check.Expect(trigger->TriggerComp && trigger->TriggerComp->IsTrigger, *trigger,
                     "a pick-up point needs a trigger collider, whose object carries what waits there");
});

} // namespace
} // namespace skerrow
