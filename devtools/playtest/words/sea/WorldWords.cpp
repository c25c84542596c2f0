/*
 * Gives playtest scripts a word that sets the ship down at a place without sailing there, and a
 * probe that counts the islands charted round it. Both work on the live ship found through
 * PlayerShip(), so a run has to be under way; the probe needs the map as well.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/Island.h"
#include "game/world/map/UIMapManager.h"

namespace skerrow::playtest {
namespace {

const Command moor("moor X Z", "Puts the ship and the camera at a place on the sea.",
                   [](Playthrough&, Arguments& arguments) {
                       // The script's second number is z, since the sea lies in the x and z plane;
                       // y is set to 0, the water's level.
                       const double x = arguments.Number();
                       const double z = arguments.Number();
                       Ship& ship = PlayerShip();
                       ship.Self().SetPosition(Vec3(x, 0, z));
                       // A ship put somewhere has not sailed there, so no quest counts the distance.
                       ship.LastTransformPosition = ship.Self().Position();
                       // The camera moves last, when the ship already lies at its new place.
                       InGameCamera::Instance()->SetToTargetPosition();
                   });

// As far round the ship as the map gathers islands for the minimap.
constexpr float ChartedRadius = 50;

const Probe chartedIslands("charted-islands", "How many islands the minimap shows within its reach of the ship.",
                           [](Arguments&) {
                               const UIMapManager* map = UIMapManager::Instance.Get();
                               if (!map)
                                   throw Missing("there is no map");
                               const SceneObject& at = PlayerShip().Self();
                               int near = 0;
                               // Empty references in the map's list are passed over, and an island
                               // exactly 50 away still counts.
                               for (const Ref<Island>& island : *map->Islands)
                                   if (island && DistanceTo(island->Self(), at) <= ChartedRadius)
                                       ++near;
                               return near;
                           });

} // namespace
} // namespace skerrow::playtest
