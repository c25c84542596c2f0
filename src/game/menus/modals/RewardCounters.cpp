/*
 * Shows what the loaded profile has waiting: a chest count, a row of chest buttons and a header
 * for free spins. ShowChests rebuilds the row from the inventory's list, makes one button for each
 * run of equal chests, and then refreshes the counter. With no profile loaded, the count is zero,
 * the row empty and the header hidden.
 */
#include "game/menus/modals/RewardCounters.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/wheel/UISpinToWin.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {
namespace {

std::string_view ChestSprite(E_ITEM_RARITY rarity) {
    switch (rarity) {
    case E_ITEM_RARITY::UNCOMMON: return "TreasureChest_Uncommon";
    case E_ITEM_RARITY::RARE: return "TreasureChest_Rare";
    case E_ITEM_RARITY::LEGENDARY: return "TreasureChest_Legendary";
    default: return "TreasureChest";
    }
}

// Copies the template into the grid and dresses the copy for its rarity. The badge shows from two
// chests up, so a lone chest carries no number.
void AddChestButton(Component& owner, Button& templateButton, Arrangement& grid, E_ITEM_RARITY rarity, int count,
                    const Callback<>& onClick) {
    Button& button = *Ref(AddWidgetChild(grid.Self(), templateButton.Self()).Get<Button>());
    const std::string sprite(ChestSprite(rarity));
    button.SetSpriteOfEveryState(sprite);
    if (SceneObject* badge = button.Self().FindChild("Count")) {
        badge->SetActive(count > 1);
        if (Label* figure = badge->GetInChildren<Label>(Inactive::Include))
            figure->Text = std::to_string(count);
    }
    // The callback is captured by value, because the button is clicked long after the caller's
    // reference has gone. An empty callback makes the click do nothing.
    button.Clicked.Set(&owner, [onClick] {
        if (onClick)
            onClick();
    });
}

} // namespace

REFLECT(UIChestCounter, Component, FIELDS(ChestCounterText));
REFLECT(UIDisplayUnOpenedChests, Component, FIELDS(BackgroundGo, ChestButtonTemplate, ChestCounter));
REFLECT(UISpinToWinButton, Component, FIELDS(HeaderGo), OPERATIONS(OpenSpinToWin));

void UIChestCounter::UpdateChestCount() {
    const int chests = PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->GetNumChests() : 0;
    if (ChestCounterText)
        ChestCounterText->Text = std::to_string(chests);
    Self().SetActive(chests > 0);
}

void UIDisplayUnOpenedChests::ShowChests(bool showFirstChest, Callback<> onClickIAP, Callback<> onClickGame) {
    Arrangement* grid = Self().GetInChildren<Arrangement>(Inactive::Include);
    if (grid)
        for (const Ref<SceneObject>& child : grid->Self().ChildList()) {
            // Hidden first, so an old button does not stay in view beside the new ones if it
            // outlasts this call.
            child->SetActive(false);
            Destroy(*child);
        }
    std::vector<Inventory::ChestRarityData> chests =
        PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->PlayerInventory.GetChestRarities()
                                     : std::vector<Inventory::ChestRarityData>();
    // Only a stored chest is left out, never a game chest, and just one of them: two equal stored
    // chests at the front become one button without a badge.
    if (showFirstChest && !chests.empty() && !chests.front().IsGameChest)
        chests.erase(chests.begin());
    if (BackgroundGo)
        BackgroundGo->SetActive(!chests.empty());
    if (grid && ChestButtonTemplate) {
        // The list comes sorted, so the chests of one rarity and kind lie together and share one button.
        for (size_t i = 0; i < chests.size();) {
            size_t end = i;
            // Finds the end of the run that starts at i. For legendary, rare, rare the runs are 0
            // to 1 and 1 to 3, which gives a button for one chest and another with a badge of 2.
            while (end < chests.size() && chests[end] == chests[i])
                ++end;
            AddChestButton(*this, *ChestButtonTemplate, *grid, chests[i].Rarity, static_cast<int>(end - i),
                           chests[i].IsGameChest ? onClickGame : onClickIAP);
            i = end;
        }
        grid->Reposition();
    }
    UpdateChestCounter();
}

void UIDisplayUnOpenedChests::UpdateChestCounter() {
    if (ChestCounter)
        ChestCounter->UpdateChestCount();
}

void UISpinToWinButton::OnCreate() {
    ButtonComp = Self().Get<Button>();
    if (ButtonComp)
        ButtonComp->Clicked.Set(this, &UISpinToWinButton::OpenSpinToWin);
}

void UISpinToWinButton::OnEnable() {
    // Read only when the button is enabled, so a spin won or used while it is in view changes the
    // header at the next enabling.
    if (HeaderGo)
        HeaderGo->SetActive(PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->GetNumFreeSpins() > 0);
}

void UISpinToWinButton::OpenSpinToWin() {
    PlayButtonPush();
    UISpinToWin::OpenWindow();
}

} // namespace skerrow
