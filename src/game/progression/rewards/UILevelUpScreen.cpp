/*
 * Runs the screen that celebrates a new title, from its first frame until it is closed. Celebrate
 * fills in the texts and the portrait, then waits for PlayLevelUpEffects, which holds back input
 * while the gift is shown. CloseMenu takes the screen out of the modal queue and destroys it.
 */
#include "game/progression/rewards/UILevelUpScreen.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/statics/Texts.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UILevelUpScreen, Component, FIELDS(TitleText, RewardsText, ChallengesHolder, CurrencyHolder, CloseButton),
        OPERATIONS(CloseMenu));

std::string UILevelUpScreen::TitleFor(int level) {
    return level < AdmiralLevel ? "Commodore" : "Admiral";
}

void UILevelUpScreen::OnCreate() {
    if (CloseButton)
        CloseButton->Clicked.Set(this, &UILevelUpScreen::CloseMenu);
}

Routine UILevelUpScreen::Celebrate() {
    // A set TitleLevel wins over the current level, so a title for level 10 still reads
    // "Commodore" when the player has already reached 21.
    const int level = TitleLevel > 0 ? TitleLevel : PlayerProfile::LoadedProfile->PlayerLevel;
    const std::string title = TitleFor(level);
    if (TitleText)
        TitleText->Text = title;
    if (RewardsText)
        RewardsText->Text =
            title + " Rank Portrait\n" + BrinkoStatics::GetWholeCurrencyWithIcons(CurrencyToGive, false);
    if (ChallengesHolder) {
        // All portraits are hidden first, so that only the chosen one shows.
        SetChildrenActive(*ChallengesHolder, false);
        const int portrait = level < AdmiralLevel ? 0 : 1;
        if (portrait < ChallengesHolder->ChildCount())
            ChallengesHolder->Child(portrait).SetActive(true);
    }
    co_await PlayLevelUpEffects();
}

Routine UILevelUpScreen::PlayLevelUpEffects() {
    // Input stays off for 0.25 + 3 seconds, so a tap cannot close the screen before the gift
    // arrives. The flag reaches beyond this screen, so any new way out of this routine must clear
    // it too.
    UiInput::IgnoreAll = true;
    co_await RealSeconds(OpeningSeconds);
    co_await RealSeconds(GiftSeconds);
    // The gift came with the level, and was saved with it; the screen shows it arriving.
    PlaySoundEffect(E_GAME_SFX::CURRENCY_REWARD);
    if (InGameHUD::Instance && CurrencyHolder)
        InGameHUD::Instance->SpawnCurrencyParticlesOnMe(CurrencyToGive, *CurrencyHolder);
    UiInput::IgnoreAll = false;
}

void UILevelUpScreen::CloseMenu() {
    // Only the first call gets through, so the queue is told once and the object is destroyed
    // once.
    if (std::exchange(IsClosing, true))
        return;
    ModalWindows::CloseQueuedScreen(*this);
    Destroy(Self());
}

} // namespace skerrow
