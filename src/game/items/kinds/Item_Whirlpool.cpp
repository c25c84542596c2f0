#include "game/items/kinds/Item_Whirlpool.h"

#include "engine/base/Lists.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/bosses/BrinkoBoss.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/items/ItemStats.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/WinchController.h"

namespace skerrow {

namespace {

constexpr float CenterRadius = 0.5f;
/// The overlap buffer: no more colliders than this count towards a pull.
constexpr int MostColliders = 30;
constexpr float MaxWinchForce = 100;
constexpr float EffectHeight = 0.1f;

/// Camp bosses are too big to drag about, except the snake's segments and the broadside's hull.
bool CanBeDragged(const IDamageable& unit) {
    const Ref<Body> body = unit.RigidbodyComponent();
    const BrinkoBoss* boss = body ? body->Self().Get<BrinkoBoss>() : nullptr;
    return !boss || boss->BossType == E_BOSS_TYPE::SNAKE || boss->BossType == E_BOSS_TYPE::BROADSIDE;
}

BoatMotor* MotorOf(const Body* body) {
    return body ? body->Self().Get<BoatMotor>() : nullptr;
}

} // namespace

REFLECT(WhirlpoolCenter, Component);
REFLECT(Item_Whirlpool, ShipItem, FIELDS(WinchDamper, WinchSpring, ShowLineRenderer, WinchTime, Radius),
        OPERATIONS(SetupWhirlpool));

void WhirlpoolCenter::OnCreate() {
    Body& body = Self().GetOrAdd<Body>();
    body.IsKinematic = true;
    body.UseGravity = false;
    Rigidbody = &body;
    SphereCollider& sphere = Self().GetOrAdd<SphereCollider>();
    sphere.IsTrigger = false;
    sphere.Radius = CenterRadius;
    Sphere = &sphere;
}

void Item_Whirlpool::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    WinchTime = StatusEffect::GetDurationByType(StatusEffects, E_STATUS_EFFECT::STUN);
    Radius = StatusEffect::GetRadiusByType(StatusEffects, E_STATUS_EFFECT::STUN);
}

void Item_Whirlpool::OnItemEnd() {
    // A release still to come would reach for a centre that is gone.
    for (const TimedAction& release : std::exchange(Releases, {}))
        RemovePauseableEvent(release);
    ReleaseWinch();
    if (Center)
        Destroy(Center->Self());
    ShipItem::OnItemEnd();
}

std::string Item_Whirlpool::GetItemStatsForCard() const {
    return ItemStats::Block("Damage", std::to_string(StatusEffect::GetTotalDamageOverTime(StatusEffects)),
                            BaseCooldownTime, "0 - " + ItemStats::Tenths(Radius));
}

void Item_Whirlpool::Fire() {
    ShipItem::Fire();
    SetupWhirlpool(BrinkoStatics::GetPositionBehindShip());
    IsFiring = false;
}

void Item_Whirlpool::SetupWhirlpool(Vec3 spawnPosition) {
    Initialize(spawnPosition);
    FireWinch();
    std::erase_if(Releases, [](const TimedAction& release) { return !release || !release->Action; });
    Releases.push_back(InvokePauseable(this, &Item_Whirlpool::ReleaseWinch, WinchTime));
}

void Item_Whirlpool::Initialize(Vec3 spawnPosition) {
    if (!Center)
        Center = SceneObject::Create("Hit Center").Add<WhirlpoolCenter>();
    Center->Self().SetPosition(spawnPosition);
    Center->Self().SetActive(true);
    if (BrinkoObjectManager* pools = BrinkoObjectManager::Instance)
        pools->PlayVFX(OnLaunchVFX, WithY(spawnPosition, EffectHeight));
    PlaySoundEffect(OnLaunchSFX);
    ReleaseWinch();
}

void Item_Whirlpool::FireWinch() {
    Center->Self().SetActive(true);
    Ents.clear();
    for (const Collider* collider :
         Physics::OverlapSphere(Flat(Center->Self().Position()), Radius, ENEMY_LAYER_MASK, MostColliders)) {
        if (collider->IsTrigger)
            continue;
        const Ref<IDamageable> unit = GetDamageable(collider->Self());
        if (!unit || unit->Health() <= 0 || !unit->IsTargetable() || !CanBeDragged(*unit) ||
            Contains(Ents, unit->InstanceID()))
            continue;
        Ents.push_back(unit->InstanceID());
        Chain(*unit);
    }
}

void Item_Whirlpool::Chain(IDamageable& unit) {
    const Ref<Body> body = unit.RigidbodyComponent();
    // A unit without a body cannot be drawn in; a chain given one would throw itself away, outside its pool.
    const Ref<WinchController> winch =
        body ? BrinkoObjectManager::Instance->GetWeapon<WinchController>(E_POOL_WEAPON::WINCH_CONTROLLER_WITH_CHAIN)
             : nullptr;
    // Only a chained unit has its sails stopped: the release, which starts them again, goes by the chains.
    if (winch) {
        if (BoatMotor* motor = MotorOf(body.Get()))
            motor->ShouldProcessMove = false;
        winch->Self().SetActive(true);
        winch->Winch(Center->RigidbodyComp().Get(), body.Get(), ShowLineRenderer, WinchDamper, WinchSpring,
                     MaxWinchForce);
    }
    PlaySoundEffect(OnHitSFX);
    BrinkoObjectManager::Instance->PlayVFX(OnHitVFX, unit.GetDamageTargetPosition());
    StatusEffect::TryApplyStatusEffects(&unit, StatusEffects);
    if (winch)
        WinchControllers.push_back(winch);
}

// A unit that sank while it was held has its chain let go all the same, and its motor is left alone.
void Item_Whirlpool::ReleaseWinch() {
    for (const Ref<WinchController>& winch : std::exchange(WinchControllers, {})) {
        if (!winch)
            continue;
        if (BoatMotor* motor = MotorOf(winch->Target.Get()))
            motor->ShouldProcessMove = true;
        winch->Release();
    }
    if (Center)
        Center->Self().SetActive(false);
}

} // namespace skerrow
