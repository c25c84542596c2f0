#include "engine/assets/ContentCheck.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/kinds/Guards.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/structures/CaptureZone.h"
#include "game/world/chunks/Placeholders.h"

// What a site needs for its capture.
namespace skerrow {
namespace {

/// Where a lighthouse's spawn moors, in a site's own frame.
constexpr Vec3 ZoneSpot{3, 0, -3};

const ContentRule capturableSites("Capture zones", [](ContentCheck& check) {
    for (const Ref<CaptureZone>& zone : check.All<CaptureZone>()) {
        // The zone's own template is placed on sites, and checked there.
        const SceneObject* site = zone->Self().Parent();
        if (!site)
            continue;
        check.Expect(Distance(zone->Self().LocalPosition(), ZoneSpot) < 0.01f, *zone,
                     "the zone lies at [3, 0, -3] of its site, where a lighthouse's spawn moors");
        Ref<IDamageable> hold = CaptureZone::FindGuardedObject(*site);
        // A site makes its hold when the ship comes near, from a placeholder beside the zone.
        for (const Dummy_Single* placeholder : site->GetAllInChildren<Dummy_Single>(Inactive::Include))
            if (!hold && placeholder->DynamicTemplate)
                if (const auto* made = placeholder->DynamicTemplate->Get<BrinkoAIEntity>();
                    made && ToLowerContains(made->Self().Name, CaptureZone::GuardedName))
                    hold = const_cast<BrinkoAIEntity*>(made);
        if (!check.Expect(hold != nullptr, *zone, "no damageable beside the zone has \"structure\" in its name"))
            continue;
        // An enemy in reach holds the capture, and guns fire at what lies on these layers.
        check.Expect(!IsInLayerMask(DAMAGEABLE_LAYER_MASK, hold->GetTransform()), hold->GetTransform(),
                     "the guarded hold must lie off the enemy layers, or the zone never fills and guns aim at it");
        for (const BrinkoEnemy_Guard* guard : site->GetAllInChildren<BrinkoEnemy_Guard>(Inactive::Include))
            check.Expect(!ToLowerContains(guard->Self().Name, CaptureZone::GuardedName), *guard,
                         "a guard named with \"structure\" could be taken for the hold");
    }
});

} // namespace
} // namespace skerrow
