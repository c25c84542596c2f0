/*
 * Shows what the loaded profile still has to open or spin: a chest count, a grid with buttons for
 * its chests, and a header for free spins. The displays read the profile only when called or
 * enabled, so a change to it shows at the next such call. Without a loaded profile they act as if
 * it held nothing.
 */
#include "game/menus/RewardCounters.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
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

} // namespace

REFLECT(UIChestCounter, Component, FIELDS(ChestCounterText));
REFLECT(UIDisplayUnOpenedChests, Component, FIELDS(BackgroundGo, ChestButtonTemplate, ChestCounter));
REFLECT(UISpinToWinButton, Component, FIELDS(HeaderGo), OPERATIONS(OpenSpinToWin));

// A count of zero hides the counter's whole object, and a later call that finds a chest shows it
// again.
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
            // Hidden first, so that an old button is out of sight even if its destruction takes
            // effect later.
            child->SetActive(false);
            Destroy(*child);
        }
    const std::vector<Inventory::ChestRarityData> chests =
        PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->PlayerInventory.GetChestRarities()
                                     : std::vector<Inventory::ChestRarityData>();
    if (BackgroundGo)
        BackgroundGo->SetActive(!chests.empty());
    if (!chests.empty() && grid && ChestButtonTemplate) {
        // With showFirstChest set, a leading chest that is not a game chest gets no button: of one
        // such chest and two game chests, the loop makes buttons for the last two. A leading game
        // chest keeps its button either way.
        const size_t first = showFirstChest && !chests.front().IsGameChest ? 1 : 0;
        for (size_t i = first; i < chests.size(); ++i) {
            Button& button = *Ref(AddWidgetChild(grid->Self(), ChestButtonTemplate->Self()).Get<Button>());
            const std::string sprite(ChestSprite(chests[i].Rarity));
            // All four states share the picture, so hovering or pressing never swaps it for
            // another rarity's.
            button.NormalSprite = button.HoverSprite = button.PressedSprite = button.DisabledSprite = sprite;
            if (Sprite* face = button.Target ? button.Target->Self().Get<Sprite>() : button.Self().Get<Sprite>())
                face->Image = sprite;
            const Callback<>& onClick = chests[i].IsGameChest ? onClickGame : onClickIAP;
            // The lambda holds its own copy of the callback, since the parameter that onClick
            // refers to is gone by the time of a click.
            button.Clicked.Set(this, [onClick] {
                if (onClick)
                    onClick();
            });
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

// Checked on enabling only, so a spin gained or used while the button is showing leaves the header
// as it was.
void UISpinToWinButton::OnEnable() {
    if (HeaderGo)
        HeaderGo->SetActive(PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->GetNumFreeSpins() > 0);
}

void UISpinToWinButton::OpenSpinToWin() {
    if (BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->PlayButtonPush(1, false, true);
    UISpinToWin::OpenWindow();
}

} // namespace skerrow
