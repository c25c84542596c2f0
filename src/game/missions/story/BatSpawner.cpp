#include "game/missions/story/BatSpawner.h"

#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Places.h"
#include "game/ship/Ship.h"
#include "game/world/OpenWater.h"

namespace skerrow {

REFLECT(BatSpawner, Component, FIELDS(SpawnTimerRange, EnemyPrefab, Timer));

Ref<BatSpawner> BatSpawner::SpawnEnemy(Ref<BrinkoEnemy> enemyPrefab, FloatRange timerRange) {
    BatSpawner& spawner = SceneObject::Create("BatSpawner").Add<BatSpawner>();
    spawner.SpawnTimerRange = timerRange;
    spawner.Timer = timerRange.GetRandom();
    spawner.EnemyPrefab = enemyPrefab;
    return &spawner;
}

void BatSpawner::OnUpdate() {
    if (GameManager::GameIsPaused() || !GameManager::IsPlayerAlive() || !EnemyPrefab || (Enemy && Enemy->Health() > 0))
        return;
    Timer -= Time::Delta();
    if (Timer > 0)
        return;
    Timer = SpawnTimerRange.GetRandom();
    SpawnBat();
}

void BatSpawner::SpawnBat() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship || !EnemyPrefab)
        return;
    // Points 4 to 10 of ten lie from 144 degrees round to the x axis: behind and beside a ship that heads north. Its
    // keel is on the water, so a place within an island's shore is drawn again: a bat set down there would never
    // get out, and no other would come while it lived.
    const auto drawPlace = [&] {
        const int point = Random.Int(FirstPoint, LastPoint + 1);
        const float radius = Random.Float(NearRadius, FarRadius);
        return Flat(BrinkoStatics::GetPositionOnCircle(ship->Self().Position(), point, CirclePoints, radius));
    };
    Vec3 place = drawPlace();
    for (int draw = 1; draw < Draws && !IsOpenWater(place, Clearance); ++draw)
        place = drawPlace();
    if (!IsOpenWater(place, Clearance))
        place = NearestOpenWater(place);
    BrinkoEnemy& bat = SpawnCopy(*EnemyPrefab, WithY(place, FlyingHeight), Quat());
    bat.Self().SetActive(true);
    bat.Activate();
    Enemy = &bat;
}

} // namespace skerrow
