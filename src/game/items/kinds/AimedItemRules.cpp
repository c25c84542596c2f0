/*
 * Checks that the assets of aimed and area items hold what their code relies on, and reports what
 * is missing through a ContentCheck. Two ContentRule objects at namespace scope carry the checks
 * as lambdas: the first walks the item catalogue and tests the items by kind, the second loads
 * markers, buttons and countdown circles by their paths. The small helpers above them serve tests
 * that several kinds have in common.
 */
#include "engine/render/SunLight.h"
#include "engine/render/WorldSprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/hud/buttons/UIWorldDragButton.h"
#include "game/items/ItemContentRules.h"
#include "game/items/kinds/BombardmentItems.h"
#include "game/items/kinds/DraggableItems.h"
#include "game/items/kinds/HomingItems.h"
#include "game/items/kinds/Item_BasicProjectile.h"
#include "game/items/kinds/Item_Bomb.h"
#include "game/items/kinds/Item_MachineGun.h"
#include "game/items/kinds/Item_Mutiny.h"
#include "game/items/kinds/Item_Nuke.h"
#include "game/items/kinds/Item_Torpedo.h"
#include "game/items/kinds/Item_Whirlpool.h"
#include "game/items/kinds/ScreenToPositionItems.h"
#include "game/items/kinds/SniperItems.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/Bomb.h"
#include "game/weapons/CrosshairTimer.h"
#include "game/weapons/ProjectileSmartKinds.h"
#include "game/weapons/Projectile_Dumb.h"
#include "game/weapons/Projectile_Particle.h"
#include "game/weapons/Projectile_Single.h"
#include "game/weapons/Projectile_TechMissile.h"
#include "game/weapons/RegisterEntityOnTouch.h"
#include "game/weapons/StatusEffectContact.h"
#include "game/weapons/WorldDraggable.h"
#include "game/weapons/effects/ParticleComponents.h"
#include "game/weapons/effects/UpdateLineRendererOffset.h"

