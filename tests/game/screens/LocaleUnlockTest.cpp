/*
 * Checks how a locale's unlock is offered, put aside and bought at a shop. Each test puts the ship
 * at a shop of a chosen locale, asks the HUD's button to check that locale, and runs frames before
 * looking for the window. The profile holds both the purse and the unlocked state, so it decides
 * whether the button shows itself and whether a payment counts.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/menus/confirmations/UIConfirmationWindow_Locale.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/UIUnlockLocaleButton.h"
#include "game/world/volumes/ShopAccessVolume.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

/// The ship lying at a shop of the locale, with the HUD's unlock button at hand.
class LocaleUnlock : public SeaTest {
protected:
    // The shop gets its locale and price and becomes the current one before the button is spawned,
    // so the button finds them complete. Each call adds a new shop and button and makes the new
    // shop current.
    static UIUnlockLocaleButton& AtShopOf(E_WORLD_LOCALE locale) {
        ShopAccessVolume& shop = *Spawn("{base: Places/Shop}").Get<ShopAccessVolume>();
        shop.Locale = locale;
        shop.UnlockPrice = {.Gold = 300};
        Game().CurrentShop = &shop;
        return *Spawn("{base: UI/Kit/Screen, children: {Button: {base: UI/Harbour/UnlockLocale}}}")
                    .GetInChildren<UIUnlockLocaleButton>();
    }
};

TEST_F(LocaleUnlock, ALockedLocalesShopOffersItsPictureAtItsPrice) {
    UIUnlockLocaleButton& button = AtShopOf(E_WORLD_LOCALE::ORC);
    button.CheckBiomeState();
    RunFrames();
    const Ref<UIConfirmationWindow_Locale> window = UIConfirmationWindow_Locale::Window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GoldCost, 300);
    EXPECT_EQ(window->Icon->Image, "Map_Button_Orc");
    EXPECT_EQ(window->DescriptionText->Text, UIUnlockLocaleButton::UNLOCK_BIOME_DESCRIPTION);
}

TEST_F(LocaleUnlock, TheFirstLocaleAndUnlockedOnesAreNeverOffered) {
    // The elves' locale is unlocked by hand, while the humans' needs nothing: it is the first one
    // and is not for sale.
    Profile().SetLocaleUnlockState(E_WORLD_LOCALE::ELF, true);
    for (const E_WORLD_LOCALE locale : {E_WORLD_LOCALE::HUMAN, E_WORLD_LOCALE::ELF}) {
        UIUnlockLocaleButton& button = AtShopOf(locale);
        button.CheckBiomeState();
        RunFrames();
        EXPECT_FALSE(button.Self().IsActive());
    }
    EXPECT_FALSE(UIConfirmationWindow_Locale::Window());
}

// The offer put aside at first stays at hand on the button, and is paid once.
TEST_F(LocaleUnlock, TheButtonReopensTheOfferUntilTheLocaleIsBought) {
    Profile().PlayerInventory.PlayerCurrency = {.Gold = 1000};
    UIUnlockLocaleButton& button = AtShopOf(E_WORLD_LOCALE::ORC);
    button.CheckBiomeState();
    RunFrames();
    ASSERT_TRUE(button.Self().IsActive());
    UIConfirmationWindow_Locale::Window()->CloseWindow();
    button.UnlockBiome();
    const Ref<UIConfirmationWindow_Locale> window = UIConfirmationWindow_Locale::Window();
    // The second confirm falls on an offer already paid, so the purse ends at 1000 - 300 = 700 and
    // not at 400. A later check must keep the button hidden.
    window->ConfirmTransaction();
    window->ConfirmTransaction();
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, 700);
    EXPECT_TRUE(Profile().IsLocaleUnlocked(E_WORLD_LOCALE::ORC));
    EXPECT_FALSE(button.Self().IsActive());
    button.CheckBiomeState();
    RunFrames();
    EXPECT_FALSE(button.Self().IsActive());
}

} // namespace
} // namespace skerrow
