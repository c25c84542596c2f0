/*
 * Strikes over time through routines and delayed calls, so Fire returns before the first hit
 * lands. The artillery waits for its circle to call back, the mortar barrage lays circles and then
 * sends a shell to each, the storm loops over random targets, and the aircraft is taken from a
 * pool and left flying. Circles, barrages, bolts, cloud and aircraft come from
 * BrinkoObjectManager, and a step that gets nothing from it is skipped or ends there. Waits may
 * outlast the ship or the equipping, which is why ships and circles are checked again after them.
 */
#include "game/items/kinds/BombardmentItems.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SunLight.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/BrinkoWeatherManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/core/statics/Places.h"
#include "game/items/ItemStats.h"
#include "game/items/kinds/Item_BasicProjectile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/weapons/AircraftEscort.h"
#include "game/weapons/CrosshairTimer.h"
#include "game/weapons/ProjectileSmartKinds.h"
#include "game/weapons/Projectile_Particle.h"
#include "game/weapons/effects/ParticleComponents.h"
#include "game/weapons/effects/UpdateLineRendererOffset.h"
#include "game/world/volumes/EntityActivationTrigger.h"

namespace skerrow {

namespace {

// Replaces the height of each point on the ring, so the circles lie level whatever the height of
// the ship's aim point.
constexpr float MortarCircleHeight = 0.01f;
// Where a bolt comes from, above and north of its target.
constexpr float BoltHeight = 5;
constexpr float BoltNorth = 5;
// The storm cloud hangs just ahead of the camera, lying flat.
constexpr Vec3 CloudOffset{0, 0, 1.5f};
constexpr Vec3 CloudRotation{90, 0, 0};

// Null when there is no trigger; both artillery callers hand the result straight to SetParent.
SceneObject* ActivationTrigger() {
    const EntityActivationTrigger* trigger = GameManager::ACTIVATION_TRIGGER;
    return trigger ? &trigger->Self() : nullptr;
}

// Searched for by tag at each call and not kept, so callers must expect null when the tagged
// object or its SunLight is missing.
SunLight* SceneLight() {
    const SceneObject* light = Scene::FindTagged("BrinkoLight");
    return light ? light->Get<SunLight>() : nullptr;
}

} // namespace

// State that lives only while the item is equipped, such as TargetCircle and ArtilleryWeapon, is
// left out of the field list.
REFLECT(Item_Artillery, ShipItem, FIELDS(ArtilleryStartHeight, AreaOfEffectRange, TimeToFire, TargetCircleHeight));
REFLECT(Item_MortarBarrage, ShipItem,
        FIELDS(BarrageStartDelay, CircleSpawnDelay, MortarBarrageDelay, TimeBetweenMortars, CircleStashDelay,
               MortarProjectie, NumMortarsToSpawn, InnerRadiusSpawn, OutterRadiusSpawn, CircleRadius));
REFLECT(Item_Aircraft, ShipItem);
REFLECT_RECORD(LightningStrikeConfig, FIELDS(LightColor, ColorFadeInTime, ColorFadeOutTime, TimeBeforeSFX,
                                             TimeBeforeStrikes, TimeBetweenStrikes, OnLightningStrikeVFX));
REFLECT(Item_LightningStorm, ShipItem, FIELDS(LightningProps, Duration, StrikeTime, StayTime));

// The artillery.

void Item_Artillery::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    BrinkoObjectManager* pools = BrinkoObjectManager::Instance;
    // Without pools or a ship the circle stays null, and Fire then starts no countdown.
    if (!pools || !PlayerShip)
        return;
    // One circle serves every shot until OnItemEnd gives it back; the null check keeps a second
    // begin from taking another.
    if (!TargetCircle && (TargetCircle = pools->GetUI<CrosshairTimer>(E_POOL_UI::CROSSHAIR_TIMER_ARTILLERY)))
        TargetCircle->Self().SetLayerOfTree(PlayerShip->Layer());
}

