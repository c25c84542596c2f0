/*
 * Tests the data of hazard items and the pool templates behind them, and reports each gap through
 * ContentCheck with a message that names what is needed. One rule walks the items kind by kind and
 * looks at their weapon, status effects and prefabs; the other loads templates by fixed paths and
 * hands those it finds to the helpers. Pointers are tested before they are read, so a missing part
 * becomes a failed expectation and the later checks still run.
 */
#include "engine/animation/ClipMachine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/items/ItemContentRules.h"
#include "game/items/kinds/AllyItems.h"
#include "game/items/kinds/AreaHazardItems.h"
#include "game/items/kinds/Item_Whirlpool.h"
#include "game/items/kinds/TrapItems.h"
#include "game/progression/barges/Barge.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/Companions.h"
#include "game/weapons/Projectile_Single.h"
#include "game/weapons/StatusEffectContact.h"
#include "game/weapons/SteelTrap.h"
#include "game/weapons/WheelOfDeath.h"
#include "game/world/triggers/ContactComponents.h"

// What the hazard items and the bodies they place need of their assets and templates.
namespace skerrow {
namespace {

// A null player counts as having no clip, so callers can pass the result of a search straight in.
// The match is on part of a clip's name, not the whole of it.
bool HasClip(const ClipPlayer* player, std::string_view part) {
    return player && player->GetClips().Containing(part);
}

// Both searches take in inactive children, so jaws or a clip player that the template keeps
// switched off still count. The clips are tested one by one, so a trap that lacks two of them gets
// two messages.
void CheckTrap(ContentCheck& check, const SteelTrap& trap) {
    const SceneObject& root = trap.Self();
    const auto* jaws = root.GetInChildren<SphereCollider>(Inactive::Include);
    check.Expect(jaws && jaws->IsTrigger, trap, "its jaws need a sphere trigger");
    const auto* clips = root.GetInChildren<ClipPlayer>(Inactive::Include);
    for (const char* clip : {"idle", "attack", "death"})
        check.Expect(HasClip(clips, clip), trap, fmt::format("it needs a clip '{}'", clip));
}

void CheckWheel(ContentCheck& check, const WheelOfDeath& wheel) {
    const ParticleEmitter* blades = wheel.ParticleSystemComp();
    check.Expect(blades && blades->Collision.Enabled, wheel, "its blades are particles that collide");
    check.Expect(TryGetComponentInChildren<AudioSource>(wheel.Self()) != nullptr, wheel, "it needs its spinning sound");
}

void CheckDragon(ContentCheck& check, const DragonWeaponController& dragon) {
    const auto* flight = dragon.Self().GetInChildren<ClipMachine>(Inactive::Include);
    check.Expect(flight != nullptr, dragon, "its flight is a clip machine");
    check.Expect(dragon.Self().ChildCount() > 0, dragon, "its fire walls are turned like its first child");
}

const ContentRule hazardItems("Hazard items", [](ContentCheck& check) {
    for (const Item_FlameRing* ring : check.All<Item_FlameRing>())
        ExpectWeapon<Projectile_Single>(check, *ring);
    for (const Item_EnergyRelease* stars : check.All<Item_EnergyRelease>())
        ExpectWeapon<Projectile_Single>(check, *stars);
    // The children are counted only when ExpectWeapon hands a weapon back. The blade is the second
    // child, so a count of 1 fails and 2 passes.
    for (const Item_HurtOnOverlap* blade : check.All<Item_HurtOnOverlap>())
        if (const auto* weapon = ExpectWeapon<HurtOnOverlap>(check, *blade))
            check.Expect(weapon->Self().ChildCount() > 1, *blade, "its blade is the weapon's second child");
    for (const Item_ElectricFence* fence : check.All<Item_ElectricFence>())
        ExpectWeapon<HurtWhileTouching>(check, *fence);
    for (const Item_SteelTrap* item : check.All<Item_SteelTrap>())
        ExpectWeapon<SteelTrap>(check, *item);
    for (const Item_WheelOfDeath* item : check.All<Item_WheelOfDeath>()) {
        ExpectWeapon<WheelOfDeath>(check, *item);
        check.Expect(StatusEffect::GetEffectByType(item->StatusEffects, E_STATUS_EFFECT::SPLASH).has_value(), *item,
                     "it needs a SPLASH entry for the radius of its smash");
    }
    // The values matter here as well as the entry: a STUN with a Duration of 2 and a Radius of 0
    // fails just as a missing one does.
    for (const Item_Whirlpool* whirlpool : check.All<Item_Whirlpool>()) {
        const auto stun = StatusEffect::GetEffectByType(whirlpool->StatusEffects, E_STATUS_EFFECT::STUN);
        check.Expect(stun && stun->Duration > 0 && stun->Radius > 0, *whirlpool,
                     "it needs a STUN entry with a Duration and a Radius, for how long and how far it holds");
    }
    for (const Item_Dragon* dragon : check.All<Item_Dragon>()) {
        const DragonProperties& props = dragon->DragonProps;
        check.Expect(props.NumTimesToFlyBy > 0 && props.FlyBackForthTime > 0 && props.RoarSFX != E_GAME_SFX::NONE &&
                         props.AttackSFX != E_GAME_SFX::NONE && props.BreathFireSFX != E_GAME_SFX::NONE,
                     *dragon, "its DragonProps must be given in full");
        // Equal times fail too: an attack of 8 seconds needs a cooldown above 8.
        check.Expect(dragon->BaseCooldownTime > dragon->AttackTime(), *dragon,
                     "its cooldown must outlast its attack, or a second attack would take the dragon from the first");
    }
    for (const Item_BargeTower* tower : check.All<Item_BargeTower>()) {
        check.Expect(tower->BargePrefab && tower->FriendPrefab && tower->DustPrefab, *tower,
                     "it needs its barge, its tower and its dust");
        // A missing tower was reported by the check before, so its clip is looked for only when
        // there is a prefab to look in.
        if (tower->FriendPrefab)
            check.Expect(HasClip(tower->FriendPrefab->Self().GetInChildren<ClipPlayer>(Inactive::Include), "birth"),
                         *tower, "its tower needs a clip whose name holds 'birth'");
    }
});

// A trap, wheel or dragon template that does not load is passed over without a message, while the
// absence of the fire wall is itself a failure. That last check names its path as the subject,
// since there is no object to point at.
const ContentRule hazardBodies("Hazard bodies", [](ContentCheck& check) {
    if (const auto* trap = Resources::Load<SteelTrap>("Pools/WEAPON/STEEL_TRAP_JAWS"))
        CheckTrap(check, *trap);
    for (const char* id : {"WHEEL_OF_DEATH", "WHEEL_OF_DEATH_BROADSIDE"})
        if (const auto* wheel = Resources::Load<WheelOfDeath>(std::string("Pools/WEAPON/") + id))
            CheckWheel(check, *wheel);
    if (const auto* dragon = Resources::Load<DragonWeaponController>("Pools/WEAPON_VFX/DRAGON_MESH"))
        CheckDragon(check, *dragon);
    check.Expect(Resources::Load<GiveStatusEffectOnTouch>("Pools/WEAPON/DRAGON_FIRE_WALL") != nullptr,
                 "Pools/WEAPON/DRAGON_FIRE_WALL", "the dragon's breath leaves this, which must touch what it affects");
});

} // namespace
} // namespace skerrow
