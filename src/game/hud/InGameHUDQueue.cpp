#include "game/hud/InGameHUD.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/UIMenuTab.h"
#include "game/hud/buttons/UIShipTurnButton.h"
#include "game/menus/modals/UIDabloonReward.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/progression/quests/UIQuestRewards.h"
#include "game/progression/rewards/UIPirateRankReward.h"
#include "game/screens/story/UIMissionReward.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"

#include <cmath>

namespace skerrow {

namespace {

// How long the helm must rest, and the sea stay quiet, before the first mate speaks up; and how long a fight may run
// before he stops waiting for its end.
constexpr float HelmRestSeconds = 1;
constexpr float FightRestSeconds = 2;
constexpr float FightPatienceSeconds = 20;
// How long the game must run after a screen held it, so that a lesson waiting behind a chest or a reward comes after a
// moment of play, not on its heels.
constexpr float ScreenRestSeconds = 3;

bool IsHeld(const Ref<SceneObject>& button) {
    const Ref<UIShipTurnButton> turn = button ? button->Get<UIShipTurnButton>() : nullptr;
    return turn && turn->IsHeld();
}

bool IsAnEnemyOnUs() {
    if (GameManager::Instance() && GameManager::Instance()->IsBossCampAggroed)
        return true;
    return GameManager::AI_MANAGER && GameManager::AI_MANAGER->AnyEnemy([](const IBrinkoAI&) { return true; });
}

} // namespace

bool InGameHUD::IsCalmMoment() const {
    if (SecondsOffHelm < HelmRestSeconds || SecondsSincePause < ScreenRestSeconds)
        return false;
    return SecondsOutOfFight >= FightRestSeconds || SecondsInFight >= FightPatienceSeconds;
}

void InGameHUD::WatchTheDeck() {
    const float step = Time::Delta();
    const bool steering = std::abs(Input::Axis("Horizontal")) > 0.1f || IsHeld(Btn_TurnLeft) || IsHeld(Btn_TurnRight);
    SecondsOffHelm = steering ? 0 : SecondsOffHelm + step;
    SecondsSincePause += step;
    if (IsAnEnemyOnUs()) {
        SecondsOutOfFight = 0;
        SecondsInFight += step;
    } else {
        SecondsOutOfFight += step;
        SecondsInFight = 0;
    }
}

void InGameHUD::QueueMethod(Callback<> some, bool pauseMusic) {
    Methods.push_back(std::move(some));
    if (MethodRoutine || IsStartingMethodRoutine)
        return;
    IsStartingMethodRoutine = true;
    MethodRoutine = StartRoutine(HandleMethods(pauseMusic));
    IsStartingMethodRoutine = false;
}

void InGameHUD::TryShowNextMethod() {
    while (!Methods.empty()) {
        const Callback<> open = std::move(Methods.front());
        Methods.pop_front();
        IsShowing = true;
        // An entry that is empty, or fails, opens nothing that would ever hand over.
        bool opened = false;
        Guarded(this, [&] {
            open();
            opened = static_cast<bool>(open);
        });
        if (opened)
            return;
    }
    IsShowing = false;
    if (IsTabMenuActive())
        return;
    GameManager::TogglePause(false);
    if (!BrinkoAudioManager::BGMManager->IsPlaying())
        BrinkoAudioManager::BGMManager->UnPauseBGM(false);
}

Routine InGameHUD::HandleMethods(bool pauseMusic) {
    co_await GameManager::WhilePaused();
    GameManager::TogglePause(true);
    if (pauseMusic)
        BrinkoAudioManager::BGMManager->PauseBGM(true, true);
    while (IsQueueBusy())
        co_await ShowMethod();
    MethodRoutine = {};
    if (IsTabMenuActive())
        co_return;
    GameManager::TogglePause(false);
    BrinkoAudioManager::BGMManager->UnPauseBGM(true);
}

Routine InGameHUD::ShowMethod() {
    // The last screen's close has resumed the game if this entry came just after it.
    if (!GameManager::GameIsPaused())
        GameManager::TogglePause(true);
    if (!IsShowing)
        TryShowNextMethod();
    co_await Until([this] { return !IsShowing; });
}

bool InGameHUD::IsTabMenuActive() const {
    return MenuTab && MenuTab->Self().IsActive();
}

void InGameHUD::OpenQuestRewards(Held<DailyQuest> quest) {
    if (!Panel_QuestRewards)
        return;
    const auto show = [this, quest] {
        Panel_QuestRewards->Self().SetActive(true);
        Panel_QuestRewards->ShowMessage(quest);
    };
    QueueMethod({this, show}, true);
}

void InGameHUD::OpenPirateRankRewardsMenu(Ref<ShipItem> reward) {
    if (const auto screen = TryGetComponentInChildren<UIPirateRankReward>(Self()))
        QueueMethod({screen, [=] { screen->ShowReward(reward); }}, true);
}

void InGameHUD::OpenMissionRewardMenu(Ref<MissionGiver> inMissionGiver, std::string inNameText,
                                      std::shared_ptr<MissionReward> inReward) {
    if (const auto screen = TryGetComponentInChildren<UIMissionReward>(Self()))
        QueueMethod({screen, [=] { screen->Setup(inMissionGiver, inNameText, inReward); }}, true);
}

void InGameHUD::OpenDabloonRewardMenu() {
    if (!panel_DabloonRewards)
        panel_DabloonRewards = TryGetComponentInChildren<UIDabloonReward>(Self());
    if (panel_DabloonRewards)
        QueueMethod({panel_DabloonRewards, &UIDabloonReward::Setup}, true);
}

} // namespace skerrow
