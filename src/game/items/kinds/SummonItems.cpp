/*
 * Brings other things into play for the ship: a creature with a limited life, a friendly ship, a
 * decoy, an arrow towards boss islands and a shark. Firing runs the base class first and then
 * spawns a copy of a template, or starts the timed steps that lead to one. The creature keeps
 * IsFiring set until its death is reported, while the other fired items clear it at once. What an
 * item must later remove is held in a Ref and taken out with std::exchange, so it is handled once.
 * Timers, tweens and routines outlast the call that starts them, so their callbacks test their
 * Refs again.
 */
#include "game/items/kinds/SummonItems.h"

#include "engine/animation/Tweens.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/kinds/Summons.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/bosses/BossCamp.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/items/ItemStats.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/IShip.h"
#include "game/weapons/WorldDraggable.h"
#include "game/weapons/animation/SharkBiteAnimController.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/map/PointToDirection.h"
#include "game/world/volumes/IslandTrigger.h"

namespace skerrow {

namespace {

constexpr float SummonDistanceAstern = 2;
constexpr float SummonVolume = 2;
constexpr float PortalHeight = 0.2f;
constexpr float PortalScale = 1.25f;
constexpr float PortalSeconds = 10;
constexpr float FriendOffset = 10;
constexpr float FriendHeight = 1.2f;
constexpr float DecoyDistanceAstern = 0.6f;
constexpr float WindowDelay = 0.15f;

// The summoned creature borrows the camera offset of boss fights. Without a camera this does
// nothing.
void SetCombatView(bool inCombat) {
    const Ref<InGameCamera> camera = InGameCamera::Instance();
    if (!camera)
        return;
    if (inCombat)
        camera->AddOffsetType(E_CAMERA_OFFSET_TYPE::BOSS_COMBAT);
    else
        camera->RemoveOffsetType(E_CAMERA_OFFSET_TYPE::BOSS_COMBAT);
}

/// The first attack of a unit's template, whose numbers a card shows in place of the item's.
const AIBehavior_Attack* FirstAttack(const BrinkoFriend* unit) {
    // Null when there is no template or it has no attacks, and the card then falls back on the
    // item's own ranges.
    return unit && !unit->AttackBehaviors.empty() ? unit->AttackBehaviors.front().Get() : nullptr;
}

} // namespace

REFLECT(Item_SummonFriendly, ShipItem,
        FIELDS(SummonToSpawn, SummonClip, RiseDuration, SinkDuration, Lifetime, TimeBeforeKill, SpawnHeight,
               TimeBeforeSink));
REFLECT(Item_SpawnFriendlyAI, ShipItem, FIELDS(FriendToSpawn));
REFLECT(Item_Decoy, ShipItem, FIELDS(FriendToSpawn, Lifetime));
REFLECT(Item_BossFinder, ShipItem);
REFLECT(Item_SharkBite, ShipItem, FIELDS(BiteControllerPrefab));

// The summoned creature.

void Item_SummonFriendly::Fire() {
    ShipItem::Fire();
    SpawnSummon();
}

// Replaces any earlier creature, starts the new one under water and lets a tween lift it to the
// surface. Its end comes either from its death, through OnSummonKilled, or from the Lifetime
// timer, through EndLifetime.
void Item_SummonFriendly::SpawnSummon() {
    SetCombatView(true);
    const SceneObject& ship = PlayerShip->GetTransform();
    // For a ship at z 10 that faces along z, the creature comes up at z 8.
    const Vec3 place = WaterLevel(ship.Position() - ship.Forward() * SummonDistanceAstern);
    if (const Ref<BrinkoFriend_Summon> earlier = std::exchange(SpawnedSummon, {})) {
        // Its death is not the new one's, and must not free the cooldown.
        earlier->OnKill().Remove(this, &Item_SummonFriendly::OnSummonKilled);
        earlier->Kill();
    }
    // No creature means no death to report, so IsFiring has to be cleared here.
    if (!SummonToSpawn) {
        IsFiring = false;
        return;
    }
    BrinkoFriend_Summon& summon = SpawnCopy(*SummonToSpawn, WithY(place, SpawnHeight), ship.Rotation());
    SpawnedSummon = summon;
    BrinkoAudioManager::SFXManager->PlaySingleClip(SummonClip, SummonVolume, false);
    const Ref<ParticleEmitter> portal = SpawnPortalVFX(WithY(place, PortalHeight));

    // The callbacks hold this creature rather than read SpawnedSummon, which may name a later one
    // by the time they run. The Ref is tested there because the creature may be gone before it has
    // risen.
    const Ref<BrinkoFriend_Summon> risen = SpawnedSummon;
    PositionTween& rise = PositionTween::StartInWorld(summon.Self(), RiseDuration, place);
    rise.UsesRealTime = false;
    // The creature is activated only when the rise is over, and the portal closes at the same
    // moment.
    rise.Then({this,
               [portal, risen] {
                   if (portal)
                       portal->Stop();
                   if (risen)
                       risen->Activate();
               }})
        .ThenRemove();

    summon.OnKill().Add(this, &Item_SummonFriendly::OnSummonKilled);
    // The time counts from the spawn, not from the activation. With a Lifetime of 60 and a rise of
    // 2 seconds, about 58 seconds of activity remain.
    InvokePauseable(this, [this, risen] { EndLifetime(risen); }, Lifetime);
}

// The caller gets the portal back so that it can stop it when the movement ends, and must allow
// for null. The stash timer of 10 seconds is longer than the default rise of 2 and than the
// default wait and sink, 1 + 3 = 4.
Ref<ParticleEmitter> Item_SummonFriendly::SpawnPortalVFX(Vec3 position) const {
    const Ref<ParticleEmitter> portal = BrinkoObjectManager::Instance->GetVFX(E_POOL_VFX::SUMMON_PORTAL);
    if (!portal)
        return nullptr;
    portal->Self().SetPosition(position);
    portal->Self().SetLocalScale(Vec3(PortalScale));
    portal->Self().SetActive(true);
    portal->Play();
    portal->Self().GetOrAdd<StashAfterDelay>().Timer = PortalSeconds;
    return portal;
}

// Ends the firing, which the cooldown waits for. The combat view stays if a boss camp is aggroed,
// since that fight still needs it; a missing manager counts as no such fight.
void Item_SummonFriendly::OnSummonKilled() {
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager || !manager->IsBossCampAggroed)
        SetCombatView(false);
    IsFiring = false;
}