// Writes the item's present effects, sounds, damage and status effects into the barrage at the
// moment of the strike, so a change made to the item during the countdown still counts. Returns
// null when there is nothing to fire or no ship, and OnItemFire then launches nothing.
Ref<Projectile_Particle> Item_Artillery::TakeBarrage() const {
    // One for each strike: a barrage that has gone back to its pool may already be another's.
    const auto weapon = BrinkoObjectManager::Instance
                            ? BrinkoObjectManager::Instance->GetWeapon<Projectile_Particle>(WeaponToFire)
                            : nullptr;
    if (!weapon || !PlayerShip)
        return nullptr;
    weapon->SetVFX(InAirVFX, OnHitVFX, OnSplashVFX, OnLaunchVFX);
    weapon->SetSFX(OnLaunchSFX, OnHitSFX, OnSplashSFX);
    weapon->DamageRange = DamageRange;
    weapon->StatusEffects = StatusEffects;
    weapon->SetCollisionLayer(ENEMY_LAYER_MASK, true);
    weapon->Self().SetLayerOfTree(PlayerShip->Layer());
    return weapon;
}

std::string Item_Artillery::GetItemStatsForCard() const {
    return ItemStats::Row("Delay", std::to_string(TimeToFire)) +
           ItemStats::LastRow("Cooldown", ItemStats::Tenths(BaseCooldownTime));
}

void Item_Artillery::Fire() {
    ShipItem::Fire();
    if (TargetCircle) {
        // Added before the countdown starts, so that its end cannot come unheard. Both OnItemFire
        // and OnItemEnd take the handler off again.
        TargetCircle->OnItemFire.Add(this, &Item_Artillery::OnItemFire);
        StartRoutine(StartCountDown());
    }
    IsFiring = false;
}

Routine Item_Artillery::StartCountDown() {
    // OnItemEnd may empty TargetCircle while this routine waits, so it works on a reference of its
    // own.
    const Ref<CrosshairTimer> circle = TargetCircle;
    if (!circle || !PlayerShip)
        co_return;
    // The trigger follows the ship without turning with it, and so the circle rides along flat.
    circle->Self().SetParent(ActivationTrigger());
    circle->Self().SetPosition(WithY(PlayerShip->GetTransform().Position(), TargetCircleHeight));
    circle->Self().SetLocalScale(Vec3(AreaOfEffectRange));
    circle->Self().SetActive(true);
    // Nothing follows this wait: the strike is launched by the circle's OnItemFire event, not by
    // this routine.
    co_await circle->StartCountdown(TimeToFire);
}

// Takes the handler off and hides the circle before the checks, so a ship that sank during the
// countdown ends the shot with no circle left on show.
void Item_Artillery::OnItemFire(CrosshairTimer& timer) {
    timer.OnItemFire.Remove(this, &Item_Artillery::OnItemFire);
    timer.Self().SetActive(false);
    const Ref<Ship> ship = GameManager::GetPlayer();
    // The order matters: a barrage is taken from the pool only once the ship is known to be
    // afloat.
    if (!IsStillAfloat(ship) || !(ArtilleryWeapon = TakeBarrage()))
        return;
    PlayLaunchSFX();
    SceneObject& barrage = ArtilleryWeapon->Self();
    barrage.SetParent(ActivationTrigger());
    // Uses the ship's position now, not at the time of firing. A ship at (4, 0, 9) with the
    // default height gets its barrage at (4, 7, 9).
    barrage.SetPosition(WithY(ship->Self().Position(), ArtilleryStartHeight));
    barrage.SetActive(true);
    // It goes back to its pool by itself when it has fallen, and so the item forgets it.
    std::exchange(ArtilleryWeapon, {})->PlayParticle(true);
}

