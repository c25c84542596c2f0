#include "devtools/playtest/pilot/Pilot.h"

#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/input/DeviceEvent.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/cards/BrinkoRewardCard.h"
#include "game/screens/UIConfirmationWindow_Health.h"

#include <array>

// How the pilot answers the screens that hold the game, through the mouse and keys as a player would.
namespace skerrow::playtest {
namespace {

/// The buttons that move the game on, in the order the pilot prefers them.
constexpr std::array KnownButtons{"Accept",       "Set sail", "Start Here", "Aye",     "Next",   "Take it",
                                  "Let her sink", "Retry",    "Continue",   "Collect", "Onward", "Open",
                                  "Claim",        "OK",       "No Thanks",  "Play"};
constexpr std::string_view CaptainsName = "Pilot";
constexpr int MostSubmitsOnOneControl = 6;
constexpr int MostHeldLooks = 40;
constexpr int MostBackPresses = 6;
constexpr double BackPressSeconds = 0.4;
/// The HUD's buttons that open a screen over the sea, visited in turn.
constexpr std::array MenuButtons{"Buttons/Harbour", "Buttons/Quests", "Buttons/PirateRank", "Buttons/Log", "MapButton"};
constexpr long VisitEvery = 40 * FramesPerSecond;

} // namespace

bool Pilot::AnswerScreen() {
    if (Input::IsTextEntry()) {
        Input::Post(device::TextTyped{std::string(CaptainsName)});
        Play.Press(Key::Enter);
        return true;
    }
    // A chest's cards are turned over before they can be collected.
    for (const Ref<BrinkoRewardCard>& card : Scene::FindAll<BrinkoRewardCard>())
        if (!card->IsRevealed() && ClickCard(*card))
            return true;
    // A repair ship's offer is taken by its own button while the purse can pay: Submit would press whichever button
    // the pointer rests on, Cancel as often as not.
    for (const Ref<UIConfirmationWindow_Health_Game>& offer : Scene::FindAll<UIConfirmationWindow_Health_Game>())
        if (offer->Btn_Confirm && offer->GetCost().Gold <= Gold()) {
            SceneObject* const button[] = {&offer->Btn_Confirm->Self()};
            if (TryClick(button))
                return true;
        }
    // By its label alone: a window may bear its button's name, and a click on the window's middle misses the button.
    // One look over the labels serves every name, since nothing on screen changes until a click lands.
    const std::vector<Ref<Label>> labels = Scene::FindAll<Label>();
    const auto press = [&](std::string_view text) { return TryClick(FindLabels(text, Match::Whole, labels)); };
    // An existing captain is chosen before a new one is made.
    if (std::ranges::any_of(KnownButtons, press) || TryClick(Word{"ProfileEntry", false}) ||
        press("Create New Profile"))
        return true;
    return AnswerUnknownWindow();
}

bool Pilot::AnswerUnknownWindow() {
    if (!GameManager::GameIsPaused()) {
        LastSubmitted = {};
        HeldLooks = 0;
        return false;
    }
    // Submit can also lead round a circle of windows (a card, its inspection, a payment refused for want of gold):
    // after a while the pilot backs out of them all.
    if (++HeldLooks > MostHeldLooks) {
        HeldLooks = 0;
        for (int presses = 0; presses < MostBackPresses && GameManager::GameIsPaused(); ++presses) {
            Play.Press(Key::Escape);
            Play.Wait(BackPressSeconds);
        }
        return true;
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
    if (SavesUp || Frames == 0 || Frames % VisitEvery != 0 || !GameManager::IsPlayerAlive() ||
        GameManager::GameIsPaused())
        return false;
    // A button that is hidden for now (the pirate rank before it is earned) passes its turn.
    return TryClick(Word{MenuButtons[static_cast<size_t>(Frames / VisitEvery) % MenuButtons.size()], false});
}

bool Pilot::ClickCard(const BrinkoRewardCard& card) {
    return ClickFound([&] { return ScreenPlace(card.Self()); });
}

bool Pilot::TryClick(const Word& thing) {
    return TryClick(FindThings(thing));
}

bool Pilot::TryClick(std::span<SceneObject* const> things) {
    return ClickFound([&] { return ClickablePlace(things); });
}

bool Pilot::ClickFound(const std::function<Vec2()>& place) {
    try {
        const Vec2 at = place();
        Steer(0);
        Play.MoveMouse(at);
        Play.ClickAt(at);
        return true;
    } catch (const Missing&) {
        return false;
    }
}

} // namespace skerrow::playtest
