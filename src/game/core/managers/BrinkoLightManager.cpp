/*
 * Turns its own object to one of the stored rotations. The scene's rotation is used from the first
 * frame and whenever no preview applies, and the event switches between that and a preview's.
 */
#include "game/core/managers/BrinkoLightManager.h"

#include "engine/scene/Reflect.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/mainmenu/MainMenuController.h"

namespace skerrow {

REFLECT(BrinkoLightManager, Component,
        FIELDS(MainMenuSceneRotation, GameSceneRotation, QuestRotation, ItemCardRotation, ShipRotation,
               ChestRewardRotation));

void BrinkoLightManager::OnCreate() {
    OnLightToggledEvent.Add(this, &BrinkoLightManager::OnLightToggled);
}

void BrinkoLightManager::OnLightToggled(E_LIGHT_TYPE type) {
    // With shadows off each type is treated as NONE, so opening a preview gives the scene's
    // rotation.
    switch (BrinkoPlayerPrefs::ShowShadows() ? type : E_LIGHT_TYPE::NONE) {
    case E_LIGHT_TYPE::QUEST: return Self().SetRotation(QuestRotation);
    case E_LIGHT_TYPE::ITEM_CARD: return Self().SetRotation(ItemCardRotation);
    case E_LIGHT_TYPE::SHIP: return Self().SetRotation(ShipRotation);
    case E_LIGHT_TYPE::CHEST_REWARD: return Self().SetRotation(ChestRewardRotation);
    default: return TurnToScene();
    }
}

void BrinkoLightManager::TurnToScene() {
    // The main menu wins if both exist. With neither, the rotation stays.
    if (MainMenuController::Instance)
        Self().SetRotation(MainMenuSceneRotation);
    else if (InGameHUD::Instance)
        Self().SetRotation(GameSceneRotation);
}

} // namespace skerrow
