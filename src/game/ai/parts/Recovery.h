#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/TimedActions.h"

namespace skerrow {

class Body;

/// Heals a unit that is out of the fight by a twentieth each second. It goes when the unit is whole or fights again.
class HealOverTime : public Component {
    REFLECTED(HealOverTime);

protected:
    void OnEnable() override { OnUnaggroed(); }
    virtual Routine HealTimed();

private:
    void OnAggroed() { Destroy(this); }
    void OnUnaggroed();
};

/// The same, after some unpaused seconds.
class HealOverTime_Delayed : public HealOverTime {
    REFLECTED(HealOverTime_Delayed);

public:
    float Delay = 10;

protected:
    Routine HealTimed() override;
};

/// Brakes a unit that is out of the fight. It goes when the unit stands still or fights again.
class StopOverTime : public Component {
    REFLECTED(StopOverTime);

protected:
    void OnEnable() override { OnUnaggroed(); }
    void OnDestroy() override { RemovePauseableEvent(StopEvent); }

private:
    void OnAggroed() { Destroy(this); }
    void OnUnaggroed();
    void Brake();

    Ref<Body> RbComp;
    TimedAction StopEvent;
};

inline namespace BrinkoObjectExtensions {

/// Does nothing for a missing object.
void StartHealOverTime(SceneObject* object, float delay);

} // namespace BrinkoObjectExtensions

} // namespace skerrow
