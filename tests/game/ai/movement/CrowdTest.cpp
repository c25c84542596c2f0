#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

/// The ships that fight together: each people's as their camps mix them, and each band of hunters.
struct Fleet {
    std::string Name;
    std::vector<std::string> Ships;
};

std::vector<Fleet> Fleets() {
    std::vector<Fleet> fleets;
    for (const char* people : {"Native", "Bandit", "Human", "Orc", "Elf", "Dwarf", "Viking"}) {
        Fleet& fleet = fleets.emplace_back(Fleet{people, {}});
        for (const auto& [size, count] : {std::pair{"Small", 3}, {"Medium", 3}, {"Large", 2}})
            for (int i = 0; i < count; ++i)
                fleet.Ships.push_back(fmt::format("Units/{}/Ship_{}", people, size));
    }
    const auto hunters = [&](const char* name, std::initializer_list<const char*> ships) {
        Fleet& fleet = fleets.emplace_back(Fleet{name, {}});
        for (const char* ship : ships)
            fleet.Ships.push_back(fmt::format("Units/Hunters/{}", ship));
    };
    hunters("Sea patrol",
            {"Patrol_Small", "Patrol_Small", "Patrol_Medium", "Patrol_Medium", "Patrol_Large", "Patrol_Flagship"});
    hunters("Marauders", {"Speedster", "Speedster", "Chaser", "Chaser", "Dumper", "BigRig"});
    hunters("Pirates", {"Turtle", "Turtle", "Jaws", "Jaws", "Hammerhead"});
    return fleets;
}

/// Centres this near lie hull to hull.
constexpr float HullToHull = 0.7f;
/// A hull whose middle is this near land lies against the shore.
constexpr float AgainstTheShore = 0.45f;

/// What a fleet did while it chased the ship.
struct Watch {
    /// The longest that two of its ships lay hull to hull without a break, and which two.
    float LongestContact = 0;
    std::string Pair;
    /// The most often a second that one ship's turn changed hands.
    float MostRudderFlips = 0;
    /// The longest that one ship lay against a shore.
    float LongestAshore = 0;
    /// The furthest that one ship kept from the ship, at its nearest.
    float Straggler = 0;
};

class Crowds : public SeaTest {
protected:
    Crowds() {
        // The ship sails on, unarmed and unsinkable, so that only the chase is watched.
        Profile().RemoveItemsFromShips(Profile().NextShipID);
        PlayerProfile::RefreshShipInventory();
        Player().GodMode = true;
    }

    /// The fleet at anchor in a camp's spacing astern and to port of the ship, then woken.
    static std::vector<Ref<BrinkoEnemy>> Muster(const Fleet& fleet) {
        std::vector<Ref<BrinkoEnemy>> ships;
        const Vec3 camp = Player().Self().ToWorld({-4, 0, -5});
        for (int i = 0; i < std::ssize(fleet.Ships); ++i) {
            const Vec3 berth = camp + Vec3(1.3f * static_cast<float>(i % 4), 0, 1.5f * static_cast<float>(i / 4));
            auto& ship = SpawnCopy(Resources::Require<BrinkoEnemy>(fleet.Ships[i]), berth, Quat());
            ship.Self().SetActive(true);
            ship.ClearAttackBehaviors();
            ships.push_back(&ship);
        }
        RunFrames();
        for (const Ref<BrinkoEnemy>& ship : ships)
            ship->Activate();
        return ships;
    }

    static void Scuttle(const std::vector<Ref<BrinkoEnemy>>& ships) {
        for (const Ref<BrinkoEnemy>& ship : ships)
            DestroyNow(ship->Self());
        RunFrames();
    }

