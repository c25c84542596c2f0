/*
 * Checks the authored missions that move cargo or ships, and reports those that lack an asset or
 * have a count they cannot run with. It also looks at the deliveries as a whole, so that no cargo
 * type is left without a mission that carries it.
 */
#include "engine/assets/ContentCheck.h"
#include "game/ai/BrinkoFriend.h"
#include "game/ai/movement/HomingMovement.h"
#include "game/missions/kinds/Mission_Delivery.h"
#include "game/missions/kinds/Mission_Escort.h"
#include "game/missions/kinds/Mission_TowDelivery.h"
#include "game/progression/barges/Barge.h"
#include "game/progression/barges/BargeTrigger.h"

#include <set>

// What deliveries, tows and escorts need of their assets.
namespace skerrow {
namespace {

const ContentRule cargoMissions("Cargo missions", [](ContentCheck& check) {
    std::set<E_CARGO_TYPE> carried;
    for (const Mission_Delivery* delivery : check.All<Mission_Delivery>()) {
        // AddDelivery hangs no barge without a prefab and no load without a mesh, yet still opens
        // the delivery, so a gap here would otherwise show only in play.
        check.Expect(delivery->BargePrefab && delivery->CargoData.MeshGo, *delivery,
                     "a delivery needs a barge and a load to put on it");
        check.Expect(delivery->Amount.RangeStart >= 1, *delivery, "a delivery carries at least one barge");
        carried.insert(delivery->CargoData.CargoType);
    }
    for (const E_CARGO_TYPE type : EnumValues<E_CARGO_TYPE>())
        check.Expect(carried.contains(type), "Missions/", fmt::format("no delivery carries {}", type));

    for (const Mission_TowDelivery* tow : check.All<Mission_TowDelivery>())
        check.Expect(tow->TriggerToSpawn && tow->BargeToSpawn && tow->MeshToSpawn, *tow,
                     "a tow needs a pick-up point, a barge to tow and the vessel on both");

    for (const Mission_Escort* escort : check.All<Mission_Escort>()) {
        const BrinkoFriend* friendly = escort->FriendToEscort.Get();
        check.Expect(friendly && As<AIMovementBehavior_Escortee>(friendly->MovementBehavior.Get()), *escort,
                     "an escort's ships must follow the ship and know their way into the hut");
        // With 3 required and -1 spares, NumAlive would start at 2 and be short from the outset,
        // while CheckNumAlive compares the two only after a kill.
        check.Expect(escort->Amount.RangeStart >= 1 && escort->NumExtraToSpawn >= 0, *escort,
                     "an escort needs at least one ship to arrive, and no fewer spares than none");
    }
});

} // namespace
} // namespace skerrow
