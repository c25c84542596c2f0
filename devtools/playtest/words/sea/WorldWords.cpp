#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

namespace skerrow::playtest {
namespace {

const Command moor("moor X Z", "Puts the ship and the camera at a place on the sea.",
                   [](Playthrough&, Arguments& arguments) {
                       const double x = arguments.Number();
                       const double z = arguments.Number();
                       Ship& ship = PlayerShip();
                       ship.Self().SetPosition(Vec3(x, 0, z));
                       // A ship put somewhere has not sailed there, so no quest counts the distance.
                       ship.LastTransformPosition = ship.Self().Position();
                       InGameCamera::Instance()->SetToTargetPosition();
                   });

} // namespace
} // namespace skerrow::playtest
