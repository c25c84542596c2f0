/*
 * Reads a few of the loaded profile's counters and sets up encounters around the ship: sinking
 * units, mooring her beside a thing, dropping pickups, placing templates and breaking props. The
 * commands measure from the ship's present place, so a move by `moor-beside` changes what the
 * later ones reach. They play no frame themselves; what follows from them over time needs frames
 * from the words after them.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"
#include "game/world/pickups/CollectableItem_MoveToPlayer.h"
#include "game/world/props/DestructableObject.h"

namespace skerrow::playtest {
namespace {

const Probe goods("goods", "The loaded profile's goods.",
                  [](Arguments&) { return LoadedProfile().PlayerInventory.PlayerGoods; });
const Probe chests("chests", "The chests that the loaded profile has collected.",
                   [](Arguments&) { return LoadedProfile().TotalChestsCollected; });
const Probe props("props", "The props that the loaded profile has broken.",
                  [](Arguments&) { return LoadedProfile().TotalObstaclesDestroyed; });

// Ends the loop for a unit whose health does not fall, which would otherwise hold the script
// forever.
constexpr int MostHitsToSink = 100;

/// A boss takes many blows: one is capped, and a boss's health may be a few of them.
void SinkWithRewards(IDamageable& unit) {
    // Held by a Ref because a blow may do away with the unit. The loop tests it again before each
    // blow.
    const Ref<IDamageable> target = &unit;
    // Each blow asks for 1000 more than the health left. A unit with 500 is hit for 1500 and sinks
    // at once if nothing caps the blow; with a cap of 200 it would take three.
    for (int hit = 0; hit < MostHitsToSink && target && !target->IsDead() && target->Health() > 0; ++hit)
        target->Hit(target->Health() + 1000, true, true, true);
}

const Command sinkEnemy("sink-enemy DISTANCE",
                        "Sinks the nearest living enemy within that distance of the ship, with its rewards.",
                        [](Playthrough&, Arguments& arguments) {
                            const auto reach = static_cast<float>(arguments.Number());
                            // The dead are filtered out in the search itself, so that a wreck
                            // close by does not hide a living enemy farther off but still within
                            // reach.
                            const Ref<BrinkoEnemy> enemy =
                                NearestTo<BrinkoEnemy>(PlayerShip().Self().Position(), reach,
                                                       [](const BrinkoEnemy& unit) { return !unit.IsDead(); });
                            if (!enemy)
                                throw Failure("no enemy is that near");
                            SinkWithRewards(*enemy);
                        });

const Command sinkUnit("sink-unit THING", "Sinks a unit with its rewards, as the player's shots would.",
                       [](Playthrough&, Arguments& arguments) {
                           const Ref<IDamageable> unit = GetDamageable(FindThing(arguments.Next()));
                           // Covers both a thing that takes no damage and a unit already dead, so
                           // that a script cannot take a sinking that did nothing for a success.
                           if (!unit || unit->IsDead())
                               throw Failure("it is no living unit");
                           SinkWithRewards(*unit);
                       });

const Command moorBeside("moor-beside THING DISTANCE",
                         "Puts the ship and the camera that far west of a thing, facing it.",
                         [](Playthrough&, Arguments& arguments) {
                             const SceneObject& thing = FindThing(arguments.Next());
                             const auto distance = static_cast<float>(arguments.Number());
                             // West is towards smaller x: for a thing at x 50 and z 20 and a
                             // distance of 30, the ship lies at x 20 and z 20. The turn of 90
                             // degrees below then points her along x, at the thing.
                             const Vec3 at = Flat(thing.Position()) - Vec3(distance, 0, 0);
                             PlayerShip().Self().SetPose(at, FromEuler(0, 90, 0));
                             // The remembered position moves along with the ship, so that what
                             // compares it with her present one sees no jump.
                             PlayerShip().LastTransformPosition = at;
                             // Comes last, so that the camera takes its place from where the ship
                             // now lies.
                             InGameCamera::Instance()->SetToTargetPosition();
                         });

const Command drop("drop PICKUP DISTANCE AMOUNT", "Puts a pickup from the pool that far ahead of the ship.",
                   [](Playthrough&, Arguments& arguments) {
                       // The three words are read in their order before anything is checked or
                       // taken from the pool.
                       const std::string kind = arguments.Text();
                       const auto distance = static_cast<float>(arguments.Number());
                       const int amount = static_cast<int>(arguments.Number());
                       const auto id = ParseEnum<E_COLLECTABLE_ITEM>(kind);
                       // Checked before the pool is asked, so a mistyped name fails without taking
                       // a pickup out.
                       if (!id)
                           throw Failure(fmt::format("no pickup is called {}", kind));
                       const auto pickup = BrinkoObjectManager::Instance->GetCollectable<CollectableItem>(*id);
                       if (!pickup)
                           throw Failure("the pool gave nothing");
                       const SceneObject& ship = PlayerShip().Self();
                       // Flattened after the sum, so that a ship pitching on a wave does not lift
                       // the pickup off the water or sink it.
                       pickup->Self().SetPosition(Flat(ship.Position() + ship.Forward() * distance));
                       // Only pickups that fly to the player carry an amount. For the others the
                       // word is still needed in the script but changes nothing.
                       if (auto* flying = As<CollectableItem_MoveToPlayer>(pickup.Get()))
                           flying->Amount = amount;
                       // Switched on last, so that the pickup comes to life at its new place and
                       // with its amount already set.
                       pickup->Self().SetActive(true);
                   });

const Command place("place TEMPLATE DISTANCE", "Puts a copy of a template on the water that far ahead of the ship.",
                    [](Playthrough&, Arguments& arguments) {
                        const std::string path = arguments.Text();
                        const auto distance = static_cast<float>(arguments.Number());
                        const Ref<SceneObject> original = Resources::Load<SceneObject>(path);
                        if (!original)
                            throw Failure(fmt::format("no template is called {}", path));
                        const SceneObject& ship = PlayerShip().Self();
                        // The template itself is left as loaded, and only the copy joins the sea.
                        // It gets no rotation, so it does not turn with the ship's heading.
                        SpawnCopy(*original, Flat(ship.Position() + ship.Forward() * distance), Quat());
                    });

const Command breakProp("break DISTANCE", "Breaks the nearest whole prop within that distance of the ship.",
                        [](Playthrough&, Arguments& arguments) {
                            const auto reach = static_cast<float>(arguments.Number());
                            // Props already hit are passed over, so that repeated calls break one
                            // prop after another, from the nearest outwards, until none is left in
                            // reach.
                            const Ref<DestructableObject> prop = NearestTo<DestructableObject>(
                                PlayerShip().Self().Position(), reach,
                                [](const DestructableObject& found) { return !found.DidHit; });
                            if (!prop)
                                throw Failure("no prop is that near");
                            prop->Kill();
                        });

} // namespace
} // namespace skerrow::playtest
