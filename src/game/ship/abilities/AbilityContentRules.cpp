/*
 * Checks the content that ship abilities, ship kinds and ship tables rely on, and reports through
 * ContentCheck whatever is absent or does not fit. The helpers at the top hold the shared tests
 * for clips, clip events, map sprites and layers. The Check functions walk the objects of each
 * type and apply these helpers or plain conditions, and the ContentRule constants at the end give
 * each function its title. A failed expectation rarely ends a function, so one pass can report
 * several problems; an early exit stands where a later test would need what was just found
 * missing.
 */
#include "engine/animation/ClipMachine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Text.h"
#include "engine/render/Ribbons.h"
#include "engine/ui/images/Atlas.h"
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/SmallBehaviours.h"
#include "game/core/data/Variable.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/items/kinds/Item_BasicProjectile.h"
#include "game/items/kinds/Item_Harpoon.h"
#include "game/screens/ships/ShipCards.h"
#include "game/ship/ShipLookupTable.h"
#include "game/ship/StatusEffect.h"
#include "game/ship/abilities/ActiveShipAbility_Animation.h"
#include "game/ship/abilities/ActiveShipAbility_Harpoon.h"
#include "game/ship/abilities/CloseRangeAbilities.h"
#include "game/ship/abilities/FiringAbilities.h"
#include "game/ship/abilities/RadarAbilities.h"
#include "game/ship/abilities/ShipAnimControllers.h"
#include "game/ship/abilities/SummonAbilities.h"
#include "game/ship/kinds/ShipKinds.h"
#include "game/ship/kinds/Ship_Capture.h"
#include "game/ship/kinds/Ship_Menace.h"
#include "game/weapons/Projectile_Particle.h"
#include "game/weapons/Projectile_Torpedo.h"
#include "game/weapons/TrapProjectiles.h"

