/*
 * Offers the locale of the shop the ship lies at for gold and records the unlock in the player's
 * profile. CheckBiomeState shows or hides the button by IsOffered and, where there is an offer,
 * has OfferOverThePage call UnlockBiome a frame later; UnlockBiome is also open to a press of the
 * button. The confirmation window it opens leads to OnUnlocked, which marks the locale, saves and
 * hides the button. The shop is asked of the GameManager afresh in each step, so it may be null in
 * any of them.
 */
#include "game/screens/UIUnlockLocaleButton.h"

#include "engine/scene/Reflect.h"
#include "game/ai/EntityInformation.h"
#include "game/core/managers/GameManager.h"
#include "game/menus/confirmations/UIConfirmationWindow_Locale.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/world/volumes/ShopAccessVolume.h"

namespace skerrow {

REFLECT(UIUnlockLocaleButton, Component, FIELDS(OrcSpriteName, ElfSpriteName, DwarfSpriteName, VikingSpriteName),
        OPERATIONS(UnlockBiome, CheckBiomeState));

Ref<ShopAccessVolume> UIUnlockLocaleButton::CurrentShop() const {
    const Ref<GameManager> manager = GameManager::Instance();
    return manager ? manager->CurrentShop : nullptr;
}

std::string UIUnlockLocaleButton::GetLocaleSpriteName() const {
    const Ref<ShopAccessVolume> shop = CurrentShop();
    if (!shop)
        return "";
    switch (shop->Locale) {
    case E_WORLD_LOCALE::ORC: return OrcSpriteName;
    case E_WORLD_LOCALE::ELF: return ElfSpriteName;
    case E_WORLD_LOCALE::DWARF: return DwarfSpriteName;
    case E_WORLD_LOCALE::VIKING: return VikingSpriteName;
    default: return "";
    }
}

void UIUnlockLocaleButton::UnlockBiome() {
    PlayButtonPush();
    const Ref<ShopAccessVolume> shop = CurrentShop();
    if (!shop)
        return;
    // Gives a title of two lines, the race's name above "Start Location".
    const std::string title = EntityInformation::GetRaceDisplayName(shop->Locale) + "\nStart Location";
    UIConfirmationWindow_Locale::OpenWindow(shop->UnlockPrice.Gold, GetLocaleSpriteName(), UNLOCK_BIOME_DESCRIPTION,
                                            title, {this, [this, locale = shop->Locale] { OnUnlocked(locale); }});
}

void UIUnlockLocaleButton::OnUnlocked(E_WORLD_LOCALE locale) {
    if (!PlayerProfile::LoadedProfile)
        return;
    // The state is set before SaveProfile, so that the save already holds the unlock.
    PlayerProfile::LoadedProfile->SetLocaleUnlockState(locale, true);
    PlayerProfile::SaveProfile();
    BrinkoAnalyticsManager::LocaleAcquired(locale);
    Self().SetActive(false);
}

// The shop and the profile are tested before they are used, so a ship away from any shop, or a
// missing profile, means no offer. HUMAN is ruled out whatever the profile says of it.
bool UIUnlockLocaleButton::IsOffered() const {
    const Ref<ShopAccessVolume> shop = CurrentShop();
    return shop && shop->Locale != E_WORLD_LOCALE::HUMAN && PlayerProfile::LoadedProfile &&
           !PlayerProfile::LoadedProfile->IsLocaleUnlocked(shop->Locale);
}

void UIUnlockLocaleButton::CheckBiomeState() {
    // The button stays by the harbour menu, so that an offer put aside can be taken up again.
    const bool offered = IsOffered();
    Self().SetActive(offered);
    if (offered)
        StartRoutine(OfferOverThePage());
}

Routine UIUnlockLocaleButton::OfferOverThePage() {
    // The harbour page opens with this call and may bring a tip of its own, over which the offer must stand.
    co_await NextFrame();
    UnlockBiome();
}

} // namespace skerrow
