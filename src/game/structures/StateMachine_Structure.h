#pragma once

#include "game/core/data/StateMachine.h"
#include "game/profile/records/SavedStructureData.h"

#include <string>

namespace skerrow {

class Structure;
class StateMachine_Structure;

/// One step of a structure's timer: a count of whole seconds up to a target. A target of 0 means no timer.
class State_StructureBase : public State {
public:
    explicit State_StructureBase(StateMachine_Structure& machine, int targetTime = 0);
    State_StructureBase(StateMachine_Structure& machine, int currentTime, int targetTime);

    Ref<Structure> OwningStructure;
    Ref<StateMachine_Structure> StateMachineComp;
    int CurrentTime = 0;
    int TargetTime = 0;

    void Enter() override;
    Routine Tick() override;
    void Exit() override;
    /// Sets the count to the target and moves on.
    void FinishTimer();
    /// Clamped to 0 and the target; reaching the target here leaves the switch to the running tick.
    void AddToCurrentTime(int seconds);

    virtual E_STRUCTURE_PROGRESS_STATE ProgressState() const { return E_STRUCTURE_PROGRESS_STATE::INVALID; }
    virtual std::string GetDisplayName() const;
    virtual std::string GetIconName() const;
    int GetCurrentBuildTime() const { return CurrentTime; }
    int GetTargetBuildTime() const { return TargetTime; }
    int GetRemainingBuildTime() const { return TargetTime - CurrentTime; }
    /// Not a number for a state without a timer.
    float GetBuildTimeDelta() const { return static_cast<float>(CurrentTime) / static_cast<float>(TargetTime); }
    bool IsBuilding() const { return CurrentTime < TargetTime; }
    virtual std::string GetNotificationTitle() const;
    virtual std::string GetNotificationMessage() const;
    /// The same on every run for one structure id and player, so that a later run replaces the notification.
    int NotificationId() const;

    void SwitchToNextState() override {}
    /// Names the constructor that took that many times.
    void LogConstructor(int timesGiven) const;

    /// The state's kind, as the log names it.
    virtual std::string TypeName() const = 0;

protected:
    bool HasTimer() const { return TargetTime > 0; }

    /// The structure's own name, which the log gives whatever the state shows.
    std::string StructureName() const;

private:
    void ScheduleNotification() const;
};

class StructureState_Idle final : public State_StructureBase {
public:
    using State_StructureBase::State_StructureBase;
    E_STRUCTURE_PROGRESS_STATE ProgressState() const override { return E_STRUCTURE_PROGRESS_STATE::IDLE; }

protected:
    std::string TypeName() const override { return "StructureState_Idle"; }
};

class StructureState_Building final : public State_StructureBase {
public:
    using State_StructureBase::State_StructureBase;
    E_STRUCTURE_PROGRESS_STATE ProgressState() const override { return E_STRUCTURE_PROGRESS_STATE::BUILDING; }
    std::string GetNotificationTitle() const override;
    std::string GetNotificationMessage() const override;
    void SwitchToNextState() override;

protected:
    std::string TypeName() const override { return "StructureState_Building"; }
};

/// Researching a service that is not owned yet.
class StructureState_BuyingService final : public State_StructureBase {
public:
    using State_StructureBase::State_StructureBase;
    E_STRUCTURE_PROGRESS_STATE ProgressState() const override { return E_STRUCTURE_PROGRESS_STATE::BUYING_SERVICE; }
    std::string GetDisplayName() const override;
    std::string GetIconName() const override;
    std::string GetNotificationTitle() const override;
    std::string GetNotificationMessage() const override;
    void SwitchToNextState() override;

protected:
    std::string TypeName() const override { return "StructureState_BuyingService"; }
};

class StructureState_PreparingService final : public State_StructureBase {
public:
    using State_StructureBase::State_StructureBase;
    E_STRUCTURE_PROGRESS_STATE ProgressState() const override { return E_STRUCTURE_PROGRESS_STATE::PREPARING_SERVICE; }
    std::string GetDisplayName() const override;
    std::string GetIconName() const override;
    std::string GetNotificationTitle() const override;
    std::string GetNotificationMessage() const override;
    void SwitchToNextState() override;

protected:
    std::string TypeName() const override { return "StructureState_PreparingService"; }
};

class StructureState_ReadyToCollect final : public State_StructureBase {
public:
    using State_StructureBase::State_StructureBase;
    E_STRUCTURE_PROGRESS_STATE ProgressState() const override { return E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT; }
    std::string GetNotificationTitle() const override;
    std::string GetNotificationMessage() const override;
    void SwitchToNextState() override;

protected:
    std::string TypeName() const override { return "StructureState_ReadyToCollect"; }
};

/// The timer of the structure on the same object.
class StateMachine_Structure : public StateMachine<State_StructureBase> {
    REFLECTED(StateMachine_Structure);

public:
    /// Every state is made here, so that its making is logged with its kind.
    template <class S, class... Args>
    void SwitchTo(Args... args) {
        const auto state = std::make_shared<S>(*this, args...);
        state->LogConstructor(sizeof...(Args));
        SwitchState(state);
    }

    std::string GetDisplayName() const { return CurrentState() ? CurrentState()->GetDisplayName() : std::string(); }
    std::string GetIconName() const { return CurrentState() ? CurrentState()->GetIconName() : std::string(); }
    int GetCurrentBuildTime() const { return CurrentState() ? CurrentState()->GetCurrentBuildTime() : 0; }
    int GetTargetBuildTime() const { return CurrentState() ? CurrentState()->GetTargetBuildTime() : 0; }
    int GetRemainingBuildTime() const { return CurrentState() ? CurrentState()->GetRemainingBuildTime() : 0; }
    float GetBuildTimeDelta() const { return CurrentState() ? CurrentState()->GetBuildTimeDelta() : 0.0f; }
    E_STRUCTURE_PROGRESS_STATE GetProgressState() const {
        return CurrentState() ? CurrentState()->ProgressState() : E_STRUCTURE_PROGRESS_STATE::INVALID;
    }
    void AddToCurrentTime(int seconds) {
        if (CurrentState())
            CurrentState()->AddToCurrentTime(seconds);
    }

protected:
    bool ShouldTick() const override {
        return CurrentState() && CurrentState()->TargetTime > 0 &&
               CurrentState()->CurrentTime < CurrentState()->TargetTime;
    }
};

} // namespace skerrow
