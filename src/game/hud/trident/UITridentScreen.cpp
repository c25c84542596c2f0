/*
 * Steps through a list of pages with one button, then gives an item and removes itself.
 * OnFirstFrame shows the first page and each click asks ShowNextMenu for another; its false answer
 * leads to the gift and the end. The pause follows enabling and disabling.
 */
#include "game/hud/trident/UITridentScreen.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "game/core/managers/GameManager.h"
#include "game/items/Item_Trident.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UITridentScreen, Component, FIELDS(CloseButton, Menus, TridentItem), OPERATIONS(TryShowNextMenu));

void UITridentScreen::OnCreate() {
    if (CloseButton)
        CloseButton->Clicked.Add(this, &UITridentScreen::TryShowNextMenu);
}

void UITridentScreen::OnEnable() {
    GameManager::TogglePause(true);
}

void UITridentScreen::OnDisable() {
    GameManager::TogglePause(false);
}

void UITridentScreen::OnFirstFrame() {
    MenuIndex = -1;
    ShowNextMenu();
}

bool UITridentScreen::ShowNextMenu() {
    for (const Ref<SceneObject>& page : Menus)
        if (page)
            page->SetActive(false);
    ++MenuIndex;
    // An empty entry ends the sequence just as the end of the list does. With three pages, the
    // fourth call moves the index to 3 and returns false.
    if (MenuIndex < 0 || MenuIndex >= CountOf(Menus) || !Menus[MenuIndex])
        return false;
    Menus[MenuIndex]->SetActive(true);
    return true;
}

void UITridentScreen::TryShowNextMenu() {
    PlayButtonPush();
    if (ShowNextMenu())
        return;
    // Without a loaded profile or an item, the screen still closes but gives nothing.
    if (PlayerProfile::LoadedProfile && TridentItem)
        PlayerProfile::LoadedProfile->PlayerInventory.GiveItem(TridentItem->ID, 1);
    Destroy(&Self());
}

} // namespace skerrow
