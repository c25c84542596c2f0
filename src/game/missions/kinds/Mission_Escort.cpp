/*
 * Leads a flotilla of friendly ships to another hut, where enough of them must arrive. Initialize
 * picks the hut and SetData finds the saved one again; both then spawn NumAlive ships, start the
 * countdown and listen. Each kill lowers NumAlive, and falling below RequiredAmount or running out
 * of time cancels the mission. Reaching the hut and cancelling both have to release the hut, the
 * pointer, the timer and the listeners.
 */
#include "game/missions/kinds/Mission_Escort.h"

#include "engine/base/Text.h"
#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/SmallBehaviours.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Places.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/missions/kinds/MissionEnds.h"
#include "game/ship/Ship.h"
#include "game/world/map/Waypoint.h"

#include <charconv>
#include <limits>

namespace skerrow {

namespace {

constexpr float FlotillaRadius = 2.5f;
/// The circle that the survivors close up on, inside the hut.
constexpr float MooringRadius = 0.35f;
// Strong drag brings a ship that is given up to rest.
constexpr float DriftingDrag = 10;

} // namespace

REFLECT(Mission_Escort, Mission, FIELDS(FriendToEscort, NumExtraToSpawn));

std::string Mission_Escort::GetDescription() const {
    return fmt::format("Escort {} {} where {} must survive.", NumAlive,
                       FriendToEscort ? FriendToEscort->EntityName : "ships", RequiredAmount);
}

// Any hut in the list other than the giver itself will do, at whatever distance; the giver is left
// out because it may be found by its own search.
bool Mission_Escort::CanBeOfferedBy(const MissionGiver& giver) const {
    const FloatRange anywhere{0, std::numeric_limits<float>::max()};
    return std::ranges::any_of(MissionGiver::FindNearestInRange(giver.Self().Position(), anywhere),
                               [&](const Ref<MissionGiver>& other) { return other.Get() != &giver; });
}

void Mission_Escort::SetMissionRewards(bool isHighReward, bool highNumberRewards) {
    Mission::SetMissionRewards(isHighReward, highNumberRewards);
    // Must follow the base call, which settles RequiredAmount. With 3 required and 2 spares, five
    // ships set out.
    NumAlive = RequiredAmount + NumExtraToSpawn;
}

void Mission_Escort::Initialize() {
    const Ship* ship = GameManager::GetPlayer();
    const Vec3 from = ship ? ship->GetDamageTargetPosition() : Vec3(0);
    const Ref<MissionGiver> hut = MissionGiver::FindInRangeByDifficulty(from, RequiredAmount, TargetRange, Difficulty);
    // No other idle hut in these waters: there is nowhere to bring them.
    if (!hut)
        return CancelOnceGiven(*this);
    SetTarget(*hut);
    // The giver being dealt with now comes first, then the mission's own, and last the ship's
    // position.
    const MissionGiverBase* start = MissionGiverBase::Current ? MissionGiverBase::Current.Get() : Giver.Get();
    SpawnFlotilla(start ? start->WorldPosition() : from);
    StartCountdown();
    Listen();
}

void Mission_Escort::SetTarget(MissionGiver& hut) {
    Target = &hut;
    hut.OnMissionGiven();
    Pointer = Waypoint::GetWaypoint(&hut.Self(), true, SpriteColor);
}

// Does nothing without a prefab or with no ship alive, so NumAlive must be set before the call.
void Mission_Escort::SpawnFlotilla(Vec3 center) {
    if (!FriendToEscort || NumAlive <= 0)
        return;
    for (const Vec3 point : BrinkoStatics::GetPositionsOnCircle(center, NumAlive, FlotillaRadius)) {
        BrinkoFriend& escort = SpawnCopy(*FriendToEscort, Flat(point), Quat());
        escort.Self().SetActive(true);
        escort.GodMode = true;
        escort.ToggleShadows();
        escort.Activate();
        // Each ship reports its own death, which is how NumAlive keeps step with the flotilla.
        escort.OnKill().Add(this, &Mission_Escort::CheckNumAlive);
        SpawnedFriends.push_back(&escort);
    }
}

// A Timer of 0 means no time limit. The routine runs on the GameManager and not on the mission, so
// it has to be stopped by hand when the mission ends.
void Mission_Escort::StartCountdown() {
    if (Timer > 0 && GameManager::Instance())
        TimerRoutine = GameManager::Instance()->StartRoutine(TickTimer());
}

void Mission_Escort::Listen() {
    MissionManager::OnGiverReached.Add(this, &Mission_Escort::OnReached);
    GameManager::OnPlayerKilled.Add(this, [this] { Expire(); });
}

// With five ships and 3 required, two may be lost; the third loss leaves 2 and cancels the
// mission.
void Mission_Escort::CheckNumAlive() {
    --NumAlive;
    if (NumAlive < RequiredAmount && MissionManager::Instance)
        MissionManager::Instance->CancelMission(this);
}

// Raises the starting value and then one tick a second. From 3 the listeners get 3 and 2 at once,
// then 1 and 0, and the cancelling follows a second after the 0, three seconds in all.
Routine Mission_Escort::TickTimer() {
    OnTimerTick.Raise(Timer);
    while (Timer >= 1) {
        // While the game is paused the next tick is held back, frame by frame.
        while (GameManager::GameIsPaused())
            co_await NextFrame();
        --Timer;
        OnTimerTick.Raise(Timer);
        co_await Seconds(1);
    }
    if (MissionManager::Instance)
        MissionManager::Instance->CancelMission(this);
}

// Filters SpawnedFriends afresh at each call, since the list keeps entries for ships that have
// died or are gone.
std::vector<Ref<BrinkoFriend>> Mission_Escort::Survivors() const {
    std::vector<Ref<BrinkoFriend>> alive;
    for (const Ref<BrinkoFriend>& escort : SpawnedFriends)
        if (escort && !escort->IsDead())
            alive.push_back(escort);
    return alive;
}

void Mission_Escort::OnReached(MissionGiverBase& giver) {
    // Other huts on the way raise the same event and are ignored.
    if (!Target || !(*Target == giver))
        return;
    MissionManager::OnGiverReached.RemoveAll(this);
    // The exchange clears the member first, so the pointer is told only once.
    if (Pointer)
        std::exchange(Pointer, {})->OnDestinationReached();

    const Vec3 hut = Flat(Target->WorldPosition());
    // At least one berth is asked for, so that the modulo below never divides by zero.
    const std::vector<Vec3> berths = BrinkoStatics::GetPositionsOnCircle(hut, std::max(NumAlive, 1), MooringRadius);
    int berth = 0;
    for (const Ref<BrinkoFriend>& escort : Survivors()) {
        // Its orders, not the fight, take it into the hut: it stays under the AI manager's hand.
        escort->StandDown();
        escort->SetTargetable(false);
        UnitBehaviorInfo& orders = *escort->BehaviorInfo;
        orders.CanAttack = false;
        orders.OverrideMove = true;
        orders.StartPos = hut;
        // Berths are handed out in order and start again from the first if there are more ships
        // than berths.
        orders.TargetPos = Flat(berths[berth++ % CountOf(berths)]);
    }

    // Stopped before completing, or the countdown would run on and cancel a mission already won.
    TimerRoutine.Stop();
    GameManager::OnPlayerKilled.RemoveAll(this);
    Target->OnMissionFinished();
    CompleteMission();
}

// Those left afloat give up: they drift where they are and are gone once out of sight.
void Mission_Escort::OnMissionCancelled() {
    MissionManager::OnGiverReached.RemoveAll(this);
    GameManager::OnPlayerKilled.RemoveAll(this);
    if (Target)
        Target->OnMissionFinished();
    if (Pointer)
        std::exchange(Pointer, {})->OnDestinationReached();
    TimerRoutine.Stop();
    for (const Ref<BrinkoFriend>& escort : Survivors()) {
        // Detached first, so that a drifting ship lost later no longer lowers the count of a
        // mission that is over.
        escort->OnKill().RemoveAll(this);
        escort->UnAggro();
        escort->SetTargetable(false);
        if (const Ref<Body> body = escort->RigidbodyComponent()) {
            // A kinematic body is no longer pushed about by forces or collisions.
            body->IsKinematic = true;
            body->Drag = DriftingDrag;
        }
        escort->ToggleEntityComponents(false);
        escort->StopAllRoutines();
        // The check keeps a ship from getting the component twice.
        if (!escort->Self().Get<DestroyWhenOffscreen>())
            escort->Self().Add<DestroyWhenOffscreen>();
    }
}

SavedMissionData Mission_Escort::GenerateSaveData() const {
    SavedMissionData data = Mission::GenerateSaveData();
    // The number of ships left travels as text in MissionInfo, and SetData reads it back.
    data.MissionInfo = std::to_string(NumAlive);
    data.TargetPositions = {Target ? Target->WorldPosition() : Vec3(0)};
    return data;
}

// The survivors gather round the ship again, and a countdown starts from the full time.
void Mission_Escort::SetData(const SavedMissionData& data) {
    Mission::SetData(data);
    // Zeroed first because from_chars leaves its target alone when it finds no number; the count
    // is then 0 and no ship is spawned.
    NumAlive = 0;
    std::from_chars(data.MissionInfo.data(), data.MissionInfo.data() + data.MissionInfo.size(), NumAlive);
    if (!data.TargetPositions.empty())
        if (const Ref<MissionGiver> hut = As<MissionGiver>(TryFindGiverAtPosition(data.TargetPositions.front())))
            SetTarget(*hut);
    const Ship* ship = GameManager::GetPlayer();
    // Without a ship the flotilla gathers at the giver, and without either at the origin.
    SpawnFlotilla(ship ? ship->GetDamageTargetPosition() : Giver ? Giver->WorldPosition() : Vec3(0));
    StartCountdown();
    Listen();
}

} // namespace skerrow
