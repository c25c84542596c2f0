#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"

namespace skerrow {

class BrinkoEnemy;

/// Keeps one bat about the player's ship: a random while after the last one has gone down, the next swoops in from
/// somewhere astern.
class BatSpawner : public Component {
    REFLECTED(BatSpawner);

public:
    static constexpr int CirclePoints = 10;
    static constexpr int FirstPoint = 4, LastPoint = 10;
    static constexpr float NearRadius = 15, FarRadius = 30;
    static constexpr float FlyingHeight = 1.5f;
    /// Tries at a place on open water with this much room about it, before the open water nearest the last.
    static constexpr int Draws = 8;
    static constexpr float Clearance = 1;

    FloatRange SpawnTimerRange;
    Ref<BrinkoEnemy> EnemyPrefab;
    /// The bat about now.
    Ref<BrinkoEnemy> Enemy;
    /// Seconds of unpaused play before the next bat.
    float Timer = -1;

    /// On a new object of its own, with its first wait drawn from the range.
    static Ref<BatSpawner> SpawnEnemy(Ref<BrinkoEnemy> enemyPrefab, FloatRange timerRange);

    void SpawnBat();

protected:
    void OnUpdate() override;
};

} // namespace skerrow
