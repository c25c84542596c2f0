#include "devtools/playtest/Helm.h"

#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

#include <array>

namespace skerrow::playtest {
namespace {

/// Within this of the heading, the bow counts as pointing there.
constexpr float AimSlack = 0.08f;

/// The buttons that close a reward which comes up on the way: a daily quest's, and a new title's at a level.
constexpr std::array<std::string_view, 2> RewardButtons{"Onward", "Splendid"};

} // namespace

float TurnTowards(Vec3 heading, Vec3 wanted) {
    return std::atan2(heading.z * wanted.x - heading.x * wanted.z, heading.x * wanted.x + heading.z * wanted.z);
}

void HoldHelmTowards(Playthrough& play, const Ship& ship, Vec3 wanted) {
    const float turn = TurnTowards(Flat(ship.Self().Forward()), wanted);
    play.SetKey(Key::D, turn > AimSlack);
    play.SetKey(Key::A, turn < -AimSlack);
}

void LetGoOfTheHelm(Playthrough& play) {
    play.SetKey(Key::D, false);
    play.SetKey(Key::A, false);
    play.Frame();
}

bool CollectQuestReward(Playthrough& play) {
    if (!GameManager::GameIsPaused())
        return false;
    for (const std::string_view button : RewardButtons) {
        if (FindLabels(button, Match::Whole).empty())
            continue;
        try {
            const Vec2 place = ClickablePlace(Word{std::string(button), true});
            play.MoveMouse(place);
            play.ClickAt(place);
            return true;
        } catch (const Missing&) {
        }
    }
    return false;
}

} // namespace skerrow::playtest