// The handler comes off before the circle goes back, so a circle in the pool cannot call an item
// that has given it up. Emptying the field lets the next OnItemBegin take a circle again.
void Item_Artillery::OnItemEnd() {
    if (TargetCircle)
        TargetCircle->OnItemFire.Remove(this, &Item_Artillery::OnItemFire);
    StashOrDestroy(std::exchange(TargetCircle, {}));
    ShipItem::OnItemEnd();
}

// The mortar barrage.

std::string Item_MortarBarrage::GetItemStatsForCard() const {
    // The range runs from the nearest an inner circle can stand to the farthest an outer one can:
    // 1 to 4 with the default radii.
    return ItemStats::Row("Num Shots", std::to_string(NumMortarsToSpawn)) +
           ItemStats::Row("Damage", DamageRange.ToString()) +
           ItemStats::Row("Cooldown", ItemStats::Tenths(BaseCooldownTime)) +
           ItemStats::LastRow("Range", fmt::format("{} - {}", ItemStats::Tenths(InnerRadiusSpawn.RangeStart),
                                                   ItemStats::Tenths(OutterRadiusSpawn.RangeEnd)));
}

void Item_MortarBarrage::Fire() {
    ShipItem::Fire();
    StartRoutine(StartFire());
    IsFiring = false;
}

// Counts only the frames outside a pause, so a pause lengthens the wait. Time is added after each
// frame: a wait of 0.1 at 0.04 seconds a frame ends on the third, at 0.12. A wait of 0 or less
// returns at once.
Routine Item_MortarBarrage::WaitWhilePaused(float waitTime) {
    for (float elapsed = 0; elapsed < waitTime;) {
        co_await NextFrame();
        if (!GameManager::GameIsPaused())
            elapsed += Time::Delta();
    }
}

Routine Item_MortarBarrage::StartFire() {
    co_await Seconds(BarrageStartDelay);
    // Copied into a local because another firing may raise Barrages before the delayed call below
    // runs.
    const int barrage = ++Barrages;
    InvokePauseable(
        this,
        [this, barrage] {
            SpawnCircles();
            // Set even when SpawnCircles returned early for want of a ship or a pool, since
            // SpawnMortars waits for this number.
            CirclesOfBarrage = barrage;
        },
        CircleSpawnDelay);
    co_await WaitWhilePaused(MortarBarrageDelay);
    co_await SpawnMortars(barrage);
    co_await WaitWhilePaused(CircleStashDelay);
    StashCircles();
}

// Even indices draw from the outer range and odd ones from the inner, so the two rings alternate
// around the centre. With four shells and the default ranges, points 0 and 2 lie 3 to 4 away and
// points 1 and 3 lie 1 to 2 away. Each radius is drawn anew, so two calls give different rings.
std::vector<Vec3> Item_MortarBarrage::CirclePositions(Vec3 centre) {
    std::vector<Vec3> positions;
    for (int i = 0; i < NumMortarsToSpawn; ++i) {
        const float radius = (i % 2 == 1 ? InnerRadiusSpawn : OutterRadiusSpawn).GetRandom();
        positions.push_back(
            WithY(BrinkoStatics::GetPositionOnCircle(centre, i, NumMortarsToSpawn, radius), MortarCircleHeight));
    }
    return positions;
}

void Item_MortarBarrage::SpawnCircles() {
    // The last barrage's circles go first, even if no new ones follow, so the list holds one
    // barrage at a time.
    StashCircles();
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!IsStillAfloat(ship) || !BrinkoObjectManager::Instance)
        return;
    const std::vector<Vec3> positions = CirclePositions(ship->GetDamageTargetPosition());
    for (const Vec3 position : positions) {
        const auto circle = BrinkoObjectManager::Instance->GetWorldSprite<SceneObject>(E_WORLD_SPRITE::MORTAR_CIRCLE);
        // A circle that the pool cannot supply is left out of the list, and so no shell is fired
        // for it.
        if (!circle)
            continue;
        TargetCirlces.push_back(circle);
        circle->SetPosition(position);
        circle->SetLocalScale(Vec3(CircleRadius));
        circle->SetActive(true);
    }
}