namespace skerrow {
namespace {

/// Weapons reach about this far; an aim point much beyond it is off the screen.
constexpr float FurthestAim = 5.5f;

// Begins at the parent, so an object does not count as below itself, and a root object is below
// nothing.
bool IsBelow(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        if (above == &ancestor)
            return true;
    return false;
}

// Searches under the first child alone, switched-off objects included. Null when there is no child
// or no player in it; ExpectOwnClips accepts that null and reports the clips as missing.
const ClipPlayer* ShipClips(const Component& ability) {
    const SceneObject& root = ability.Self();
    return root.ChildCount() > 0 ? root.Child(0).GetInChildren<ClipPlayer>(Inactive::Include) : nullptr;
}

/// Clips are found by a part of their name, the first that matches: each key must find the clip of its own name.
void ExpectOwnClips(ContentCheck& check, const Object& culprit, const ClipPlayer* player,
                    std::initializer_list<std::string_view> keys) {
    // Without a player each key fails by itself, so the report still names every clip that is
    // needed.
    for (std::string_view key : keys) {
        const AnimationClip* clip = player ? player->GetClips().Containing(key) : nullptr;
        // The name is compared only once a clip was found, since that test reads the clip. With
        // the clips 'Move_Fast' and 'Move' in this order, the key 'Move' finds 'Move_Fast' and the
        // second test fails, although a fitting clip exists. Case is ignored in the comparison.
        if (check.Expect(clip != nullptr, culprit, fmt::format("needs a clip '{}'", key)))
            check.Expect(ToLower(clip->Name) == ToLower(key), culprit,
                         fmt::format("the key '{}' finds the clip '{}' first", key, clip->Name));
    }
}

/// The first clip that calls the operation, with the time of that call.
std::pair<const AnimationClip*, float> FindEvent(const ClipPlayer* player, std::string_view operation) {
    // The order of the clips and of their events decides: if two clips call the operation, the
    // later one is not seen.
    if (player)
        for (const AnimationClip& clip : player->GetClips().All())
            for (const ClipEvent& event : clip.Events)
                if (event.Operation == operation)
                    return {&clip, event.Phase};
    // The null clip is what says that nothing was found; callers must test it first, as a phase of
    // 0 can also belong to a real event.
    return {nullptr, 0};
}

/// Each event of the list, in one clip, after the one before it.
void ExpectEventsInOrder(ContentCheck& check, const Component& controller,
                         std::initializer_list<std::string_view> operations) {
    // The player is taken from the controller's own object, not searched for below the ship as in
    // ShipClips.
    const ClipPlayer* player = controller.Self().Get<ClipPlayer>();
    const AnimationClip* first = nullptr;
    // Lies below 0, so a first event at phase 0 passes the strict comparison.
    float last = -1;
    for (std::string_view operation : operations) {
        const auto [clip, phase] = FindEvent(player, operation);
        // Ends the whole list at the first missing event, because there is no phase left to
        // measure the next ones against.
        if (!check.Expect(clip != nullptr, controller, fmt::format("no clip beside it calls {}", operation)))
            return;
        if (!first)
            first = clip;
        // The phases 0.2, 0.5, 0.8 pass; 0.2, 0.5, 0.5 fail at the third, as equal phases leave
        // the order open. The first event's clip is the measure for all later ones.
        check.Expect(clip == first && phase > last, controller,
                     fmt::format("{} must come in the same clip as, and after, the event before it", operation));
        // Moves on even after a failure, so each event is compared with its direct predecessor and
        // one misplaced event does not condemn all that follow.
        last = phase;
    }
}

// The reference is tested before its Value is read, so an unset variable is reported and not
// dereferenced.
void ExpectMapSprite(ContentCheck& check, const Object& culprit, const Ref<StringVariable>& sprite) {
    check.Expect(sprite && SpriteAtlas("map").Has(sprite->Value), culprit, "needs a sprite of sprites/map");
}

// Both layers are required; a mask with further layers passes as well.
void ExpectLayers(ContentCheck& check, const Object& culprit, LayerMask layers) {
    check.Expect(layers.Has(LAYER_ENEMY) && layers.Has(LAYER_ENTITY_CAMP), culprit,
                 "its layers must include the enemies and the camp zones");
}

void CheckShipKinds(ContentCheck& check) {
    // The trap is a resource found by its path, not a field of the ship, so it is asked for once
    // and not for each ship.
    if (!check.All<Ship_Menace>().empty())
        check.ExpectResource<Projectile_Proximity>("Pools/WEAPON/STEEL_TRAP");
    for (const auto& ship : check.All<Ship_Capture>()) {
        // The order of the conditions matters: the net and the first child must exist before
        // IsBelow is given references to them.
        const bool hasNet = ship->Projectile_Net && ship->Self().ChildCount() > 0 &&
                            IsBelow(ship->Projectile_Net->Self(), ship->Self().Child(0));
        // The cast tests the object's real type, so another kind of projectile fails even when it
        // sits in the right place.
        check.Expect(hasNet && dynamic_cast<const Projectile_CaptureNet*>(ship->Projectile_Net.Get()), *ship,
                     "needs a Projectile_CaptureNet under its model, which no stash timer ends");
        check.Expect(ship->Capture_Net, *ship, "needs a Capture_Net to show around a caught ship");
        // The duration is held in two fields that must be changed together: a SnareDuration of 3
        // beside an effect Duration of 2 fails.
        check.Expect(ship->NetStatusEffect.Effect == E_STATUS_EFFECT::STOP &&
                         ship->NetStatusEffect.Duration == ship->SnareDuration,
                     *ship, "its net must STOP for its SnareDuration, or motor boats sail on");
    }
}

void CheckFiringAbilities(ContentCheck& check) {
    for (const auto& volleys : check.All<ActiveShipAbility_Projectile>()) {
        check.Expect(volleys->Weapon && !volleys->Turrets.empty(), *volleys, "needs a weapon and turrets");
        check.Expect(volleys->AudioSourceComponent, *volleys, "needs an AudioSource for its volleys");
        ExpectOwnClips(check, *volleys, ShipClips(*volleys), {"start", "end", "move"});
        // The farthest aim point is taken as Range times the number of volleys. A Range of 1.5
        // gives 4.5 with three volleys and passes; with four it gives 6, beyond FurthestAim, and
        // fails. IniitalRange is held against the same limit by itself, not added to the product.
        for (const ActiveShipAbility_Projectile::TurretData& turret : volleys->Turrets)
            check.Expect(turret.MuzzleTransform && turret.IniitalRange <= FurthestAim &&
                             turret.Range * static_cast<float>(volleys->NumTimesToFire) <= FurthestAim,
                         *volleys, "each turret needs a muzzle, and aim points within about 5");
    }
    for (const auto& guns : check.All<ActiveShipAbility_MachineGun>()) {
        check.Expect(guns->MachineGunWeapon && !guns->TurretMuzzles.empty(), *guns, "needs its gun and muzzles");
        ExpectOwnClips(check, *guns, ShipClips(*guns), {"Guns", "Move"});
    }
    for (const auto& sequence : check.All<ActiveShipAbility_SequentialFire>())
        check.Expect(sequence->Weapon && !sequence->Muzzles.empty(), *sequence, "needs a weapon and muzzles");
    for (const auto& spray : check.All<ActiveShipAbility_ShootParticle>()) {
        check.Expect(spray->Weapon && !spray->WeaponTransforms.empty(), *spray, "needs a weapon and its points");
        ExpectOwnClips(check, *spray, ShipClips(*spray), {"ability"});
    }
    for (const auto& sniper : check.All<ActiveShipAbility_Sniper>()) {
        check.Expect(sniper->Weapon && !sniper->WeaponTransforms.empty(), *sniper, "needs a weapon and its points");
        ExpectOwnClips(check, *sniper, ShipClips(*sniper), {"ability", "move"});
    }
    // One lookup serves all torpedo ships, and content without such an ability need not have the
    // resource.
    if (!check.All<ActiveShipAbility_Torpedo>().empty())
        check.ExpectResource<InterceptorTorpedo>("Pools/WEAPON/TORPEDO_ABILITY");
    for (const auto& torpedo : check.All<ActiveShipAbility_Torpedo>()) {
        // Null both when the launcher is unset and when no controller sits beside it; the next
        // test reports the two cases with one message.
        const InterceptorAnimController* tubes =
            torpedo->TorpedoAnimation ? torpedo->TorpedoAnimation->Self().Get<InterceptorAnimController>() : nullptr;
        // The controller must point back at this very ability, so one still tied to another ship's
        // ability fails. Going on to the next ship here also means that the launcher is known to
        // exist in the tests below.
        if (!check.Expect(tubes && !tubes->TorpedoTransforms.empty() && tubes->AbilityComponent == torpedo, *torpedo,
                          "needs an InterceptorAnimController beside its launcher, with its tubes"))
            continue;
        // These clips belong to the launcher's own player, not to the one that ShipClips finds in
        // the model.
        ExpectOwnClips(check, *torpedo, torpedo->TorpedoAnimation.Get(),
                       {ActiveShipAbility_Torpedo::LaunchClip, ActiveShipAbility_Torpedo::ReloadClip});
        // FindEvent stops at the first clip with the call. If a clip listed before the launch clip
        // makes the same call, that clip is returned and the name test fails.
        const auto [clip, phase] = FindEvent(torpedo->TorpedoAnimation.Get(), "AnimEvent_TorpedoLaunched");
        check.Expect(clip && clip->Name == ActiveShipAbility_Torpedo::LaunchClip, *torpedo,
                     "its launch clip must call AnimEvent_TorpedoLaunched");
    }
}

void CheckSummonAbilities(ContentCheck& check) {
    // The search for the projectile includes inactive objects, so a swarm that is stored switched
    // off still counts.
    for (const auto& bats : check.All<ActiveShipAbility_Bats>())
        check.Expect(bats->BatSpawnTransform && bats->BatParticleToSpawn &&
                         bats->BatParticleToSpawn->GetInChildren<Projectile_Particle>(Inactive::Include),
                     *bats, "needs its place and a swarm that carries a Projectile_Particle");
    for (const auto& turret : check.All<ActiveShipAbility_BuildTurret>()) {
        // A partial match is enough here: a clip named 'turret_birth' passes, whereas
        // ExpectOwnClips would reject it.
        check.Expect(turret->TurretSpawnAnimation && turret->TurretSpawnAnimation->GetClips().Containing("birth"),
                     *turret, "needs its building place, with a 'birth' clip");
        // Asking for the entity as a BrinkoFriend covers two mistakes at once, an entry that finds
        // nothing and one of another type.
        check.Expect(BrinkoEntitySpawner::GetEntity<BrinkoFriend>(turret->EntityToSpawn), *turret,
                     "its EntityToSpawn must be a friendly unit of the spawner");
        ExpectOwnClips(check, *turret, ShipClips(*turret), {"ability", "move"});
    }
    for (const auto& zombie : check.All<ActiveShipAbility_CreateZombie>()) {
        check.Expect(zombie->ProjectileToFire && zombie->CrosshairPrefab && zombie->ZombieMatieral, *zombie,
                     "needs its shot, its crosshair and the zombie material");
        // Stays null without an AnimatorToSpawn or without a state machine inside it, and is
        // tested before its clips are read.
        const ClipMachine* marker =
            zombie->AnimatorToSpawn ? zombie->AnimatorToSpawn->GetInChildren<ClipMachine>(Inactive::Include) : nullptr;
        check.Expect(marker && marker->GetClips().Containing("Idle") && marker->GetClips().Containing("Activate"),
                     *zombie, "its AnimatorToSpawn needs a state machine with the states Idle and Activate");
    }
}

void CheckRadarAbilities(ContentCheck& check) {
    for (const auto& radar : check.All<ActiveShipAbility_Radar>()) {
        ExpectMapSprite(check, *radar, radar->minimapSpriteName);
        check.Expect(radar->minimapSpriteSize, *radar, "needs an icon size");
        ExpectLayers(check, *radar, radar->detectionLayers);
    }
    for (const auto& dive : check.All<ActiveShipAbility_Submarine>()) {
        check.Expect(dive->SurfaceWake && dive->SubmergeWake && dive->RadarPulseVFX, *dive,
                     "needs its two wakes and its pulse");
        check.Expect(dive->MinimapSpriteSize && dive->BigMapSpriteSize, *dive, "needs its two icon sizes");
        ExpectMapSprite(check, *dive, dive->MapSpriteName);
        ExpectLayers(check, *dive, dive->RadarDetectionLayers);
        // The keys come from the ability's own fields, so a clip and the field that names it must
        // be renamed together.
        ExpectOwnClips(check, *dive, ShipClips(*dive),
                       {dive->StartAbilityAnimName, dive->EndAbilityAnimName, dive->MoveAnimName});
    }
}

void CheckCloseRangeAbilities(ContentCheck& check) {
    for (const auto& net : check.All<ActiveShipAbility_Net>())
        check.Expect(net->ProjectileNet && net->NetFireTransform, *net, "needs its net and where it is thrown from");
    for (const auto& harpoon : check.All<ActiveShipAbility_Harpoon>()) {
        check.Expect(harpoon->HarpoonWeapon && harpoon->LeftHarpoonTransform && harpoon->RightHarpoonTransform,
                     *harpoon, "needs its harpoon gun and both launchers");
        // The rope is looked up by type and not through a field, so its name and its depth below
        // the ship do not matter.
        check.Expect(harpoon->Self().GetInChildren<LineRibbon>(Inactive::Include), *harpoon, "needs a rope");
    }
    for (const auto& smoke : check.All<ActiveShipAbility_SmokeBomb>()) {
        check.Expect(smoke->SmokeParticle && smoke->WakeVFX, *smoke, "needs its smoke and the wake");
        // With PlayAnimations off the three names may stay without clips, so they are not tested.
        if (smoke->PlayAnimations)
            ExpectOwnClips(check, *smoke, ShipClips(*smoke),
                           {smoke->DashStartAnimName, smoke->DashStopAnimName, smoke->DashEndAnimName});
    }
    for (const auto& spin : check.All<ActiveShipAbility_Whirlwind>()) {
        // The result is tested before its Knockback is read, as the list may hold no DOT entry. An
        // entry with a Knockback of 0 fails too.
        const auto dot = StatusEffect::GetEffectByType(spin->StatusEffects, E_STATUS_EFFECT::DOT);
        check.Expect(dot && dot->Knockback > 0, *spin, "needs a DOT entry whose Knockback is the push");
        check.Expect(!spin->HitTransforms.empty(), *spin, "needs its damage points");
        // Names that contain one another are the risk with four keys on one model: the key 'Spin'
        // finds 'SpinStart' if that clip is listed earlier.
        ExpectOwnClips(
            check, *spin, ShipClips(*spin),
            {spin->StartAbilityAnimName, spin->AbilityAnimName, spin->EndAbilityAnimName, spin->MoveAnimName});
    }
}

void CheckAnimationAbilities(ContentCheck& check) {
    for (const auto& animation : check.All<ActiveShipAbility_Animation>()) {
        // Controller() looks the controller up when asked, so this works on an ability whose first
        // frame never ran.
        check.Expect(animation->Controller(), *animation, "needs a ship animation controller under its first child");
        ExpectOwnClips(check, *animation, ShipClips(*animation), {animation->AbilityAnimName, animation->MoveAninName});
    }
    for (const auto& dreadwing : check.All<DreadwingAnimController>()) {
        check.Expect(dreadwing->Owner && dreadwing->ParticleSystemComponent, *dreadwing, "needs its Owner and breath");
        const SceneObject* spike = dreadwing->IceSpikePrefab.Get();
        // Either component will do. The spike is tested first, since both lookups go through it.
        check.Expect(spike && (spike->Get<DestroyAfterDelay>() || spike->Get<StashAfterDelay>()), *dreadwing,
                     "its IceSpikePrefab must end itself, or spikes pile up");
        ExpectEventsInOrder(check, *dreadwing, {"StartDamage", "DoDamage", "StopDamage"});
    }
    for (const auto& hawk : check.All<SilverHawkAnimController>())
        ExpectEventsInOrder(check, *hawk, {"ShowTrails", "DoDamage", "HideTrails"});
    for (const auto& stalleon : check.All<StalleonAnimController>())
        ExpectEventsInOrder(check, *stalleon, {"StartHitDetection", "StopHitDetection"});
    for (const auto& shockwave : check.All<ShockwaveAnimController>()) {
        check.Expect(shockwave->Center, *shockwave, "needs its Center");
        // With a single operation the order has nothing to compare, so this asks just that some
        // clip beside the controller makes the call.
        ExpectEventsInOrder(check, *shockwave, {"DoShockwave"});
    }
    for (const auto& turret : check.All<IronhideAnimController>()) {
        check.Expect(turret->ProjectileWeapon && turret->TurretMuzzleTransform, *turret, "needs its weapon and muzzle");
        ExpectEventsInOrder(check, *turret, {"LaunchProjectile"});
    }
    for (const auto& turret : check.All<PlunderbusAnimController>()) {
        check.Expect(turret->ProjectileWeapon && turret->TurretMuzzleTransform, *turret, "needs its weapon and muzzle");
        ExpectEventsInOrder(check, *turret, {"LaunchProjectile"});
    }
}

void CheckShipTables(ContentCheck& check) {
    const std::vector<Ref<ShipLookupTable>> tables = ShipLookupTable::GetAllTables();
    // A wrong count does not end the function; the tables that do exist are still examined.
    check.Expect(tables.size() == ShipFrameData::NumBands, ShipLookupTable::Folder, "needs one table for each band");
    std::vector<std::string> listed;
    for (size_t band = 0; band < tables.size(); ++band) {
        const ShipLookupTable& table = *tables[band];
        // Bands count from 0 and names from 1, so the table at index 0 must be Ships_1. If Ships_2
        // is absent, Ships_3 moves to index 1 and is reported here.
        check.Expect(table.AssetName() == fmt::format("Ships_{}", band + 1), table,
                     "the tables are named Ships_1, Ships_2 and so on");
        // Starts again for each table, so prices need to rise within a band but not from one band
        // to the next.
        int lastPrice = 0;
        for (const Ref<Ship>& ship : table.GetShips()) {
            // An unknown id is skipped after the report, because everything below reads the ship.
            if (!check.Expect(ship != nullptr, table, "an id names no ship"))
                continue;
            check.Expect(ShipFrameData::BandOfLevel(ship->ShipLevel) == static_cast<int>(band), table,
                         fmt::format("{} belongs to another band", ship->ID));
            // Equal prices pass: 100, 100, 250 is in order, while 100, 250, 200 fails at the third
            // ship.
            check.Expect(ship->ShipCost.Gold >= lastPrice, table, "lists its ships cheapest first");
            lastPrice = ship->ShipCost.Gold;
            listed.push_back(ship->ID);
        }
    }
    // Works on the ids gathered from all tables, so it finds a ship that no table lists as well as
    // one listed twice, be it in one table or in two. The starting ship is exempt.
    for (const Ref<Ship>& ship : Ship::AllShips())
        if (ship->ID != GameManager::StartingShipID)
            check.Expect(std::ranges::count(listed, ship->ID) == 1, ShipLookupTable::Folder,
                         fmt::format("must list {} once", ship->ID));
}

// The Check functions sit in an unnamed namespace and are reached through these constants alone. A
// new function needs one as well, or nothing calls it.
const ContentRule shipKinds("Ship kinds", CheckShipKinds);
const ContentRule firingAbilities("Firing abilities", CheckFiringAbilities);
const ContentRule summonAbilities("Summoning abilities", CheckSummonAbilities);
const ContentRule radarAbilities("Radar abilities", CheckRadarAbilities);
const ContentRule closeRangeAbilities("Close-range abilities", CheckCloseRangeAbilities);
const ContentRule animationAbilities("Animation abilities", CheckAnimationAbilities);
const ContentRule shipTables("Ship tables", CheckShipTables);

} // namespace
} // namespace skerrow
