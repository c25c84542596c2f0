/*
 * Tests that the items which are thrown, orbit, cast beams, charge or summon can find the parts
 * they use in their pool templates. The first rule goes through the items kind by kind, mostly
 * asking ExpectWeapon for a template with the right component, and leaves the longer checks of
 * balls and blades to helpers. Templates with a fixed path are asked for only when an item that
 * uses them exists. The second rule covers the trident and its screen.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/Ribbons.h"
#include "engine/ui/controls/Bars.h"
#include "game/hud/trident/UITridentScreen.h"
#include "game/items/ItemContentRules.h"
#include "game/items/Item_Trident.h"
#include "game/items/kinds/BeamItems.h"
#include "game/items/kinds/ChargedItems.h"
#include "game/items/kinds/OrbitingItems.h"
#include "game/items/kinds/SummonItems.h"
#include "game/items/kinds/ThrownItems.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/Projectile_Single.h"
#include "game/weapons/SmoothMoveToTarget.h"
#include "game/weapons/TrapProjectiles.h"
#include "game/weapons/beams/ChargedBeam.h"
#include "game/weapons/beams/Projectile_Beam.h"
#include "game/weapons/beams/Raycast.h"
#include "game/weapons/melee/BallDamage.h"
#include "game/weapons/melee/MeleeWeapon.h"
#include "game/weapons/melee/WreckingBall.h"
#include "game/world/triggers/ContactComponents.h"

// What the thrown, orbiting, beamed, charged and summoning items need of the bodies that they take from the pools.
namespace skerrow {
namespace {

// The template's path is built from the name of the pool id, so the enum's name and the asset's
// must agree. Without a template there is nothing more to look at, so the check stops after that
// one message.
void CheckBall(ContentCheck& check, const Item_WreckingBall& item, E_POOL_WEAPON id) {
    const auto* ball = Resources::Load<WreckingBall>("Pools/WEAPON/" + EnumName(id));
    if (!check.Expect(ball != nullptr, item, fmt::format("its ball {} has no template with a WreckingBall", id)))
        return;
    const SceneObject& root = ball->Self();
    // The count is tested first, so Child(0) is read only when there are at least two children.
    check.Expect(root.ChildCount() > 1 && root.Child(0).Get<Joint>(), item,
                 "its ball's chain starts at the first child's joint, and its second child rides the water");
    check.Expect(root.Get<LineRibbon>() != nullptr, item, "its ball draws its chain with a line on its root");
    const auto* damage = root.GetInChildren<BallDamage>(Inactive::Include);
    check.Expect(damage && damage->RigidbodyComponent, item, "its ball needs a BallDamage that knows the ball's body");
}

// ExpectWeapon comes first and its null ends the check. The clip is sought by the item's own
// AnimationName, so renaming a clip in the template means looking at the item's data as well.
void CheckSwing(ContentCheck& check, const Item_Melee& item) {
    const auto* blade = ExpectWeapon<MeleeWeapon>(check, item);
    if (!blade)
        return;
    const SceneObject& root = blade->Self();
    check.Expect(root.GetInChildren<CapsuleCollider>(Inactive::Include) != nullptr, item, "its blade needs a capsule");
    const auto* clips = root.GetInChildren<ClipPlayer>(Inactive::Include);
    check.Expect(clips && clips->GetClips().Containing(item.AnimationName), item,
                 fmt::format("its blade has no clip whose name holds '{}'", item.AnimationName));
}

const ContentRule holdItems("Hold items", [](ContentCheck& check) {
    for (const Item_Beam* beam : check.All<Item_Beam>()) {
        ExpectWeapon<Projectile_Beam>(check, *beam);
        // Either source of the leap will do: a BOUNCE entry passes with BounceTargets at 0, and
        // without the entry BounceTargets must be 1 or more.
        const bool listed = StatusEffect::GetEffectByType(beam->StatusEffects, E_STATUS_EFFECT::BOUNCE).has_value();
        check.Expect(listed || beam->BounceEffect.BounceTargets > 0, *beam,
                     "it leaps by a BOUNCE entry, or by a BounceEffect with its targets");
    }
    for (const Item_CrystalBall* ball : check.All<Item_CrystalBall>())
        check.Expect(ball->BargePrefab != nullptr, *ball, "it casts its beam from the barge that it tows");
    for (const Item_Melee* melee : check.All<Item_Melee>())
        CheckSwing(check, *melee);
    for (const Item_RaycastDamage* ray : check.All<Item_RaycastDamage>())
        ExpectWeapon<Raycast>(check, *ray);
    for (const Item_PowerStone* stone : check.All<Item_PowerStone>())
        ExpectWeapon<ChargedBeam>(check, *stone);
    for (const Item_Boomerang* boomerang : check.All<Item_Boomerang>())
        ExpectWeapon<SendCollisionMessage>(check, *boomerang);
    for (const Item_CrocSawTooth* tooth : check.All<Item_CrocSawTooth>())
        ExpectWeapon<SendCollisionMessage>(check, *tooth);
    for (const Item_NinjaStar* star : check.All<Item_NinjaStar>())
        ExpectWeapon<Projectile_Single>(check, *star);
    for (const Item_Sawblade* saws : check.All<Item_Sawblade>())
        ExpectWeapon<Projectile_Saw>(check, *saws);
    for (const Item_SmoothMoveToTarget* cloud : check.All<Item_SmoothMoveToTarget>())
        ExpectWeapon<SmoothMoveToTarget>(check, *cloud);
    // Unlike the other child searches here, this one does not ask for inactive children, so a ring
    // whose skulls are all switched off fails.
    for (const Item_Skull* skulls : check.All<Item_Skull>())
        if (const auto* ring = ExpectWeapon<SceneObject>(check, *skulls))
            check.Expect(ring->GetInChildren<Projectile_Proximity>() != nullptr, *skulls,
                         "its ring needs its skulls, active Projectile_Proximity children");
    // An empty list fails by itself, since the loop below would then pass without testing a thing.
    // Each entry may name a different ball, so each has its template checked.
    for (const Item_WreckingBall* balls : check.All<Item_WreckingBall>()) {
        check.Expect(!balls->SpawnData.empty(), *balls, "it hangs no ball");
        for (const WreckingBallSpawnData& spawn : balls->SpawnData)
            CheckBall(check, *balls, spawn.WeaponToSpawn);
    }
    // The harpoon's template is fixed by path and not by the item's data, so one look serves
    // however many such items there are. Line and sphere may be inactive, and the three needs
    // share one message.
    if (!check.All<Item_HarpoonOld>().empty())
        if (const auto* harpoon = check.ExpectResource<Projectile_Single>("Pools/WEAPON/HARPOON"))
            check.Expect(harpoon->Self().GetInChildren<LineRibbon>(Inactive::Include) &&
                             harpoon->Self().GetInChildren<SphereCollider>(Inactive::Include) &&
                             harpoon->Self().ChildCount() > 0,
                         "Pools/WEAPON/HARPOON", "the harpoon pair's shots need a line, a sphere and a first child");
    for (const Item_SummonFriendly* summon : check.All<Item_SummonFriendly>())
        check.Expect(summon->SummonToSpawn != nullptr, *summon, "it names no creature");
    // The portal and the fill meter further down are shared by all items of their kind, so they
    // too are asked for once, and not at all when no such item exists.
    if (!check.All<Item_SummonFriendly>().empty())
        check.ExpectResource<ParticleEmitter>("Pools/WEAPON_VFX/SUMMON_PORTAL");
    if (!check.All<Item_HoldToCharge>().empty())
        check.ExpectResource<ProgressBar>("Pools/UI/FILL_METER");
});

const ContentRule trident("Trident", [](ContentCheck& check) {
    for (const Item_Trident* item : check.All<Item_Trident>()) {
        check.Expect(item->TridentPrefab && item->ProgressPrefab, *item, "it needs its weapon and its counter");
        check.Expect(!item->CanBeChestReward, *item, "it is given by its story alone, never by a chest");
    }
    // This runs even when no trident item was found. The item must be set before its ID is
    // compared, and the ID must match exactly.
    if (const auto* screen = check.ExpectResource<UITridentScreen>("UI/Screens/TridentScreen"))
        check.Expect(screen->TridentItem && screen->TridentItem->ID == "trident", *screen,
                     "its TridentItem must be the trident");
});

} // namespace
} // namespace skerrow