    /// Lets the fleet close in, then watches it while the ship sails on, turns a third of the way round to starboard,
    /// and back to port.
    static Watch Chase(const Fleet& fleet, const std::vector<Ref<BrinkoEnemy>>& ships,
                       const std::function<Ref<SceneObject>()>& stage = {}) {
        RunSeconds(12);
        const Ref<SceneObject> scenery = stage ? stage() : nullptr;
        const size_t count = ships.size();
        std::vector<float> lastYaw(count), lastTurn(count, 0), flips(count, 0), ashore(count, 0),
            nearest(count, INFINITY);
        std::vector<std::vector<float>> contact(count, std::vector<float>(count, 0));
        for (size_t i = 0; i < count; ++i)
            lastYaw[i] = ships[i]->Self().Euler().y;

        Watch watch;
        float watched = 0;
        const auto sail = [&](float seconds) {
            for (float t = 0; t < seconds; t += Time::PhysicsStep) {
                RunFrames();
                watched += Time::PhysicsStep;
                for (size_t i = 0; i < count; ++i) {
                    const SceneObject& hull = ships[i]->Self();
                    const float turn = DeltaAngle(lastYaw[i], hull.Euler().y);
                    if (std::abs(turn) > 0.05f && std::abs(lastTurn[i]) > 0.05f && turn * lastTurn[i] < 0)
                        ++flips[i];
                    lastYaw[i] = hull.Euler().y;
                    lastTurn[i] = turn;
                    nearest[i] = std::min(nearest[i], Distance(hull.Position(), Player().Self().Position()));

                    const bool onShore = !Physics::OverlapSphere(hull.Position(), AgainstTheShore,
                                                                 STATIC_OBSTACLE_LAYER_MASK, 1, Triggers::Ignore)
                                              .empty();
                    ashore[i] = onShore ? ashore[i] + Time::PhysicsStep : 0;
                    watch.LongestAshore = std::max(watch.LongestAshore, ashore[i]);

                    for (size_t j = i + 1; j < count; ++j) {
                        float& run = contact[i][j];
                        run = Distance(hull.Position(), ships[j]->Self().Position()) < HullToHull
                                  ? run + Time::PhysicsStep
                                  : 0;
                        if (run > watch.LongestContact) {
                            watch.LongestContact = run;
                            watch.Pair = fleet.Ships[i] + " and " + fleet.Ships[j];
                        }
                    }
                }
            }
        };
        const auto helm = [&](Key key, float seconds) {
            Input::Post(device::KeyMoved{key, 1});
            sail(seconds);
            Input::Post(device::KeyMoved{key, 0});
        };
        sail(8);
        helm(Key::D, 1);
        sail(6);
        helm(Key::A, 1);
        sail(6);

        for (size_t i = 0; i < count; ++i) {
            watch.MostRudderFlips = std::max(watch.MostRudderFlips, flips[i] / watched);
            watch.Straggler = std::max(watch.Straggler, nearest[i]);
        }
        if (scenery)
            DestroyNow(*scenery);
        return watch;
    }
};

// Ships that share a way of moving are given places apart, but ships of two ways are not, and one that makes for
// another's place shoves and is shoved for as long as the chase lasts.
TEST_F(Crowds, EveryFleetClosesInAndKeepsItsShipsApartAndSteady) {
    for (const Fleet& fleet : Fleets()) {
        const std::vector<Ref<BrinkoEnemy>> ships = Muster(fleet);
        const Watch watch = Chase(fleet, ships);
        EXPECT_LT(watch.LongestContact, 3) << fleet.Name << ": " << watch.Pair;
        EXPECT_LT(watch.MostRudderFlips, 1) << fleet.Name;
        EXPECT_LT(watch.Straggler, 5) << fleet.Name;
        Scuttle(ships);
    }
}

// The ship runs close along an island's shore, over which the places to port of it lie for a while.
TEST_F(Crowds, EveryFleetRoundsAnIslandWithoutStrandingOrPilingOnItsShore) {
    for (const Fleet& fleet : Fleets()) {
        const std::vector<Ref<BrinkoEnemy>> ships = Muster(fleet);
        const Watch watch = Chase(fleet, ships, [] {
            SceneObject& island = Spawn("{base: Isles/Land}");
            island.SetPosition(Player().Self().ToWorld({-5.2f, 0, 12}));
            return Ref(&island);
        });
        // Ships whose places lie over the land press against the shore while the ship goes by, but slide on after it.
        EXPECT_LT(watch.LongestContact, 6) << fleet.Name << ": " << watch.Pair;
        EXPECT_LT(watch.LongestAshore, 6) << fleet.Name;
        EXPECT_LT(watch.MostRudderFlips, 1) << fleet.Name;
        EXPECT_LT(watch.Straggler, 5) << fleet.Name;
        Scuttle(ships);
    }
}

} // namespace
} // namespace skerrow
