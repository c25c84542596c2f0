#include "Pilot.h"

#include "Playthrough.h"
#include "Things.h"
#include "Vocabulary.h"
#include "engine/input/DeviceEvent.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/GameManager.h"
#include "game/hud/cards/BrinkoRewardCard.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

#include <array>

namespace skerrow::playtest {
namespace {

constexpr long FramesPerSecond = 60;
constexpr long LookEvery = FramesPerSecond / 2;
/// The buttons that move the game on, in the order the pilot prefers them.
constexpr std::array KnownButtons{"Accept",  "Set sail",     "Start Here", "Aye",       "Next",
                                  "Take it", "Let her sink", "Retry",      "Continue",  "Collect",
                                  "Open",    "Claim",        "OK",         "No Thanks", "Play"};
constexpr std::string_view CaptainsName = "Pilot";
constexpr float EnemySightSquared = 30 * 30;
/// Less than this in half a second means the ship is pressed against land.
constexpr float StuckDistance = 0.2f;
constexpr float AimSlack = 0.15f;
constexpr int MostSubmitsOnOneControl = 6;
/// The HUD's buttons that open a screen over the sea, visited in turn.
constexpr std::array MenuButtons{"Buttons/Harbour", "Buttons/Quests", "Buttons/PirateRank", "Buttons/Log", "MapButton"};
constexpr long VisitEvery = 40 * FramesPerSecond;

Vec3 Flat(Vec3 vector) {
    return Normalized(Vec3(vector.x, 0, vector.z));
}

} // namespace

float TurnTowards(Vec3 heading, Vec3 wanted) {
    return std::atan2(heading.z * wanted.x - heading.x * wanted.z, heading.x * wanted.x + heading.z * wanted.z);
}

bool Pilot::TakeTurn() {
    bool progress = CountScore();
    if (Scene::Name() != LastScene) {
        LastScene = Scene::Name();
        progress = true;
    }
    if (Frames % LookEvery == 0)
        progress = AnswerScreen() || VisitMenu() || Sail() || progress;
    ++Frames;
    Play.Frame();
    return progress;
}

bool Pilot::CountScore() {
    if (!PlayerProfile::LoadedProfile)
        return false;
    const PlayerProfile* profile = &*PlayerProfile::LoadedProfile;
    if (profile != ScoredProfile) {
        ScoredProfile = profile;
        KillsSeen = profile->TotalEnemiesKilled;
        DeathsSeen = profile->TotalDeaths;
        return false;
    }
    const int kills = profile->TotalEnemiesKilled - KillsSeen;
    const int deaths = profile->TotalDeaths - DeathsSeen;
    KillsSeen = profile->TotalEnemiesKilled;
    DeathsSeen = profile->TotalDeaths;
    Kills += std::max(kills, 0);
    Deaths += std::max(deaths, 0);
    return kills > 0 || deaths > 0;
}

bool Pilot::AnswerScreen() {
    if (Input::IsTextEntry()) {
        Input::Post(device::TextTyped{std::string(CaptainsName)});
        Play.Press(Key::Enter);
        return true;
    }
    const auto press = [this](std::string_view text) {
        return !FindLabels(text, Match::Whole).empty() && TryClick(Word{std::string(text), true});
    };
    // A chest's cards are turned over before they can be collected.
    for (const Ref<BrinkoRewardCard>& card : Scene::FindAll<BrinkoRewardCard>())
        if (!card->IsRevealed() && ClickCard(*card))
            return true;
    // An existing captain is chosen before a new one is made.
    if (std::ranges::any_of(KnownButtons, press) || TryClick(Word{"ProfileEntry", false}) ||
        press("Create New Profile"))
        return true;
    // A window that the pilot does not know holds the game: its default button takes Submit. Where there is none, or
    // Submit leaves the same control in focus time after time (a tab of the harbour's menu, not a dialogue's few
    // pages), the back key closes the window.
    if (!GameManager::GameIsPaused()) {
        LastSubmitted = {};
        return false;
    }
    const Ref<SceneObject> focus = UiInput::Focused();
    SubmitsOnFocus = focus && focus.Id() == LastSubmitted ? SubmitsOnFocus + 1 : 1;
    LastSubmitted = focus.Id();
    if (!focus || SubmitsOnFocus > MostSubmitsOnOneControl) {
        SubmitsOnFocus = 0;
        LastSubmitted = {};
        Play.Press(Key::Escape);
    } else {
        Play.Press(Key::Enter);
    }
    return true;
}

bool Pilot::VisitMenu() {
    if (Frames == 0 || Frames % VisitEvery != 0 || !GameManager::IsPlayerAlive() || GameManager::GameIsPaused())
        return false;
    // A button that is hidden for now (the pirate rank before it is earned) passes its turn.
    return TryClick(Word{MenuButtons[static_cast<size_t>(Frames / VisitEvery) % MenuButtons.size()], false});
}

bool Pilot::ClickCard(const BrinkoRewardCard& card) {
    try {
        const Vec2 place = ScreenPlace(card.Self());
        Steer(0);
        Play.MoveMouse(place);
        Play.ClickAt(place);
        return true;
    } catch (const Missing&) {
        return false;
    }
}

bool Pilot::TryClick(const Word& thing) {
    try {
        const Vec2 place = ClickablePlace(thing);
        Steer(0);
        Play.MoveMouse(place);
        Play.ClickAt(place);
        return true;
    } catch (const Missing&) {
        return false;
    }
}

bool Pilot::Sail() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship || !GameManager::IsPlayerAlive() || GameManager::GameIsPaused()) {
        Steer(0);
        return false;
    }
    const SceneObject& hull = ship->Self();
    const Vec3 place = hull.Position();
    const bool moved = Distance(place, LastPlace) > StuckDistance;
    LastPlace = place;

    if (!moved && Frames >= StuckUntil) {
        // Back off the shore: roam the other way for a few seconds.
        RoamHeading = Flat(-hull.Forward() + Vec3(RoamHeading.z, 0, -RoamHeading.x));
        StuckUntil = Frames + 4 * FramesPerSecond;
    }
    Vec3 wanted = RoamHeading;
    if (Frames >= StuckUntil) {
        float nearest = EnemySightSquared;
        for (const Ref<BrinkoEnemy>& enemy : Scene::FindAll<BrinkoEnemy>()) {
            const Vec3 offset = enemy->Self().Position() - place;
            const float distance = offset.x * offset.x + offset.z * offset.z;
            if (!enemy->IsDead() && distance < nearest) {
                nearest = distance;
                wanted = Flat(offset);
            }
        }
    }
    const float turn = TurnTowards(Flat(hull.Forward()), wanted);
    Steer(std::abs(turn) < AimSlack ? 0 : turn);

    if (Frames % (4 * FramesPerSecond) == 0)
        Tap(Key::Space);
    if (Frames % (3 * FramesPerSecond) == 0)
        Tap(Frames % (6 * FramesPerSecond) == 0 ? Key::Digit1 : Key::Digit2);
    return moved;
}

void Pilot::Steer(float turn) {
    if ((turn > 0) == (Turning > 0) && (turn < 0) == (Turning < 0))
        return;
    Play.SetKey(Key::D, turn > 0);
    Play.SetKey(Key::A, turn < 0);
    Turning = turn;
}

void Pilot::Tap(Key key) {
    Play.SetKey(key, true);
    Play.Frame();
    Play.SetKey(key, false);
}

} // namespace skerrow::playtest