// The creature is passed along by Ref through both timers, so an old timer can never sink a newer
// creature. If it died early, the Ref is empty and nothing happens.
void Item_SummonFriendly::EndLifetime(Ref<BrinkoFriend_Summon> summon) {
    if (!summon)
        return;
    summon->PrepareToKill(TimeBeforeKill);
    InvokePauseable(this, [this, summon] { StartRoutine(Sink(summon)); }, TimeBeforeKill);
}

// Opens a second portal over the creature, waits, then lowers it and destroys it. The parameter is
// taken by value so that the routine owns its Ref across the wait.
Routine Item_SummonFriendly::Sink(Ref<BrinkoFriend_Summon> summon) {
    if (!summon)
        co_return;
    const Ref<ParticleEmitter> portal = SpawnPortalVFX(WithY(summon->Self().Position(), PortalHeight));
    co_await Seconds(TimeBeforeSink);
    // The creature may have gone during the wait, so it is tested again before its position is
    // read.
    if (!summon)
        co_return;
    // The target keeps the x and z that the creature has now, after the wait, and changes only the
    // height.
    PositionTween& sink =
        PositionTween::StartInWorld(summon->Self(), SinkDuration, WithY(summon->Self().Position(), SpawnHeight));
    sink.UsesRealTime = false;
    sink.Then({this, [portal, summon] {
                   if (summon)
                       Destroy(&summon->Self());
                   if (portal)
                       portal->Stop();
               }});
}

void Item_SummonFriendly::OnItemEnd() {
    ShipItem::OnItemEnd();
    // OnSummonKilled is left attached, unlike when a new creature replaces the old, so this death
    // also resets the view and IsFiring.
    if (const Ref<BrinkoFriend_Summon> summon = std::exchange(SpawnedSummon, {}); summon && !summon->IsDead())
        summon->Kill();
}

std::string Item_SummonFriendly::GetItemStatsForCard() const {
    return ItemStats::Row("Damage", DamageRange.ToString()) +
           ItemStats::Row("Cooldown", ItemStats::Tenths(BaseCooldownTime)) +
           ItemStats::LastRow("Lifetime", ItemStats::Tenths(Lifetime));
}

