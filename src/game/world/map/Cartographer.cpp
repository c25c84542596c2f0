/*
 * Runs a cartographer's hut from the menu to the distant view. The menu's callback starts Reveal,
 * which opens the map and hands over to RevealPlace. A touch on the map stores the place, lifts
 * the fog and closes the map; RevealPlace, waiting for that, moves the activation trigger there,
 * shows the place and opens the map again. Once the player closes this second map, Reveal lets the
 * ship and the units go. IsAdvanced and DiscoverLocation carry the choice between these steps.
 */
#include "game/world/map/Cartographer.h"

#include "engine/animation/Animated.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/ai/IBrinkoAI.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/radar/RadarController.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/weapons/RegisterEntityOnTouch.h"
#include "game/world/Interaction.h"
#include "game/world/map/FogOfWar.h"
#include "game/world/map/UICartographerMenu.h"
#include "game/world/map/UIMapManager.h"
#include "game/world/map/UpdateMapPosition.h"
#include "game/world/volumes/EntityActivationTrigger.h"

namespace skerrow {

REFLECT(Cartographer, Component, FIELDS(TargetCircle, RadarControllerTemplate, IgnoreLayer),
        OPERATIONS(OpenCartographerMenu, StartDiscoverProcess, ShowOnMap));
REFLECT(CartographerMapRevealer, Component, FIELDS(Lifetime));

void Cartographer::OnCreate() {
    TransformComp = &Self();
    if (TargetCircle)
        TargetCircle->SetActive(false);
    // The hut starts hidden and appears when something calls Activate.
    Deactivate();
    InteractionComp = &Self().Add<Interaction>();
    InteractionComp->TargetCircle = TargetCircle;
    InteractionComp->OnInteract = {this, &Cartographer::OpenCartographerMenu};
}

// A hut without a child counts as inactive, and so does one whose child is on beneath a parent
// that is off.
bool Cartographer::IsActive() const {
    return Self().ChildCount() > 0 && Self().Child(0).IsActiveInScene();
}

void Cartographer::Activate() {
    if (Self().ChildCount() > 0)
        Self().Child(0).SetActive(true);
}

void Cartographer::Deactivate() {
    if (Self().ChildCount() > 0)
        Self().Child(0).SetActive(false);
}

// TransformComp is set in OnCreate, so a position asked for before that comes from the object
// itself.
Vec3 Cartographer::WorldPosition() const {
    return TransformComp ? TransformComp->Position() : Self().Position();
}

void Cartographer::ShowOnMap() {
    if (const Ref<UpdateMapPosition_BigMap> marker = TryGetComponentInChildren<UpdateMapPosition_BigMap>(Self()))
        marker->SetShowType(E_MAP_SHOW_TYPE::ALWAYS, true);
    if (const Ref<UpdateMapPosition_Minimap> marker = TryGetComponentInChildren<UpdateMapPosition_Minimap>(Self()))
        marker->SetEnabled(true);
}

void Cartographer::OpenCartographerMenu() {
    const InGameHUD* hud = InGameHUD::Instance;
    const Ref<UICartographerMenu> menu = hud ? TryGetComponentInChildren<UICartographerMenu>(hud->Self()) : nullptr;
    if (!menu)
        return;
    // Set at every opening, so the menu answers to the hut that opened it last.
    menu->OnRevealCallback = {this, &Cartographer::StartDiscoverProcess};
    menu->Self().SetActive(true);
}

void Cartographer::StartDiscoverProcess(bool isAdvanced) {
    // Stored before the routine starts, because both Reveal and OnDetectTouch read it. A reveal
    // still under way is stopped, so that two never share one DiscoverLocation.
    IsAdvanced = isAdvanced;
    StopAllRoutines();
    StartRoutine(Reveal());
}

Routine Cartographer::Reveal() {
    const Ref<UIMapManager> map = UIMapManager::Instance;
    const Ref<InGameHUD> hud = InGameHUD::Instance;
    if (!map || !hud)
        co_return;
    map->MapMode = IsAdvanced ? E_MAP_MODE::CARTOGRAPHER_ADVANCED : E_MAP_MODE::CARTOGRAPHER;
    hud->OpenMap(map->MapMode);
    hud->ToggleContainers(false);

    co_await RevealPlace();

    // Ends the block that OnDetectTouch put on input. The map is open again by now, and the player
    // needs input to close it.
    UiInput::IgnoreAll = false;
    map->MapMode = E_MAP_MODE::DEFAULT;
    // Everything stays frozen until the player closes the map. The map is tested on each frame
    // because it may vanish during the wait.
    while (map && map->IsMapOpen())
        co_await NextFrame();
    ResumeAllBehaviors();
    if (hud)
        hud->ToggleContainers(true);
}

Routine Cartographer::RevealPlace() {
    const Ref<UIMapManager> map = UIMapManager::Instance;
    map->OnDetectTouch.Add(this, &Cartographer::OnDetectTouch);
    // OnDetectTouch closes the map after storing the place, which ends this wait.
    while (map && map->IsMapOpen())
        co_await NextFrame();
    if (map)
        map->OnDetectTouch.Remove(this, &Cartographer::OnDetectTouch);

    // Runs on a timer that ignores pauses, while this routine goes on without waiting for it.
    InvokeUnpauseable(this, [] { StopAllBehaviors(); }, FreezeDelay);
    // The map camera rides on the trigger, so moving the trigger brings the view to the place. It
    // must stop following first, or it would be drawn back to the ship.
    if (const Ref<EntityActivationTrigger> trigger = GameManager::ACTIVATION_TRIGGER) {
        trigger->ShouldFollow = false;
        trigger->Self().SetPosition(Flat(DiscoverLocation));
    }
    const Ref<SceneObject> revealer = FogOfWar::SpawnMapRevealer(DiscoverLocation);
    co_await Seconds(RevealerWait);

    Ref<RadarController> radar;
    if (IsAdvanced) {
        PlaySoundEffect(E_GAME_SFX::SUBMARINE_RADAR_PING);
        if (BrinkoObjectManager* pools = BrinkoObjectManager::Instance)
            if (const Ref<RegisterEntityOnTouch> sweep =
                    pools->GetWeapon<RegisterEntityOnTouch>(E_POOL_WEAPON::RADAR_GATHER_TARGETS)) {
                // The layer and place are set before the sweep is switched on, so that it never
                // gathers targets where it was last used.
                sweep->Self().SetLayer(IgnoreLayer);
                sweep->Self().SetPosition(WithY(DiscoverLocation, SweepHeight));
                sweep->Self().SetActive(true);
                // Stashed 6 seconds from here, about a second before the 2 + 5 seconds of the
                // waits below are over.
                Stash(sweep, RadarSweepLifetime);
            }
        co_await Seconds(PingWait);
        if (RadarControllerTemplate) {
            radar = &SpawnCopy(*RadarControllerTemplate, Flat(DiscoverLocation), Quat());
            radar->MarkEnemiesWithTargetLock = true;
        }
    }
    // The plain look lasts 0.5 + 5 = 5.5 seconds in all, the advanced one 0.5 + 2 + 5 = 7.5.
    co_await Seconds(ShowPlaceWait);

    if (radar)
        radar->MarkEnemiesWithTargetLock = false;
    if (revealer)
        Destroy(*revealer);
    if (const Ref<EntityActivationTrigger> trigger = GameManager::ACTIVATION_TRIGGER) {
        trigger->ShouldFollow = true;
        // Put back at the ship at once, so that the view doesn't have to travel from the distant
        // place.
        if (const Ship* ship = GameManager::GetPlayer())
            trigger->Self().SetPosition(Flat(ship->Self().Position()));
    }
    if (const Ref<InGameHUD> hud = InGameHUD::Instance)
        hud->OpenMapToPosition(DiscoverLocation, E_MAP_MODE::DEFAULT);
}

void Cartographer::OnDetectTouch(Vec3 worldLocation) {
    // Input is blocked from the touch until Reveal lifts it, so the player can't act during the
    // show.
    UiInput::IgnoreAll = true;
    // Must be stored before CloseMap, since RevealPlace reads it as soon as it sees the map
    // closed.
    DiscoverLocation = worldLocation;
    FogOfWar::RevealAtLocation(worldLocation, IsAdvanced);
    if (InGameHUD::Instance)
        InGameHUD::Instance->CloseMap();
}

// The ship can't steer during the show, so it is also made untargetable and put in god mode. Units
// lose their attack and their motors stop. ResumeAllBehaviors must follow, or all of this stays in
// force.
void Cartographer::StopAllBehaviors() {
    if (Ship* ship = GameManager::GetPlayer()) {
        ship->SetTargetable(false);
        ship->GodMode = true;
        if (const Ref<BoatMotor> motor = ship->MotorComponent())
            motor->CanMove = false;
    }
    if (const BrinkoAIManager* ai = GameManager::AI_MANAGER)
        for (IBrinkoAI* unit : ai->GetBattleAIs())
            if (unit && unit->BehaviorInfo) {
                unit->BehaviorInfo->CanAttack = false;
                if (const Ref<BoatMotor> motor = unit->BehaviorInfo->MotorComponent)
                    motor->Stop();
            }
}

void Cartographer::ResumeAllBehaviors() {
    if (Ship* ship = GameManager::GetPlayer()) {
        ship->SetTargetable(true);
        ship->GodMode = false;
        if (const Ref<BoatMotor> motor = ship->MotorComponent())
            motor->CanMove = true;
    }
    // The list is read afresh, so a unit that joined during the show is handled too.
    if (const BrinkoAIManager* ai = GameManager::AI_MANAGER)
        for (IBrinkoAI* unit : ai->GetBattleAIs())
            if (unit && unit->BehaviorInfo) {
                unit->BehaviorInfo->CanAttack = true;
                if (const Ref<BoatMotor> motor = unit->BehaviorInfo->MotorComponent)
                    motor->Resume();
            }
}

// Switched-off children are searched as well, so parts that the template's animation turns on
// later are found here.
void CartographerMapRevealer::OnCreate() {
    AnimComp = Self().GetInChildren<Animated>(Inactive::Include);
    CameraComp = Self().GetInChildren<Camera>(Inactive::Include);
    CloudParticle = Self().GetInChildren<ParticleEmitter>(Inactive::Include);
}

} // namespace skerrow
