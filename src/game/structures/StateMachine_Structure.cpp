/*
 * Runs the timed states of a structure: building leads to idle, while buying or preparing a
 * service leads to a collectable state and from there to idle. The base class does the counting,
 * the events and the pending notification, and each state supplies its texts and its successor. A
 * state can be entered with time already on its clock, so entering may pass straight on to the
 * next one. Texts come from the structure and its selected service, and fall back to defaults or
 * empty strings when either is absent.
 */
#include "game/structures/StateMachine_Structure.h"

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "game/hud/InGameHUD.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoNotificationsManager.h"
#include "game/structures/Structure.h"
#include "game/structures/StructureService.h"

#include <algorithm>

namespace skerrow {
namespace {

// Gives a borrowed pointer, null when there is no structure or no selected service. Callers test
// it and use it at once, and do not keep it.
const ServiceProperties* SelectedProperties(const Structure* structure, bool owned) {
    if (!structure)
        return nullptr;
    const Ref<StructureService> service = structure->GetSelectedService();
    return service ? &service->GetProperties(owned) : nullptr;
}

std::string ReadyTitle(const ServiceProperties* properties) {
    return properties ? properties->CollectName + " Ready!" : std::string();
}

} // namespace

REFLECT(StateMachine_Structure, Component);

// A negative target becomes 0. The structure is looked up on the machine's own object and may be
// null, which is why the methods below test it.
State_StructureBase::State_StructureBase(StateMachine_Structure& machine, int targetTime)
    : OwningStructure(machine.Self().Get<Structure>()), StateMachineComp(&machine),
      TargetTime(std::max(targetTime, 0)) {}

// A time beyond the target is kept: 90 of 60 stays 90, and Enter then sees a timer that has run
// out. A time of -20 becomes 0.
State_StructureBase::State_StructureBase(StateMachine_Structure& machine, int currentTime, int targetTime)
    : State_StructureBase(machine, targetTime) {
    // A clock set back while the game was closed must not leave a count below 0.
    CurrentTime = std::clamp(currentTime, 0, std::max(TargetTime, currentTime));
}

void State_StructureBase::LogConstructor(int timesGiven) const {
    switch (timesGiven) {
    case 0: return Log::Info("{0} Default Constructor.", TypeName());
    case 1: return Log::Info("{0} TargetTime Constructor. Target {1}", TypeName(), TargetTime);
    default:
        return Log::Info("{0} CurrentTime TargetTime Constructor. Current {1} Target {2}", TypeName(), CurrentTime,
                         TargetTime);
    }
}

std::string State_StructureBase::GetDisplayName() const {
    return StructureName();
}

std::string State_StructureBase::GetIconName() const {
    return OwningStructure ? OwningStructure->GetIconName() : std::string();
}

std::string State_StructureBase::GetNotificationTitle() const {
    return StructureName();
}

std::string State_StructureBase::GetNotificationMessage() const {
    return StructureName() + " has an update!";
}

// The same for each state of one structure, so that Exit can cancel what Enter or AddToCurrentTime
// scheduled. Neither the structure's ID nor the player's name may change in between, or the cancel
// would miss.
int State_StructureBase::NotificationId() const {
    if (!OwningStructure || !PlayerProfile::LoadedProfile)
        return 0;
    return static_cast<int>(StableHash(OwningStructure->ID + PlayerProfile::LoadedProfile->PlayerName));
}

std::string State_StructureBase::StructureName() const {
    return OwningStructure ? OwningStructure->DisplayName : std::string();
}

void State_StructureBase::Enter() {
    Log::Info("{0} Entered {1}.", StructureName(), TypeName());
    // Done before the timer check, so the captain's log is marked even if the state is passed over
    // at once.
    if (ProgressState() == E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT && InGameHUD::Instance && OwningStructure) {
        InGameHUD::Instance->NotifiyCaptainsLog(E_NOTIFICATION_TYPE::CAPTAINS_LOG_PAGE1);
        OwningStructure->NotifyCaptainsLog = true;
    }
    // A timer that ran out while the player was away.
    if (HasTimer() && CurrentTime >= TargetTime) {
        // A state passed over in this way raises no entered event, no refresh and no notification
        // of its own. Nothing may follow the switch, since this state is no longer the current
        // one.
        SwitchToNextState();
        return;
    }
    InvokeOnStateEntered();
    if (OwningStructure)
        OwningStructure->OnRefresh.Raise();
    if (HasTimer() && CurrentTime < TargetTime)
        ScheduleNotification();
}

// Checks before it counts. From 0 with a target of 3, the clock shows 1 at once, 2 after one
// second and 3 after two, and the state ends after three.
Routine State_StructureBase::Tick() {
    // The switch at the end can drop the machine's hold on this state while the routine is still
    // running in it.
    const std::shared_ptr<State> keepAlive = shared_from_this();
    for (;;) {
        if (CurrentTime >= TargetTime) {
            Log::Info("{0} Done ticking!. About to Switch state!", TypeName());
            FinishTimer();
            co_return;
        }
        CurrentTime = std::clamp(CurrentTime + 1, 0, TargetTime);
        InvokeOnStateTicked();
        co_await Seconds(1);
    }
}

void State_StructureBase::Exit() {
    Log::Info("{0} Exited {1}.", StructureName(), TypeName());
    // Keeps a message from arriving for a state that was left early.
    BrinkoNotificationsManager::Instance()->CancelNotification(NotificationId());
    InvokeOnStateExited();
}

// Also works before the count is full, since it fills it. Ticking stops before the switch, so that
// the old count does not run on into the next state, and listeners get a last tick at the full
// time.
void State_StructureBase::FinishTimer() {
    if (StateMachineComp)
        StateMachineComp->StopTick();
    CurrentTime = TargetTime;
    InvokeOnStateTicked();
    SwitchToNextState();
}

// Stays within the timer: 50 of 60 plus 30 gives 60, and minus 80 gives 0. Reaching the target
// does not switch the state here; Tick finds it at its next turn.
void State_StructureBase::AddToCurrentTime(int seconds) {
    CurrentTime = std::clamp(CurrentTime + seconds, 0, TargetTime);
    InvokeOnStateTicked();
    // The due time has moved, so the message is scheduled again under the same id. A full count
    // schedules nothing.
    if (HasTimer() && CurrentTime < TargetTime)
        ScheduleNotification();
}

void State_StructureBase::ScheduleNotification() const {
    BrinkoNotificationsManager::Instance()->SchedulePendingNotification(
        NotificationId(), E_NOTIFICATION_CHANNEL::GAME, GetNotificationTitle(), GetNotificationMessage(),
        Clock::Now() + TimeSpan::Seconds(GetRemainingBuildTime()));
}

// Building.
std::string StructureState_Building::GetNotificationTitle() const {
    // The text is fixed when the message is scheduled, while the building still goes on, so Level
    // is read then. Level 1 or no structure gives the building title, level 2 the upgrade title.
    return OwningStructure && OwningStructure->Level > 1 ? "Upgrade Complete!" : "Building Complete!";
}

std::string StructureState_Building::GetNotificationMessage() const {
    return OwningStructure ? OwningStructure->NotificationMessage : std::string();
}

void StructureState_Building::SwitchToNextState() {
    if (StateMachineComp)
        StateMachineComp->SwitchTo<StructureState_Idle>();
}

// Services.
std::string StructureState_BuyingService::GetDisplayName() const {
    // A service being bought reads the properties for one not yet owned.
    // StructureState_PreparingService differs in asking for the owned ones.
    const auto* properties = SelectedProperties(OwningStructure.Get(), false);
    return properties ? properties->ProgressName : std::string();
}

std::string StructureState_BuyingService::GetIconName() const {
    const auto* properties = SelectedProperties(OwningStructure.Get(), false);
    return properties ? properties->SpriteName : std::string();
}

std::string StructureState_BuyingService::GetNotificationTitle() const {
    return ReadyTitle(SelectedProperties(OwningStructure.Get(), false));
}

std::string StructureState_BuyingService::GetNotificationMessage() const {
    const auto* properties = SelectedProperties(OwningStructure.Get(), false);
    return properties ? properties->NotificationMessage : std::string();
}

void StructureState_BuyingService::SwitchToNextState() {
    // Both service states end here, so what follows does not depend on whether the service was
    // bought or prepared.
    if (StateMachineComp)
        StateMachineComp->SwitchTo<StructureState_ReadyToCollect>();
}

std::string StructureState_PreparingService::GetDisplayName() const {
    const auto* properties = SelectedProperties(OwningStructure.Get(), true);
    return properties ? properties->ProgressName : std::string();
}

std::string StructureState_PreparingService::GetIconName() const {
    const auto* properties = SelectedProperties(OwningStructure.Get(), true);
    return properties ? properties->SpriteName : std::string();
}

std::string StructureState_PreparingService::GetNotificationTitle() const {
    return ReadyTitle(SelectedProperties(OwningStructure.Get(), true));
}

std::string StructureState_PreparingService::GetNotificationMessage() const {
    const auto* properties = SelectedProperties(OwningStructure.Get(), true);
    return properties ? properties->NotificationMessage : std::string();
}

void StructureState_PreparingService::SwitchToNextState() {
    if (StateMachineComp)
        StateMachineComp->SwitchTo<StructureState_ReadyToCollect>();
}

std::string StructureState_ReadyToCollect::GetNotificationTitle() const {
    // Reads the owned properties even when the state was reached by buying.
    return ReadyTitle(SelectedProperties(OwningStructure.Get(), true));
}

std::string StructureState_ReadyToCollect::GetNotificationMessage() const {
    const auto* properties = SelectedProperties(OwningStructure.Get(), true);
    // A structure named Fort with a CollectName of Rum gives "Fort is Ready to Collect Rum!".
    return StructureName() + " is Ready to Collect " + (properties ? properties->CollectName : std::string()) + "!";
}

void StructureState_ReadyToCollect::SwitchToNextState() {
    // Closes the round in the same idle state that a finished building leads to.
    if (StateMachineComp)
        StateMachineComp->SwitchTo<StructureState_Idle>();
}

} // namespace skerrow
