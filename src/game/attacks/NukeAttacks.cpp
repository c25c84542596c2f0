/*
 * Drops bombs that fall for a set time and then hurt what stands within a radius. The ordinary
 * attack lays a ring of circles, counts down on those nearest the player and sends a bomb onto
 * each, while the stronghold's attack skips the ring and steers its bomb towards a marker. Both go
 * through LaunchNuke, which takes a pooled bomb, waits for the virtual ProcessNukeFall and then
 * explodes it, with the virtual Layer choosing who is hurt. The work runs in routines on the
 * GameManager that read the behaviour's fields as they go, so the behaviour has to outlive them.
 */
#include "game/attacks/NukeAttacks.h"

#include "engine/base/Lists.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "game/ai/IBrinkoAI.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/Places.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/Projectile_Dumb.h"
#include "game/weapons/WorldDraggable.h"

#include <algorithm>
#include <cmath>

namespace skerrow {

namespace {

constexpr float BombScale = 0.5f;
constexpr float BlastVolume = 5;
constexpr int MostInBlast = 100;
constexpr int CountFrom = 3;
constexpr float CountSeconds = 1;

/// The yaw, in degrees from +z, that faces from one point to another.
float HeadingDegrees(Vec3 from, Vec3 to) {
    const Vec3 way = Flat(to - from);
    const float degrees = Degrees(std::atan2(way.x, way.z));
    return degrees < 0 ? degrees + 360 : degrees;
}

// The hull's body is preferred to the manager's stored position, which serves when there is no
// ship.
Vec3 PlayerPosition() {
    const Ref<Ship> player = GameManager::GetPlayer();
    return player ? player->RigidbodyComponent()->Self().Position() : GameManager::GetPlayerPosition();
}

void ShowCount(SceneObject& circle, std::optional<int> count) {
    // The search includes inactive labels because the last countdown on a pooled circle left its
    // label switched off. A count of 0 is still shown, and an empty one hides the label.
    if (const Ref<Label> text = circle.GetInChildren<Label>(Inactive::Include)) {
        text->Self().SetActive(count.has_value());
        if (count)
            text->Text = std::to_string(*count);
    }
}

} // namespace

REFLECT(AIAttackBehavior_Nuke, AIBehavior_Attack,
        FIELDS(NumNukes, NukeSpawnRadius, NukeSpawnDelay, DetonationTime, StartHeight, DetonationHeight,
               TargetCirlceHeight, AreaOfEffectRange, AOEDamageCurve, HeightOffset, RotationOffset, ScaleOffset));
REFLECT(AIAttackBehavior_StrongholdNuke, AIAttackBehavior_Nuke);

LayerMask AIAttackBehavior_Nuke::Layer() const {
    return FRIENDLY_LAYER_MASK;
}

void AIAttackBehavior_Nuke::Attack(int, IBrinkoAI& unit, IDamageable*) {
    const Ref<Body> body = unit.RigidbodyComponent();
    // The centre is passed by value, so the ring stays where the unit was even if the unit moves
    // or is destroyed.
    GameManager::Instance()->StartRoutine(Strike(body ? body->Self().Position() : unit.GetTransform().Position()));
}

Routine AIAttackBehavior_Nuke::Strike(Vec3 centre) {
    // Measured from +z, and laid out from +x, as the ring always has been.
    const float yaw = HeadingDegrees(centre, PlayerPosition());
    std::vector<Ref<SceneObject>> circles;
    for (int i = 0; i < NumNukes; ++i) {
        const Ref<SceneObject> circle =
            BrinkoObjectManager::Instance->GetUI<SceneObject>(E_POOL_UI::CROSSHAIR_CIRCLE_TIMER);
        if (!circle)
            continue;
        circle->SetLayer(LAYER_DEFAULT);
        circle->SetPosition(
            WithY(BrinkoStatics::GetPositionOnCircle(centre, i, NumNukes, NukeSpawnRadius, yaw), TargetCirlceHeight));
        circle->SetLocalScale(Vec3(2 * AreaOfEffectRange));
        circles.push_back(circle);
    }
    // With five circles, three are struck and two go back unused; with two circles, both are
    // struck.
    for (int strike = 0; strike < std::min(NumNukes, MostStruck) && !circles.empty(); ++strike) {
        co_await GameManager::WhilePaused();
        const Vec3 player = PlayerPosition();
        // Circles may have been destroyed during the waits, and the search below reads the
        // position of each one left.
        std::erase_if(circles, [](const Ref<SceneObject>& circle) { return !circle; });
        const auto nearest = std::ranges::min_element(
            circles, {}, [&](const Ref<SceneObject>& circle) { return GetSqrDistXZ(circle->Position(), player); });
        if (nearest == circles.end())
            break;
        // The routine gets its own reference to the circle, so the list can drop it at once and
        // the next search cannot pick it again.
        GameManager::Instance()->StartRoutine(CountDown(*nearest));
        circles.erase(nearest);
        // This waits for the delay and not for the countdown, so with the default delays several
        // countdowns overlap.
        co_await Seconds(NukeSpawnDelay.GetRandom());
    }
    // Those never struck were never shown: they go back unused.
    for (const Ref<SceneObject>& circle : circles)
        StashOrDestroy(circle);
}

Routine AIAttackBehavior_Nuke::CountDown(Ref<SceneObject> circle) {
    circle->SetActive(true);
    // Shows 3, 2, 1 and 0 for a second each, so the bomb is launched after about four seconds.
    for (int count = CountFrom; count >= 0; --count) {
        ShowCount(*circle, count);
        for (float shown = 0; shown < CountSeconds; shown += Time::Delta()) {
            co_await NextFrame();
            co_await GameManager::WhilePaused();
        }
    }
    ShowCount(*circle, std::nullopt);
    // Waiting for the whole fall keeps the circle on the water until the bomb has gone off.
    co_await LaunchNuke(circle->Position());
    StashOrDestroy(circle);
}

Routine AIAttackBehavior_Nuke::LaunchNuke(Vec3 startPosition) {
    PlaySoundEffect(OnLaunchSFX);
    const auto bomb = BrinkoObjectManager::Instance->GetWeapon<Projectile_Dumb>(WeaponToFire);
    if (!bomb)
        co_return;
    SceneObject& body = bomb->Self();
    body.SetLocalScale(Vec3(BombScale));
    // A pooled bomb may still carry speed from its last use, which would work against the scripted
    // fall.
    if (const Ref<Body> rigidbody = bomb->RigidBodyComponent())
        rigidbody->Velocity = Vec3(0);
    body.SetPosition(startPosition + Axis::Up * StartHeight);
    body.SetActive(true);
    co_await ProcessNukeFall(body.Position(), WithY(startPosition, DetonationHeight), bomb);
    // The bomb can be destroyed while it falls, and then there is no explosion.
    if (!bomb)
        co_return;
    Explode(bomb->Self().Position());
    StashOrDestroy(bomb);
}

Routine AIAttackBehavior_Nuke::ProcessNukeFall(Vec3 start, Vec3 end, Ref<Projectile_Dumb> bomb) {
    // With a DetonationTime of 0 the loop is skipped, so nothing is divided by zero and the bomb
    // goes straight to its end. The last frame rarely lands exactly on the full time, hence the
    // final placing after the loop.
    for (float time = 0; time < DetonationTime && bomb; time += Time::Delta()) {
        bomb->Self().SetPosition(Lerp(start, end, time / DetonationTime));
        co_await NextFrame();
    }
    if (bomb)
        bomb->Self().SetPosition(end);
}

void AIAttackBehavior_Nuke::Explode(Vec3 centre) const {
    BrinkoObjectManager& pools = *BrinkoObjectManager::Instance;
    pools.PlayVFX(OnHitVFX, WithY(centre, HeightOffset), FromEuler(RotationOffset), ScaleOffset);
    pools.PlayVFX(OnSplashVFX, centre);
    PlaySoundEffect(OnHitSFX, BlastVolume, true, false);
    Blast(centre);
}

int AIAttackBehavior_Nuke::BlastDamage(float distance) const {
    if (AreaOfEffectRange <= 0)
        return 0;
    // Distance is held to the radius because a collider can reach into the blast while its owner's
    // target point lies outside. For a radius of 2, a distance of 0.5 reads the curve at 0.25 and
    // a distance of 3 reads it at 1. Fractions of damage are dropped, so 2.9 deals 2.
    return TruncateToInt(AOEDamageCurve.Evaluate(std::min(distance, AreaOfEffectRange) / AreaOfEffectRange));
}

void AIAttackBehavior_Nuke::Blast(Vec3 centre) const {
    // A victim may have several colliders in the sphere, so the ids already struck are kept to
    // hurt it once per blast.
    std::vector<ObjectId> struck;
    for (Collider* collider : Physics::OverlapSphere(Flat(centre), AreaOfEffectRange, Layer(), MostInBlast)) {
        if (collider->IsTrigger)
            continue;
        const Ref<IDamageable> victim = GetDamageable(*collider);
        if (!victim || victim->Health() < 1 || Contains(struck, victim->InstanceID()))
            continue;
        struck.push_back(victim->InstanceID());
        victim->Hit(BlastDamage(DistanceTo(centre, victim->GetDamageTargetPosition())), true, false, true);
        StatusEffect::TryApplyStatusEffects(victim.Get(), StatusEffects);
    }
}

LayerMask AIAttackBehavior_StrongholdNuke::Layer() const {
    return ENEMY_LAYER_MASK;
}

void AIAttackBehavior_StrongholdNuke::Attack(int, IBrinkoAI&, IDamageable*) {
    const Vec3 start = WithY(PlayerPosition(), StartHeight);
    if (Draggable)
        Draggable->Cleanup();
    // Set before the launch, because the fall takes its marker from this field when it begins.
    Draggable = WorldDraggable::CreateAtPosition_WithTimer(start, true);
    GameManager::Instance()->StartRoutine(LaunchNuke(start));
    PlaySoundEffect(OnLaunchSFX);
}

Routine AIAttackBehavior_StrongholdNuke::ProcessNukeFall(Vec3 start, Vec3, Ref<Projectile_Dumb> bomb) {
    // A later attack replaces the field, so the fall keeps its own reference to the marker it
    // began with.
    const Ref<WorldDraggable> marker = Draggable;
    for (float time = 0; time < DetonationTime && bomb; time += Time::Delta()) {
        // The aim is read again each frame so that the bomb follows the drag, and without a marker
        // it drops straight down. Halfway through the fall the bomb has covered half the sideways
        // distance to wherever the marker is now.
        const Vec3 aim = marker ? WithY(marker->Self().Position(), DetonationHeight) : WithY(start, DetonationHeight);
        bomb->Self().SetPosition(Lerp(start, aim, time / DetonationTime));
        co_await NextFrame();
    }
    if (marker)
        marker->Cleanup();
}

} // namespace skerrow
