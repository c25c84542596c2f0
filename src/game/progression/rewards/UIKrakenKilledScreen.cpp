#include "game/progression/rewards/UIKrakenKilledScreen.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/ChestQueue.h"

namespace skerrow {

REFLECT(UIKrakenKilledScreen, Component, FIELDS(TitleText, RewardsText, IconSprite, CloseButton),
        OPERATIONS(CloseMenu));

E_ITEM_RARITY UIKrakenKilledScreen::RarityForKills(int krakensKilled) {
    return static_cast<E_ITEM_RARITY>(std::clamp(krakensKilled - 1, 0, ToInt(E_ITEM_RARITY::LEGENDARY)));
}

std::string UIKrakenKilledScreen::ChestSpriteName(E_ITEM_RARITY rarity) {
    return rarity == E_ITEM_RARITY::COMMON ? "TreasureChest" : "TreasureChest_" + FirstLetterUppercase(rarity);
}

void UIKrakenKilledScreen::OnCreate() {
    if (CloseButton)
        CloseButton->Clicked.Set(this, &UIKrakenKilledScreen::CloseMenu);
}

Routine UIKrakenKilledScreen::Reveal() {
    co_await RealSeconds(RevealDelay);
    Rarity = EarnedRarity();
    if (RewardsText)
        RewardsText->Text = FirstLetterUppercase(Rarity) + " Chest";
    if (IconSprite)
        SetSprite(IconSprite.Get(), ChestSpriteName(Rarity));
}

E_ITEM_RARITY UIKrakenKilledScreen::EarnedRarity() {
    return RarityForKills(PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->TotalKrakensKilled : 0);
}

void UIKrakenKilledScreen::CloseMenu() {
    if (std::exchange(IsClosing, true))
        return;
    // A tap before the chest is revealed still opens the chest of this kill, not the common default. The kill stored
    // it already, so a game dropped while this screen is up loses nothing and a screen closed twice opens it once.
    Rarity = EarnedRarity();
    QueueStoredGameChest(Rarity);
    ModalWindows::CloseQueuedScreen(*this);
    Destroy(Self());
}

} // namespace skerrow
