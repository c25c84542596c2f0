// What the ships, their items and the shots that those fire must meet, beyond what their own classes check.

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/pools/PoolIds.h"
#include "game/items/kinds/Item_BasicProjectile.h"
#include "game/items/kinds/Item_MachineGun.h"
#include "game/items/kinds/Item_Particle.h"
#include "game/items/kinds/Item_Shotgun.h"
#include "game/items/kinds/ShieldItem.h"
#include "game/ship/DamageCondition.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/ship/abilities/ActiveShipAbility_Dash.h"
#include "game/ship/abilities/StatusEffectAbilities.h"

#include <set>

namespace skerrow {
namespace {

/// Effects that the ship and the items play whatever their content says.
constexpr std::array FixedEffects{E_POOL_VFX::LAUNCH_BASIC, E_POOL_VFX::TRAIL_PLAYER,      E_POOL_VFX::HIT_BASIC,
                                  E_POOL_VFX::SPLASH_BASIC, E_POOL_VFX::SHIELD_HIT,        E_POOL_VFX::HEAL,
                                  E_POOL_VFX::HEAL_AURA,    E_POOL_VFX::EXPLOSION_FIREBALL};

bool HasEffect(E_POOL_VFX effect) {
    return Resources::Load<SceneObject>("Pools/WEAPON_VFX/" + EnumName(effect)) != nullptr;
}

/// An effect that is asked for and missing makes the pool log an error in play.
void ExpectEffect(ContentCheck& check, E_POOL_VFX effect, const Object& user) {
    if (effect != E_POOL_VFX::NONE)
        check.Expect(HasEffect(effect), user, fmt::format("its effect {} has no template", EnumName(effect)));
}

void ExpectEffects(ContentCheck& check, const StatusEffectList& effects, const Object& user) {
    for (const StatusEffectData& data : effects) {
        ExpectEffect(check, data.VFX, user);
        if (data.Effect == E_STATUS_EFFECT::SPLASH)
            check.Expect(data.Radius > 0, user, "a SPLASH needs a radius");
    }
}

/// Clips are found by a part of their name, in any case, so each part that the game asks for must pick out one clip.
void ExpectOneClipEach(ContentCheck& check, const Ship& ship, const std::set<std::string>& keys) {
    const auto* player = ship.Self().GetInChildren<ClipPlayer>(Inactive::Include);
    if (!player)
        return;
    for (const std::string& key : keys) {
        const auto clips = player->GetClips().All();
        const auto matches =
            std::ranges::count_if(clips, [&](const AnimationClip& clip) { return ToLowerContains(clip.Name, key); });
        check.Expect(matches <= 1, ship,
                     fmt::format("{} clips have '{}' in their names, where one is wanted", matches, key));
    }
}

std::set<std::string> ClipKeysOf(const Ship& ship) {
    std::set<std::string> keys{"Move", "Death"};
    if (const auto* dash = ship.Self().Get<ActiveShipAbility_Dash>(); dash && dash->PlayAnimations)
        keys.insert({dash->DashStartAnimName, dash->DashStopAnimName, dash->DashEndAnimName});
    if (ship.Self().Get<ActiveShipAbility_GiveStatusEffectOnHit>())
        keys.insert("Ability");
    return keys;
}

const ContentRule shipsAreComplete("Ship clips", [](ContentCheck& check) {
    for (const Ref<Ship>& ship : Ship::AllShips()) {
        ExpectOneClipEach(check, *ship, ClipKeysOf(*ship));
        // The ship moves the pick-up sphere's object to a layer of its own, which must not be the ship's.
        if (const SphereCollider* pickups = ship->GetCollectionTrigger())
            check.Expect(&pickups->Self() != &ship->Self(), *ship, "its CollectionTrigger must be on a child");
        ExpectEffect(check, ship->DeathVFX, *ship);
        if (const auto* condition = ship->Self().Get<DamageCondition>())
            for (const DamageConditionInfo& stage : condition->DamageInfo)
                ExpectEffect(check, stage.VFX, *ship);
    }
});

/// A ship reads at 60 pixels long, and a screenful of them must stay within what a software renderer draws. Gear that
/// an ability brings along, such as a turret that swings out or a net on the bow, is apart from the ship's own model.
constexpr std::size_t MostShipTriangles = 600;
/// Where every ship's base puts the model that its template names.
constexpr std::string_view HullPath = "Model/Hull";

const ContentRule shipsAreLight("Ship models", [](ContentCheck& check) {
    for (const Ref<Ship>& ship : Ship::AllShips()) {
        const SceneObject* hull = ship->Self().FindChild(HullPath);
        const MeshRenderer* renderer = hull ? hull->Get<MeshRenderer>() : nullptr;
        const MeshHandle* mesh = renderer ? &renderer->GetMesh() : nullptr;
        if (!check.Expect(mesh && *mesh, *ship, fmt::format("it has no model at {}", HullPath)))
            continue;
        const std::size_t triangles = (*mesh)->TriangleCount();
        check.Expect(
            triangles <= MostShipTriangles, *ship,
            fmt::format("its model {} has {} triangles, more than {}", renderer->Model, triangles, MostShipTriangles));
    }
});

const ContentRule itemsShowTheirEffects("Item effects", [](ContentCheck& check) {
    for (const E_POOL_VFX effect : FixedEffects)
        check.Expect(HasEffect(effect), "Pools/WEAPON_VFX", fmt::format("the effect {} is missing", EnumName(effect)));
    for (const Ref<ShipItem>& item : ShipItem::AllItems()) {
        for (const E_POOL_VFX effect : {item->OnLaunchVFX, item->InAirVFX, item->OnHitVFX, item->OnSplashVFX})
            ExpectEffect(check, effect, *item);
        ExpectEffects(check, item->StatusEffects, *item);
        if (const auto* shield = As<ShieldItem>(item))
            ExpectEffect(check, shield->ShieldVFXProps.ShieldVFX, *item);

        // These choose a target and aim at it, which a passive item that is no weapon never gets to do.
        if (As<Item_BasicProjectile>(item) || As<Item_Particle>(item) || As<Item_MachineGun>(item) ||
            As<Item_Shotgun>(item))
            check.Expect(item->ItemType == E_ITEM_TYPE::PASSIVE_WEAPON || item->ItemType == E_ITEM_TYPE::ACTIVE_ITEM,
                         *item, "a weapon must be a PASSIVE_WEAPON or an ACTIVE_ITEM");
    }
});

} // namespace
} // namespace skerrow
