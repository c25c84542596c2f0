#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Condition.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

namespace skerrow::playtest {
namespace {

/// One frame by a thing that waits for the ship and sails on as she keeps beside it: circling it while she is near,
/// else making for it, standing off a shore that holds her on the way.
void KeepBy(Playthrough& play, ShoreWatch& shore, Vec3 place, float radius) {
    const Ship* ship = GameManager::GetPlayer();
    if (!ship || !GameManager::IsPlayerAlive() || GameManager::GameIsPaused())
        return CircleOnce(play, place, radius);
    const Vec3 offset = Flat(place - ship->Self().Position());
    if (Length(offset) <= 2 * radius) {
        shore = {};
        return CircleOnce(play, place, radius);
    }
    HoldHelmTowards(play, *ship, shore.Heading(offset));
    play.Frame();
}

const Command keepBeside(
    "keep-beside THING RADIUS until CONDITION [within TIME]",
    "Keeps beside a thing that waits for the ship, such as a fleet under escort, circling it at that distance and "
    "making for it whenever it is more than twice that far, off a shore that holds the ship too, until the condition "
    "holds.",
    [](Playthrough& play, Arguments& arguments) {
        const Word& thing = arguments.Next();
        const auto radius = static_cast<float>(arguments.Number());
        arguments.Expect("until");
        const Arguments condition = arguments.TakeUpTo("within");
        ShoreWatch shore;
        // Where it was last seen, which the ship circles while it is out of sight.
        Vec3 place = PlayerShip().Self().Position();
        play.WaitOut(
            [&] {
                Arguments words = condition;
                const Verdict verdict = Judge(words);
                if (verdict.Holds)
                    return std::string();
                if (const std::vector<SceneObject*> found = FindThings(thing); !found.empty())
                    place = found.front()->Position();
                KeepBy(play, shore, place, radius);
                return verdict.Seen;
            },
            arguments.Take("within") ? arguments.Duration() : SailLimit);
        LetGoOfTheHelm(play);
    });

} // namespace
} // namespace skerrow::playtest
