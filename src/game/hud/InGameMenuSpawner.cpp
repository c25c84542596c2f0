/*
 * Waits for events of the game manager and answers them with screens. Level-up and kraken screens
 * go into the HUD's queue, while the second-life screen is added to the HUD at once, because the
 * ship is about to sink. The kraken screen needs two events in order: the kraken's death sets a
 * flag, and a later bounty kill above the navy's stage tests it.
 */
#include "game/hud/InGameMenuSpawner.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/gameover/UISecondLifeScreen_Consume.h"
#include "game/menus/gameover/UISecondLifeScreen_IAP.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/UIKrakenKilledScreen.h"
#include "game/progression/rewards/UILevelUpScreen.h"
#include "game/ship/Ship.h"

namespace skerrow {

REFLECT(InGameMenuSpawner, Component,
        FIELDS(LevelUpScreenPrefab, KrakenKilledScreenPrefab, SecondLifeScreenPrefab_Ad, SecondLifeScreenPrefab_IAP,
               SecondLifeScreenPrefab_Consume));

void InGameMenuSpawner::OnCreate() {
    GameManager::OnPlayerDidLevelUp.Add(this, &InGameMenuSpawner::ShowLevelUpScreen);
    GameManager::OnKrakenKilled.Add(this, [this] { WasKrakenDefeated = true; });
    GameManager::OnBountyKilled.Add(this, &InGameMenuSpawner::ShowKrakenKilledScreen);
    GameManager::OnPrePlayerKilled.Add(this, &InGameMenuSpawner::TryShowSecondLifeScreen);
}

void InGameMenuSpawner::ShowLevelUpScreen() {
    if (!LevelUpScreenPrefab)
        return;
    // Taking the list out of the profile while reading it keeps a second event from queueing the
    // same titles again. Levels 3 and 4 waiting give two screens, in that order.
    for (const int level : std::exchange(PlayerProfile::LoadedProfile->UncelebratedTitleLevels, {}))
        InGameHUD::Instance->QueueMethod({this, [this, level] { SpawnCopy(*LevelUpScreenPrefab).TitleLevel = level; }},
                                         true);
}

void InGameMenuSpawner::ShowKrakenKilledScreen(E_WANTED_STAGE wantedStage) {
    if (wantedStage > E_WANTED_STAGE::ROYAL_NAVY && WasKrakenDefeated && KrakenKilledScreenPrefab)
        InGameHUD::Instance->QueueMethod({this, [this] { SpawnCopy(*KrakenKilledScreenPrefab); }}, true);
}

void InGameMenuSpawner::TryShowSecondLifeScreen() {
    SceneObject& hud = InGameHUD::Instance->Self();
    // A stored life wins and leaves the death count alone. Otherwise the count goes up before it
    // is passed on, so the first such screen gets 1. With no screen to offer, the ship is killed
    // here.
    if (PlayerProfile::LoadedProfile->PlayerInventory.NumLives > 0 && SecondLifeScreenPrefab_Consume)
        AddChild(hud, SecondLifeScreenPrefab_Consume->Self());
    else if (SecondLifeScreenPrefab_IAP)
        TryAddChild<UISecondLifeScreen_IAP>(hud, &SecondLifeScreenPrefab_IAP->Self())->SetNumDeaths(++NumPlayerDeaths);
    else
        GameManager::GetPlayer()->Kill();
}

} // namespace skerrow
