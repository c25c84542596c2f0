#pragma once

#include "engine/scene/Component.h"
#include "game/ai/bounty/WantedStage.h"

namespace skerrow {

class UIKrakenKilledScreen;
class UILevelUpScreen;
class UISecondLifeScreen_Consume;
class UISecondLifeScreen_IAP;

/// Opens the screens that follow a new title, the kraken's death and the sinking of the player's ship.
class InGameMenuSpawner : public Component {
    REFLECTED(InGameMenuSpawner);

public:
    Ref<UILevelUpScreen> LevelUpScreenPrefab;
    Ref<UIKrakenKilledScreen> KrakenKilledScreenPrefab;
    /// The revive for an ad, which nothing offers.
    Ref<SceneObject> SecondLifeScreenPrefab_Ad;
    Ref<UISecondLifeScreen_IAP> SecondLifeScreenPrefab_IAP;
    Ref<UISecondLifeScreen_Consume> SecondLifeScreenPrefab_Consume;

protected:
    void OnCreate() override;

private:
    void ShowLevelUpScreen();
    void ShowKrakenKilledScreen(E_WANTED_STAGE wantedStage);
    void TryShowSecondLifeScreen();

    bool WasKrakenDefeated = false;
    /// How often the ship was about to sink with no stored life.
    int NumPlayerDeaths = 0;
};

} // namespace skerrow