// Waits with >= rather than ==, so a count that has already moved past this barrage also ends the
// wait.
Routine Item_MortarBarrage::SpawnMortars(int barrage) {
    // The shells wait for the circles that they fall on.
    co_await Until([this, barrage] { return CirclesOfBarrage >= barrage; });
    if (!MortarProjectie)
        co_return;
    PlayLaunchSFX();
    // One shell item serves every barrage, so its settings are written again each time from the
    // item's present values.
    Item_BasicProjectile& shell = *MortarProjectie;
    shell.StatusEffects = StatusEffects;
    shell.WeaponToFire = WeaponToFire;
    shell.DamageRange = DamageRange;
    shell.OnLaunchVFX = OnLaunchVFX;
    shell.InAirVFX = InAirVFX;
    shell.OnHitVFX = OnHitVFX;
    shell.OnSplashVFX = OnSplashVFX;
    // One launch sound serves the whole barrage.
    shell.OnLaunchSFX = E_GAME_SFX::NONE;
    shell.OnHitSFX = OnHitSFX;
    shell.OnSplashSFX = OnSplashSFX;

    // A copy, because SpawnCircles or StashCircles may clear the list while this routine waits
    // between shells.
    const std::vector<Ref<SceneObject>> circles = TargetCirlces;
    const Ref<Ship> ship = GameManager::GetPlayer();
    for (const Ref<SceneObject>& circle : circles) {
        // Asked again before each shell, so a ship that sinks in mid-barrage fires no more of
        // them.
        if (!IsStillAfloat(ship))
            co_return;
        // A circle stashed in the meantime gets no shell, but its turn still takes
        // TimeBetweenMortars, which keeps the rhythm of the others.
        if (circle && circle->IsActiveInScene())
            shell.FireToPosition(ship->GetFirePosition(), circle->Position(), true);
        co_await Seconds(TimeBetweenMortars);
    }
}

// Clearing the list means that a second call, such as the one that opens SpawnCircles, finds
// nothing to put away twice.
void Item_MortarBarrage::StashCircles() {
    for (const Ref<SceneObject>& circle : TargetCirlces)
        StashOrDestroy(circle);
    TargetCirlces.clear();
}

// The aircraft.

void Item_Aircraft::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    // Fire in this class does not lower the flag as the other items here do, so each equipping
    // starts by lowering it.
    IsFiring = false;
}

void Item_Aircraft::Fire() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    // Taken only when none is held; firing again moves the same aircraft back to the ship's side.
    if (!AircraftInstance && BrinkoObjectManager::Instance)
        AircraftInstance = BrinkoObjectManager::Instance->GetWeapon<Projectile_Follow>(E_POOL_WEAPON::AIRCRAFT);
    // Returns ahead of ShipItem::Fire, so an attempt with no aircraft or ship does not go through
    // the base class's firing.
    if (!AircraftInstance || !ship) {
        Log::Error("No aircraft to find");
        return;
    }
    SceneObject& aircraft = AircraftInstance->Self();
    // One unit to the ship's own right and one up, so the starting point turns with the ship.
    aircraft.SetPosition(ship->Self().Position() + ship->Self().Right() + ship->Self().Up());
    aircraft.SetLayerOfTree(ship->Self().Layer());
    // Its gun hits as hard as the item says.
    if (AircraftEscort* escort = aircraft.Get<AircraftEscort>(); escort && escort->Gun) {
        escort->Gun->DamageRange = DamageRange;
        escort->Gun->StatusEffects = StatusEffects;
    }
    // Activated before StopAllRoutines, because a routine begun by activation would outlive a stop
    // that came first.
    aircraft.SetActive(true);
    // An escort is no shot: it stays until its item lets it go, rather than for a shot's time.
    AircraftInstance->StopAllRoutines();
    ShipItem::Fire();
}

