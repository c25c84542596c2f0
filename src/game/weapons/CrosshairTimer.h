#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace skerrow {

class Label;

/// A pooled circle with a number that counts down a second at a time, and then tells its item to strike.
// PENDING: its look and the full count; this stands in until the aim timers land.
class CrosshairTimer : public Component {
    REFLECTED(CrosshairTimer);

public:
    using ItemFireEvent = Event<CrosshairTimer&>;

    Ref<Label> TextMeshComp;
    int CountdownTimer = 0;
    int Countdown = 0;
    ItemFireEvent OnItemFire;

    /// For its caller to run: it shows the count down to 0 and fires a second later.
    Routine StartCountdown(int countdown);
};

/// The same circle, which the player can drag over the water while it counts.
// PENDING: the drag and the pause; this stands in until the aim timers land.
class DragCrosshairTimer : public Component {
    REFLECTED(DragCrosshairTimer);

public:
    using ItemFireEvent = Event<DragCrosshairTimer&>;

    Ref<Label> TextMeshComp;
    int CountdownTimer = 0;
    int Countdown = 0;
    ItemFireEvent OnItemFire;

    /// Runs on the marker itself.
    void StartCountdown(int countdown);

private:
    Routine CountDown();
};

} // namespace skerrow
