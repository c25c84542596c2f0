#include "game/weapons/CrosshairTimer.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"

namespace skerrow {

REFLECT(CrosshairTimer, Component, FIELDS(TextMeshComp));
REFLECT(DragCrosshairTimer, Component, FIELDS(TextMeshComp));

// PENDING: the full count.
Routine CrosshairTimer::StartCountdown(int countdown) {
    for (Countdown = CountdownTimer = countdown; Countdown >= 0; --Countdown) {
        if (TextMeshComp)
            TextMeshComp->Text = std::to_string(Countdown);
        co_await Seconds(1);
    }
    OnItemFire.Raise(*this);
}

// PENDING: the drag and the pause.
void DragCrosshairTimer::StartCountdown(int countdown) {
    CountdownTimer = countdown;
    StartRoutine(CountDown());
}

Routine DragCrosshairTimer::CountDown() {
    for (Countdown = CountdownTimer; Countdown >= 0; --Countdown)
        co_await Seconds(1);
    OnItemFire.Raise(*this);
}

} // namespace skerrow