// What the items that are aimed by hand, fired at an area or sent straight ahead need of their assets and templates.
namespace skerrow {
namespace {

bool HasSplash(const ShipItem& item) {
    const auto splash = StatusEffect::GetEffectByType(item.StatusEffects, E_STATUS_EFFECT::SPLASH);
    return splash && splash->Radius > 0;
}

void ExpectSplash(ContentCheck& check, const ShipItem& item) {
    check.Expect(HasSplash(item), item, "it needs a SPLASH entry with a radius, for the reach of its blast");
}

/// The fired item of an aimed one: it must be there, and it must not be in the catalogue, since its user writes to it.
void ExpectOwnShot(ContentCheck& check, const ShipItem& item, const ShipItem* shot, std::string_view field) {
    // Stops at a missing shot, since its ID is read below.
    if (!check.Expect(shot != nullptr, item, fmt::format("it needs its {}", field)))
        return;
    // Compared by identity, not by ID: if the catalogue's item 12 is this very object the check
    // fails, while a separate copy that also has ID 12 passes.
    check.Expect(ShipItem::GetItemById(shot->ID).Get() != shot, item,
                 fmt::format("its {} is written to at every shot, so it must be its own, outside Items/", field));
}

/// The top speed of the swiftest hull a captain can sail.
float FastestShipSpeed() {
    // Stays 0 when no ship has a motor, and then any positive bullet speed passes.
    float fastest = 0;
    for (const Ref<Ship>& ship : Ship::AllShips())
        if (const BoatMotor* motor = ship->Self().Get<BoatMotor>())
            fastest = std::max(fastest, motor->MaxSpeed);
    return fastest;
}

bool HasCountdownLabel(const SceneObject* root) {
    // A resource that failed to load counts as one without a label, so callers can pass the result
    // of a load straight in. Hidden labels count too.
    return root && root->GetInChildren<Label>(Inactive::Include) != nullptr;
}

// The tests are separate ifs rather than a chain, so an item that answers to more than one kind
// has to meet the rules of each. Where a weapon's own parts are tested as well, that happens only
// if ExpectWeapon returned it, so a missing body does not bring a second complaint about its
// children.
const ContentRule aimedItemsHaveTheirBodies("Aimed items", [](ContentCheck& check) {
    for (const Ref<ShipItem>& item : ShipItem::AllItems()) {
        if (As<Item_Sniper>(item))
            ExpectWeapon<Projectile_Single>(check, *item);
        // Strictly faster: with a top speed of 12, a bullet at 12 fails.
        if (const auto* ahead = As<Item_Sniper_Manual>(item))
            check.Expect(ahead->BulletSpeed > FastestShipSpeed(), *item,
                         "what it sends ahead must outrun the swiftest ship, or it would sail under her hull");
        if (As<Item_GhostShip>(item))
            if (const auto* ghost = ExpectWeapon<Projectile_Single>(check, *item))
                check.Expect(ghost->Self().GetInChildren<Projectile_Particle>(Inactive::Include) != nullptr, *item,
                             "its ghost ship burns through the particle weapons that she carries below her");
        if (As<Item_Kamikaze>(item)) {
            ExpectSplash(check, *item);
            if (const auto* boat = ExpectWeapon<Projectile_Single>(check, *item))
                check.Expect(boat->Self().ChildCount() > 0, *item, "its boats blow up where their first child is");
        }
        if (As<Item_Bomb>(item)) {
            ExpectSplash(check, *item);
            ExpectWeapon<Bomb>(check, *item);
        }
        if (As<Item_Nuke>(item)) {
            ExpectSplash(check, *item);
            // More than one child is needed because the second is Child(1), counted from zero.
            if (const auto* body = ExpectWeapon<Projectile_Dumb>(check, *item))
                check.Expect(body->Self().ChildCount() > 1, *item, "its body's second child carries the camera");
        }
        if (As<Item_ParticleToWorldDraggable>(item))
            ExpectSplash(check, *item);
        // Both halves share one message, so a failure may mean either the radius or the duration.
        if (const auto* mutiny = As<Item_Mutiny>(item))
            check.Expect(HasSplash(*item) &&
                             StatusEffect::GetDurationByType(mutiny->StatusEffects, E_STATUS_EFFECT::BERSERK) > 0,
                         *item, "its SPLASH radius is how far the mutiny spreads and its BERSERK duration how long");
        if (As<Item_GiveStatusEffectsWorldDraggable>(item))
            ExpectWeapon<GiveStatusEffectOnTouch>(check, *item);
        if (const auto* artillery = As<Item_Artillery>(item)) {
            ExpectWeapon<Projectile_Particle>(check, *item);
            // One second of margin is added: a countdown of 3 needs a cooldown above 4, and
            // exactly 4 fails.
            check.Expect(item->BaseCooldownTime > static_cast<float>(artillery->TimeToFire) + 1, *item,
                         "its cooldown must outlast the countdown, or its circle would be counting twice");
        }
        if (const auto* barrage = As<Item_MortarBarrage>(item)) {
            check.Expect(barrage->MortarBarrageDelay >= barrage->CircleSpawnDelay, *item,
                         "its shells must not start before its circles are laid");
            ExpectOwnShot(check, *item, barrage->MortarProjectie.Get(), "MortarProjectie");
        }
        if (const auto* storm = As<Item_LightningStorm>(item)) {
            ExpectWeapon<UpdateLineRendererOffset>(check, *item);
            const LightningStrikeConfig& sky = storm->LightningProps;
            // The length of a storm is the sum of its four phases. Fading in for 1 second, waiting
            // 2, striking for 6 and fading out for 1 takes 10, so a cooldown of 10 still fails.
            check.Expect(item->BaseCooldownTime >
                             sky.ColorFadeInTime + sky.TimeBeforeStrikes + storm->Duration + sky.ColorFadeOutTime,
                         *item, "its cooldown must be longer than its storm, or two storms would fight over the sky");
            // The template's path is built from the enumerator's name, so renaming either the
            // asset or the enumerator alone makes this fail.
            const auto* cloud = Resources::Load<SceneObject>("Pools/WEAPON_VFX/" + EnumName(item->OnLaunchVFX));
            check.Expect(cloud && cloud->GetInChildren<StormCloudController>(Inactive::Include), *item,
                         "its OnLaunchVFX must hold a StormCloudController, the cloud that rides on the camera");
        }
        if (const auto* launcher = As<Item_MissileLauncher>(item)) {
            ExpectWeapon<RegisterEntityOnTouch>(check, *item);
            ExpectOwnShot(check, *item, launcher->MissileToFire.Get(), "MissileToFire");
            // A missing missile has been reported by the call before; one that is there is checked
            // as an item in its own right.
            if (launcher->MissileToFire)
                ExpectWeapon<Projectile_TechMissile>(check, *launcher->MissileToFire);
        }
        if (const auto* gun = As<Item_MachineGunToTouchPosition>(item))
            ExpectOwnShot(check, *item, gun->MachineGunToFire.Get(), "MachineGunToFire");
        if (const auto* lob = As<Item_ProjectileToTouchPosition>(item))
            ExpectOwnShot(check, *item, lob->ProjectileToFire.Get(), "ProjectileToFire");
        if (const auto* torpedo = As<Item_TorpedoToTouchPosition>(item))
            ExpectOwnShot(check, *item, torpedo->TorpedoToFire.Get(), "TorpedoToFire");
        if (const auto* chains = As<Item_AnchorChains>(item))
            ExpectOwnShot(check, *item, chains->WhirlpoolItem.Get(), "WhirlpoolItem");
    }
    // Loaded by fixed paths, so they are checked once, whatever the catalogue holds.
    check.ExpectResource<Projectile_Follow>("Pools/WEAPON/AIRCRAFT");
    check.ExpectResource<GiveStatusEffectOnTouch>("Pools/WEAPON/CHUM_WATERS");
});

const ContentRule aimMarkersCanBeUsed("Aim markers", [](ContentCheck& check) {
    for (const char* id : {"WORLD_DRAGGABLE", "WORLD_DRAGGABLE_TIMER"}) {
        const std::string path = std::string("Pools/SPRITES_IN_GAME/") + id;
        const auto* marker = check.ExpectResource<WorldDraggable>(path);
        // The child count is tested before Child(0) is touched. The sprite has to be in the first
        // child's tree: one below a second child does not satisfy the check.
        check.Expect(marker && marker->Self().ChildCount() > 0 &&
                         marker->Self().Child(0).GetInChildren<WorldSprite>(Inactive::Include),
                     path, "a marker shows itself by sprites below it, which its creator scales");
    }
    const auto* button = Resources::Load<SceneObject>("Pools/UI/DRAG_BUTTON");
    check.Expect(button && button->Get<UIWorldDragButton>() && button->Get<Button>(), "Pools/UI/DRAG_BUTTON",
                 "the drag button needs a UIWorldDragButton and a Button, which its tap fires");
    check.Expect(HasCountdownLabel(Resources::Load<SceneObject>("Pools/UI/CROSSHAIR_CIRCLE_TIMER")),
                 "Pools/UI/CROSSHAIR_CIRCLE_TIMER", "the nuke's circle counts down on a label below it");
    const auto* artillery = check.ExpectResource<CrosshairTimer>("Pools/UI/CROSSHAIR_TIMER_ARTILLERY");
    // The component alone is not enough: its TextMeshComp must be linked in the template.
    check.Expect(artillery && artillery->TextMeshComp, "Pools/UI/CROSSHAIR_TIMER_ARTILLERY",
                 "the artillery's circle counts down on its TextMeshComp");
    const auto* dragged = check.ExpectResource<DragCrosshairTimer>("Pools/UI/DRAG_CROSSHAIR_CIRCLE_TIMER");
    check.Expect(dragged && dragged->TextMeshComp, "Pools/UI/DRAG_CROSSHAIR_CIRCLE_TIMER",
                 "a dragged crosshair counts down on its TextMeshComp");
    const auto suns = check.All<SunLight>();
    // One tagged sun is enough, and having no sun at all fails, as any_of over nothing is false.
    // The tag has to match to the letter.
    check.Expect(std::ranges::any_of(suns, [](const Ref<SunLight>& sun) { return sun->Self().Tag == "BrinkoLight"; }),
                 "scenes/", "the storm darkens the sea's sun, which it finds by the tag BrinkoLight");
});

} // namespace
} // namespace skerrow
