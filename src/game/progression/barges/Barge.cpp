#include "game/progression/barges/Barge.h"

#include "engine/scene/Reflect.h"
#include "game/core/managers/GameManager.h"

namespace skerrow {

REFLECT(Barge_Damageable, Component);
REFLECT(Barge, Component);

Ref<Barge_Damageable> Barge::AddBarge(const Barge_Damageable& prefab, bool) {
    const Vec3 astern = GameManager::GetPlayerPosition();
    Barge_Damageable& barge = SpawnCopy(prefab, astern, {});
    barge.Self().SetActive(true);
    return barge;
}

void Barge::RemoveBarge(Barge_Damageable* barge) {
    if (barge)
        Destroy(&barge->Self());
}

} // namespace skerrow