// The friendly ship.

bool Item_SpawnFriendlyAI::IsFriendlyAlive() const {
    return SpawnedFriend && SpawnedFriend->Health() > 0;
}

void Item_SpawnFriendlyAI::Fire() {
    ShipItem::Fire();
    // Cleared before the tests, so that a firing with no template or with a friend still alive
    // does not leave the item firing.
    IsFiring = false;
    if (!FriendToSpawn || IsFriendlyAlive())
        return;
    // An even chance puts the friend ahead or behind along the world's forward axis, whatever the
    // ship's heading. From z 50 it appears at z 60 or z 40.
    const float offset = Random.Value() > 0.5f ? FriendOffset : -FriendOffset;
    BrinkoFriend& friendly =
        SpawnCopy(*FriendToSpawn, PlayerShip->GetTransform().Position() + Axis::Forward * offset, Quat());
    SpawnedFriend = friendly;
    friendly.Self().SetActive(true);
    friendly.Activate();
    // The spawn position carried the ship's height; this replaces it once the friend is active.
    friendly.Self().SetPosition(WithY(friendly.Self().Position(), FriendHeight));
}

void Item_SpawnFriendlyAI::OnItemEnd() {
    ShipItem::OnItemEnd();
    if (const Ref<BrinkoFriend> friendly = std::exchange(SpawnedFriend, {}))
        friendly->Kill();
}

std::string Item_SpawnFriendlyAI::GetItemStatsForCard() const {
    // Damage and range come from the template's first attack when there is one, but the cooldown
    // is the item's own.
    const AIBehavior_Attack* attack = FirstAttack(FriendToSpawn.Get());
    const std::string damage = attack ? attack->Damage.ToString() : DamageRange.ToString();
    const std::string range = attack ? attack->AttackRange.ToString() : AttackRange.ToString();
    return ItemStats::Row("Damage", damage) + ItemStats::Row("Cooldown", ItemStats::Tenths(BaseCooldownTime)) +
           ItemStats::LastRow("Range", range);
}

// The decoy.

void Item_Decoy::Fire() {
    ShipItem::Fire();
    IsFiring = false;
    if (!FriendToSpawn)
        return;
    const SceneObject& ship = PlayerShip->GetTransform();
    const Ref<CapsuleCollider> hull = PlayerShip->GetDamageCollider();
    // A hull of height 5 puts the decoy 3 astern. Without a hull the length counts as 1, which
    // gives 0.6.
    const float astern = DecoyDistanceAstern * (hull ? hull->Height : 1);
    BrinkoFriend& decoy = SpawnCopy(*FriendToSpawn, ship.Position() - ship.Forward() * astern, ship.Rotation());
    decoy.Self().SetActive(true);
    decoy.Activate();
    // The item keeps no Ref to the decoy, so this lifetime is what ends it, and taking the item
    // off does not remove it.
    decoy.SetLifetime(Lifetime);
}

std::string Item_Decoy::GetItemStatsForCard() const {
    return ItemStats::Row("Lifetime", fmt::format("{:.0f}", Lifetime), "</align></align>");
}

// The boss finder.

void Item_BossFinder::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    PointToTarget = BrinkoObjectManager::Instance->GetWorldSprite<PointToDirection>(E_WORLD_SPRITE::POINT_TO_TARGET);
    BossCamps.clear();
    // The islands are gathered once, when the item begins, with inactive ones included. A camp
    // outside any IslandTrigger is left out. An island with two camps is listed twice, which does
    // not change which is nearest.
    if (const Ref<ChunkManager> world = ChunkManager::Current)
        for (const Ref<BossCamp>& camp : world->Self().GetAllInChildren<BossCamp>(Inactive::Include))
            if (IslandTrigger* island = camp->Self().GetInParents<IslandTrigger>(Inactive::Include))
                BossCamps.push_back(&island->Self());
    // A timer left from an earlier begin is dropped, so that two never drive the arrow together.
    RemovePauseableEvent(FindBossEvent);
    FindBossEvent = InvokePauseable(this, &Item_BossFinder::UpdatePointer, 1, true);
}

