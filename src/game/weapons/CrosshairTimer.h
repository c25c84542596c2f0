#pragma once

#include "engine/scene/Component.h"

// Crosshairs that count down the seconds to a strike.
namespace skerrow {

class Camera;
class Label;

/// Shown over the ship while an artillery strike is on its way. Its owner runs the count in a routine of its own.
class CrosshairTimer : public Component {
    REFLECTED(CrosshairTimer);

public:
    using ItemFireEvent = Event<CrosshairTimer&>;

    Ref<Label> TextMeshComp;
    int CountdownTimer = 0;
    int Countdown = 0;
    /// Raised once the count has run out.
    ItemFireEvent OnItemFire;

    /// Shows N, N-1 ... 0 a second apart, paused or not, and fires a second after the 0.
    Routine StartCountdown(int countdown);

protected:
    void ShowCount();
};

/// A marker that the player drags over the water while its count runs, and where the strike falls when it is over.
/// Its count stands still while the game is paused.
class DragCrosshairTimer : public Component {
    REFLECTED(DragCrosshairTimer);

public:
    using ItemFireEvent = Event<DragCrosshairTimer&>;

    /// The drag ray meets only this layer, where the owner lays the marker's collider.
    static constexpr int DragLayer = 13;

    Ref<Label> TextMeshComp;
    int CountdownTimer = 0;
    int Countdown = 0;
    ItemFireEvent OnItemFire;
    Ref<Camera> GameCamera;
    /// Its height is kept while dragging.
    Vec3 StartPos{0};
    bool IsDragging = false;

    void StartCountdown(int countdown);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Routine CountDown();
    void ShowCount();
    void FollowPointer();
};

} // namespace skerrow