void Item_Aircraft::OnItemEnd() {
    // Emptying the field makes the next equipping's Fire take an aircraft from the pool again.
    StashOrDestroy(std::exchange(AircraftInstance, {}));
    ShipItem::OnItemEnd();
}

// The lightning storm.

void Item_LightningStorm::Fire() {
    ShipItem::Fire();
    Storm = StartRoutine(StartLightningStorm());
    IsFiring = false;
}

// Music and weather stop first, the light fades down, the cloud appears and the strikes run; then
// all of it is undone. The local object covers a routine that is destroyed while it waits: its
// destructor restores at once what the normal ending restores step by step.
Routine Item_LightningStorm::StartLightningStorm() {
    // However the storm ends, even with the run, the sky, the sea and its music come back.
    struct ClearsTheSky {
        Ref<ParticleEmitter> Cloud;
        bool Cleared = false;
        ~ClearsTheSky() {
            if (Cleared)
                return;
            if (BrinkoAudioManager::BGMManager)
                BrinkoAudioManager::BGMManager->ResetBGMVolume();
            // The scene is searched for its light only while a game manager exists, since this may
            // run as the game is torn down.
            if (SunLight* light = GameManager::Instance() ? SceneLight() : nullptr)
                light->LightColor = Color::White;
            if (GameManager::WEATHER_MANAGER)
                GameManager::WEATHER_MANAGER->ResumeWeather();
            if (Cloud) {
                if (auto* controller = Cloud->Self().GetInChildren<StormCloudController>(Inactive::Include))
                    controller->StopParticle();
                StashOrDestroy(Cloud);
            }
        }
    } sky;

    const Ref<Ship> ship = GameManager::GetPlayer();
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->SetBGMVolume(0);
    if (GameManager::WEATHER_MANAGER)
        GameManager::WEATHER_MANAGER->StopWeather();
    // Runs beside the fade rather than after it: with the default delay of 0 the sound comes as
    // the sky starts to darken.
    InvokePauseable(this, [this] { PlayLaunchSFX(); }, LightningProps.TimeBeforeSFX);
    co_await ChangeLightColor(LightningProps.LightColor, LightningProps.ColorFadeInTime);

    if (BrinkoObjectManager::Instance)
        sky.Cloud = BrinkoObjectManager::Instance->GetVFX(OnLaunchVFX);
    // The controller may sit on the effect's root or below it, and the effect is not yet
    // activated, so inactive objects are searched too.
    StormCloudController* cloud =
        sky.Cloud ? sky.Cloud->Self().GetInChildren<StormCloudController>(Inactive::Include) : nullptr;
    const InGameCamera* camera = InGameCamera::Instance();
    // Without a controller or a camera the cloud is not shown, but the strikes still go ahead.
    if (cloud && camera) {
        sky.Cloud->Self().SetActive(true);
        cloud->Self().SetParent(&camera->Self(), Keep::LocalPose);
        cloud->Self().SetLocalPosition(CloudOffset);
        cloud->Self().SetLocalRotation(FromEuler(CloudRotation));
        cloud->Self().SetActive(true);
        cloud->PlayParticle();
    }

    // Comes back when Duration is spent or when the ship is lost; both lead through the same
    // closing steps.
    co_await ExecuteLightningStrikes(ship);

    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->ResetBGMVolume();
    // Stopped before the fade and stashed after it, so the cloud has ColorFadeOutTime to end in.
    if (cloud)
        cloud->StopParticle();
    co_await ChangeLightColor(Color::White, LightningProps.ColorFadeOutTime);
    if (GameManager::WEATHER_MANAGER)
        GameManager::WEATHER_MANAGER->ResumeWeather();
    // A cloud below the effect's root rode on the camera alone: it goes home with its effect.
    if (cloud && sky.Cloud && cloud != sky.Cloud->Self().Get<StormCloudController>())
        cloud->Self().SetParent(&sky.Cloud->Self(), Keep::LocalPose);
    StashOrDestroy(sky.Cloud);
    // Must come last: sky is destroyed as the routine ends, and without this mark it would restore
    // everything and stash the cloud a second time.
    sky.Cleared = true;
}