// Drops islands that no longer exist, sorts the rest by distance and aims at the first. Without a
// ship, distances are measured from the world's origin.
void Item_BossFinder::UpdatePointer() {
    std::erase_if(BossCamps, [](const Ref<SceneObject>& island) { return !island; });
    const Vec3 ship = PlayerShip ? PlayerShip->GetTransform().Position() : Vec3(0);
    // Squared distances order the same way as real ones: 25 comes before 36 just as 5 comes before
    // 6. Height plays no part.
    std::ranges::stable_sort(BossCamps, {},
                             [&](const Ref<SceneObject>& island) { return GetSqrDistXZ(island->Position(), ship); });
    if (BossCamps.empty() || !PointToTarget) {
        ShowArrow(false);
        return;
    }
    const Vec3 nearest = BossCamps.front()->Position();
    PointToTarget->SetTarget(nearest);
    const Ref<InGameCamera> camera = InGameCamera::Instance();
    // Without a camera nothing can tell whether the island is in view, so the arrow is shown.
    ShowArrow(!camera || !camera->IsOnScreen(nearest, 0));
}

// Hides the arrow by moving its whole tree to a layer that is not rendered, which leaves the
// object itself active.
void Item_BossFinder::ShowArrow(bool shown) const {
    if (PointToTarget)
        PointToTarget->Self().SetLayerOfTree(shown ? LAYER_PLAYER : LAYER_NOT_RENDERED);
}

void Item_BossFinder::OnItemEnd() {
    ShipItem::OnItemEnd();
    // The timer is cancelled before the arrow goes back, so no update runs for an item that has
    // ended.
    RemovePauseableEvent(std::exchange(FindBossEvent, {}));
    StashOrDestroy(std::exchange(PointToTarget, {}));
}

std::string Item_BossFinder::GetItemStatsForCard() const {
    return ItemStats::Row("Range", "Infinite");
}

// The shark.

void Item_SharkBite::Fire() {
    ShipItem::Fire();
    IsFiring = false;
    // Without its window the item goes on at once, as the other aimed items do, rather than spend the cooldown.
    AfterTutorialWindow(E_GRAPHIC_WINDOW_TYPE::WORLD_DRAGGABLE, {this, &Item_SharkBite::SpawnDraggable}, WindowDelay);
}

void Item_SharkBite::SpawnDraggable() {
    // The window's delay runs on after the item has left its slot.
    if (!PlayerShip || IsDestroyed())
        return;
    Marker = WorldDraggable::CreateAtPosition_WithTimer(WaterLevel(PlayerShip->GetTransform().Position()), true);
    if (Marker)
        Marker->Self().SetActive(true);
    // Firing again while a shark is pending cancels that one and starts the three seconds afresh.
    RemovePauseableEvent(SharkEvent);
    SharkEvent = InvokePauseable(this, &Item_SharkBite::SpawnShark, MarkerSeconds);
}

void Item_SharkBite::SpawnShark() {
    // This event has just run, so its handle is dropped and a later firing has nothing stale to
    // cancel.
    SharkEvent = nullptr;
    if (const Ref<SharkBiteAnimController> earlier = std::exchange(BiteController, {}))
        earlier->Remove();
    // The spot is read now, after the player has had time to drag the marker. If the marker is
    // gone, the shark comes at the ship's own position. The marker is cleaned up only after this.
    const Vec3 place =
        Marker ? WaterLevel(Marker->Self().Position()) : WaterLevel(PlayerShip->GetTransform().Position());
    if (BiteControllerPrefab) {
        SharkBiteAnimController& shark =
            SpawnCopy(*BiteControllerPrefab, place, BiteControllerPrefab->Self().Rotation());
        // The shark takes the ship's layer throughout its tree.
        shark.Self().SetLayerOfTree(PlayerShip->Layer());
        BiteController = shark;
    }
    if (const Ref<WorldDraggable> marker = std::exchange(Marker, {}))
        marker->Cleanup();
}

void Item_SharkBite::OnItemEnd() {
    ShipItem::OnItemEnd();
    // A shark still to come would have nobody to take it away again.
    RemovePauseableEvent(std::exchange(SharkEvent, {}));
    if (const Ref<WorldDraggable> marker = std::exchange(Marker, {}))
        marker->Cleanup();
    if (const Ref<SharkBiteAnimController> shark = std::exchange(BiteController, {}))
        shark->Remove();
}

} // namespace skerrow
