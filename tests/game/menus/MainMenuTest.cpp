/*
 * Checks that a gold advert asked for twice before a frame passes opens one fake ad screen and
 * pays 20 gold once, while a request made after that screen has gone pays again.
 */
#include "game/menus/mainmenu/MainMenuController.h"

#include "game/profile/PlayerProfile.h"
#include "game/services/ads/AdScreens.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

using MainMenuAdverts = SeaTest;

TEST_F(MainMenuAdverts, AGoldAdvertAskedTwiceInOneFrameIsShownAndPaidOnce) {
    BrinkoAdManager::Instance->Initialize();
    auto& controller = SpawnWith<MainMenuController>();
    // Read before the first request, so both payments are measured from the same start: 20 more
    // after one advert, 40 after two.
    const int gold = Profile().PlayerInventory.PlayerCurrency.Gold;
    controller.WatchRewardAd();
    controller.WatchRewardAd();
    EXPECT_EQ(Scene::FindAll<UIFakeAdScreen>().size(), 1u);
    RunSeconds(11);
    EXPECT_FALSE(Scene::Find<UIFakeAdScreen>());
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, gold + 20);

    // A later request is another advert, and pays again.
    controller.WatchRewardAd();
    RunSeconds(11);
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, gold + 40);
}

} // namespace
} // namespace skerrow