// Blends from whatever colour the light has now, so it serves both darkening and brightening. A
// fade of 1 second at 0.25 a frame sets 0, 0.25, 0.5 and 0.75 of the way, and the last lines then
// set the end colour exactly. A fade of 0 skips the loop, and with it the division, and jumps to
// the end.
Routine Item_LightningStorm::ChangeLightColor(Color endColor, float fadeTime) {
    SunLight* light = SceneLight();
    if (!light)
        co_return;
    const Ref<SunLight> sun = light;
    const Color start = sun->LightColor;
    // The light is checked on every pass because it may go while the routine waits for a frame.
    for (float t = 0; t < fadeTime && sun;) {
        if (!GameManager::GameIsPaused()) {
            sun->LightColor = start + (endColor - start) * std::clamp(t / fadeTime, 0.f, 1.f);
            t += Time::Delta();
        }
        co_await NextFrame();
    }
    if (sun)
        sun->LightColor = endColor;
}

Routine Item_LightningStorm::ExecuteLightningStrikes(Ref<Ship> ship) {
    co_await Seconds(LightningProps.TimeBeforeStrikes);
    // The wait before the first strike is not counted. Each strike adds its drawn gap, so with the
    // defaults and a target always at hand, 10 seconds hold between 13 strikes (gaps of 0.8) and
    // 34 (gaps of 0.3).
    for (float elapsed = 0; elapsed < Duration;) {
        // The storm ends with the ship that called it.
        if (!IsStillAfloat(ship))
            co_return;
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        Ref<IDamageable> target;
        // The ship may be dereferenced here because it was found afloat in this same pass, with no
        // wait in between.
        if (GetRandomEnemy(*ship, target)) {
            PlayLaunchSFX();
            ExecuteSingleStrike(*target);
            const float wait = LightningProps.TimeBetweenStrikes.GetRandom();
            co_await Seconds(wait);
            co_await NextFrame();
            elapsed += wait;
        } else {
            // With no target it tries again next frame, and the time still counts, so a storm over
            // an empty sea ends too.
            co_await NextFrame();
            elapsed += Time::Delta();
        }
    }
    co_await NextFrame();
}

// Draws once and does not try another: an entry that is empty or has no Damageable gives false,
// and the caller's loop draws again on the next frame.
bool Item_LightningStorm::GetRandomEnemy(const Ship& ship, Ref<IDamageable>& target) const {
    const auto& targets = ship.Targets();
    if (targets.empty())
        return false;
    // The upper bound has to be exclusive: with 3 targets the last index is 2. The check for an
    // empty list must stay ahead of the draw.
    const auto& chosen = targets[static_cast<std::size_t>(Random.Int(0, CountOf(targets)))];
    target = chosen ? chosen->Damageable : nullptr;
    return static_cast<bool>(target);
}

void Item_LightningStorm::ExecuteSingleStrike(IDamageable& target) {
    const auto bolt = BrinkoObjectManager::Instance
                          ? BrinkoObjectManager::Instance->GetWeapon<UpdateLineRendererOffset>(WeaponToFire)
                          : nullptr;
    if (!bolt)
        return;
    // Played here as the bolt is set off, and only when the pool gave one.
    BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX, 1, true, true);
    // A target aimed at (2, 0, 3) is struck from (2, 5, 8).
    bolt->Self().SetPosition(target.GetDamageTargetPosition() + Axis::Up * BoltHeight + Axis::Forward * BoltNorth);
    bolt->Self().SetActive(true);
    bolt->StartLightning({.StartPosition = bolt->Self().Position(),
                          .Target = &target,
                          .OnHitVFX = LightningProps.OnLightningStrikeVFX,
                          .StrikeTime = StrikeTime,
                          .StayTime = StayTime,
                          .Damage = Damage()});
}

} // namespace skerrow
