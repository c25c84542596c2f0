// The structure's operations on its timer.
#include "game/core/helpers/TransformExtensions.h"
#include "game/hud/InGameHUD.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/structures/StateMachine_Structure.h"
#include "game/structures/Structure.h"
#include "game/structures/StructureService.h"

#include <cmath>

namespace skerrow {
namespace {

constexpr int SaveEverySeconds = 60;

} // namespace

// Can be called any number of times: the component is found or added once and then remembered.
void Structure::InitializeStateMachine() {
    if (!StateMachineComp)
        StateMachineComp = &Self().GetOrAdd<StateMachine_Structure>();
}

// Creates the machine on demand, so operations that change the timer can rely on it. The const
// getters below check HasMachine and return a default instead.
StateMachine_Structure& Structure::Machine() {
    InitializeStateMachine();
    return *StateMachineComp;
}

// Listens to the state that is current now, so it must come after SwitchTo; called earlier, it
// would attach to the state being left.
void Structure::AddTimerListeners(bool isService) {
    const std::shared_ptr<State_StructureBase>& state = Machine().CurrentState();
    if (!state)
        return;
    if (isService) {
        state->OnStateTicked.Add(this, [this] { OnServiceTick(); });
        state->OnStateExited.Add(this, [this] { OnServiceComplete(); });
    } else {
        state->OnStateTicked.Add(this, [this] { OnBuildTick(); });
        state->OnStateExited.Add(this, [this] { OnBuildComplete(); });
    }
}

void Structure::StartBuildTimer() {
    // One default entry for each service, so that an index into GetServices is valid in OwnedData
    // too. Whatever was there before is dropped.
    OwnedData.assign(GetServices().size(), {});
    ReturnCaptureBar();
    Machine().SwitchTo<StructureState_Building>(TargetBuildTime);
    // Raised once by hand so that displays show the new timer without waiting for its first tick.
    OnBuildTimerTicked.Raise();
    AddTimerListeners(false);
    SaveStructures(true);
}

// Continues a saved timer. Unlike StartBuildTimer it leaves OwnedData alone and does not save.
void Structure::ResumeBuildTimer(int currentBuildTime) {
    ReturnCaptureBar();
    Machine().SwitchTo<StructureState_Building>(currentBuildTime, TargetBuildTime);
    AddTimerListeners(false);
}

void Structure::StartServiceTimer(int index) {
    const auto& services = GetServices();
    if (index < 0 || index >= std::ssize(services) || !services[index])
        return;
    InitializeStateMachine();
    SelectedIndex = index;
    // Ownership decides both the offer whose time is used and the state entered: a service not
    // owned yet is being bought, an owned one prepares its reward.
    const bool owned = OwnsService(index);
    const int target = services[index]->GetProperties(owned).BuildTime;
    if (owned)
        Machine().SwitchTo<StructureState_PreparingService>(target);
    else
        Machine().SwitchTo<StructureState_BuyingService>(target);
    OnServiceStarted.Raise();
    AddTimerListeners(true);
    // Called here and not in ResumeServiceTimer, so an effect tied to the purchase, such as
    // healing, is not repeated when a saved timer is restored.
    services[index]->OnServiceTimerStarted();
    OnServiceTimerTicked.Raise();
    SaveStructures(true);
}

void Structure::ResumeServiceTimer(int currentTime) {
    InitializeStateMachine();
    const Ref<StructureService> service = GetSelectedService();
    const bool owned = OwnsSelectedService();
    // The target is read from the service again, so a changed BuildTime also applies to timers
    // that were saved earlier. It is 0 if no service is selected.
    const int target = service ? service->GetProperties(owned).BuildTime : 0;
    if (owned)
        Machine().SwitchTo<StructureState_PreparingService>(currentTime, target);
    else
        Machine().SwitchTo<StructureState_BuyingService>(currentTime, target);
    AddTimerListeners(true);
    OnServiceStarted.Raise();
}

void Structure::CollectResource() {
    if (SelectedIndex < 0 || SelectedIndex >= std::ssize(OwnedData))
        return;
    // Read before the entry is marked owned below. Only a service that was owned already gives its
    // reward; otherwise this collection just makes it owned.
    const bool wasOwned = OwnedData[SelectedIndex].Owned;
    Log::Info("{0}.CollectResource at {1} is Owned? {2}", ClassName(), SelectedIndex, wasOwned);
    if (BrinkoAudioManager::SFXManager && ServiceTimerCompleteClip)
        BrinkoAudioManager::SFXManager->PlaySingleClip(ServiceTimerCompleteClip, 1, true, 0.75f, 1.25f);
    if (wasOwned)
        OnGiveResource();
    OwnedData[SelectedIndex].Owned = true;
    // The machine goes to idle before the save, so the saved state no longer has a reward waiting.
    Machine().SwitchTo<StructureState_Idle>();
    SaveStructures(true);
    OnServiceCompleted.Raise();
    OnRefresh.Raise();
}

void Structure::AddTime(int seconds, bool shouldSave) {
    Machine().AddToCurrentTime(seconds);
    if (shouldSave)
        SaveStructures(true);
}

// A timer that already ended, behind an ad or a confirmation, is not finished again: that would move a service
// ready to collect to idle and lose it.
void Structure::CompleteBuildTime() {
    // The state is held by its own shared pointer, which keeps it alive while FinishTimer runs,
    // even if the machine lets go of it meanwhile.
    if (!IsBuildComplete())
        if (const std::shared_ptr<State_StructureBase> state = Machine().CurrentState())
            state->FinishTimer();
    SaveStructures(true);
    OnRefresh.Raise();
}

// The price falls with progress and stays between 1 and the full amount. With an amount of 20, a
// delta of 0.25 gives 0.75 * 20 = 15, and a delta of 0.99 gives 0.2, which is raised to 1.
int Structure::GetInstantBuildAmount() const {
    const float delta = GetBuildTimeDelta();
    // Must come first: NaN would pass through the max and min below, and converting it to int is
    // undefined.
    if (std::isnan(delta))
        return 0;
    const auto amount = static_cast<float>(InstantBuildData.Amount);
    float price = (1.0f - delta) * amount;
    price = std::max(price, 1.0f);
    price = std::min(price, std::max(amount, 1.0f));
    return static_cast<int>(std::nearbyint(price));
}

// A reward ready to collect also counts as complete, since its timer has ended. Without a machine
// the answer is false.
bool Structure::IsBuildComplete() const {
    if (!HasMachine())
        return false;
    const E_STRUCTURE_PROGRESS_STATE state = GetProgressState();
    return state == E_STRUCTURE_PROGRESS_STATE::IDLE || state == E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT;
}

bool Structure::IsReadyToCollectService() const {
    return GetProgressState() == E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT;
}

E_STRUCTURE_PROGRESS_STATE Structure::GetProgressState() const {
    return HasMachine() ? StateMachineComp->GetProgressState() : E_STRUCTURE_PROGRESS_STATE::INVALID;
}

int Structure::GetCurrentBuildTime() const {
    return HasMachine() ? StateMachineComp->GetCurrentBuildTime() : 0;
}

int Structure::GetTargetBuildTime() const {
    return HasMachine() ? StateMachineComp->GetTargetBuildTime() : 0;
}

int Structure::GetBuildTimeRemaining() const {
    return HasMachine() ? StateMachineComp->GetRemainingBuildTime() : 0;
}

float Structure::GetBuildTimeDelta() const {
    return HasMachine() ? StateMachineComp->GetBuildTimeDelta() : 0.0f;
}

std::string Structure::GetCurrentName() const {
    return HasMachine() ? StateMachineComp->GetDisplayName() : std::string();
}

// Listeners on the timer states.
void Structure::OnBuildTick() {
    OnBuildTimerTicked.Raise();
    // Saves when the remaining time is a multiple of 60, so at 120 and 60 but not at 119. This
    // limits how much progress is lost without writing the profile on each tick.
    if (GetBuildTimeRemaining() % SaveEverySeconds == 0)
        SaveStructures(true);
}

void Structure::OnServiceTick() {
    OnServiceTimerTicked.Raise();
    if (GetBuildTimeRemaining() % SaveEverySeconds == 0)
        SaveStructures(true);
}

// Does nothing while the captain's log is showing, since the player sees the news there. Without a
// HUD only the flag is set.
void Structure::RaiseCaptainsLogBadge() {
    if (InGameHUD::Instance && InGameHUD::Instance->IsShowingCaptainsLog())
        return;
    if (InGameHUD::Instance)
        InGameHUD::Instance->NotifiyCaptainsLog(E_NOTIFICATION_TYPE::CAPTAINS_LOG_PAGE1);
    NotifyCaptainsLog = true;
}

void Structure::OnBuildComplete() {
    RaiseCaptainsLogBadge();
    if (!IsBuildComplete())
        return;
    ReturnCaptureBar();
    OnBuildCompleted.Raise();
    SaveStructures(true);
    ShowBuildCompleteMessage();
    OnRefresh.Raise();
}

void Structure::OnServiceComplete() {
    // The listener fires when the state is left, so this check lets only a finished timer count as
    // completion.
    if (!IsBuildComplete())
        return;
    InitializeStateMachine();
    // Ownership is set at the very end, so this test still sees the old value and the research
    // message appears only the first time. Listeners of the two events below see the old value as
    // well.
    if (!OwnsSelectedService())
        ShowServiceUnownedCompleteMessage();
    RaiseCaptainsLogBadge();
    OnServiceCompleted.Raise();
    OnRefresh.Raise();
    if (SelectedIndex >= 0 && SelectedIndex < std::ssize(OwnedData))
        OwnedData[SelectedIndex].Owned = true;
}

} // namespace skerrow
