/*
 * Exercises the ad manager along its three ways to a reward: an ad skip from the inventory, a fake
 * ad with a countdown, and a real ad played by a scripted service. Each request carries a letter
 * that is added to Rewards when it is paid, so the string shows which requests were paid, how
 * often and in what order.
 */
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/services/BrinkoNetworkManager.h"
#include "game/services/ads/AdScreens.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "platform/services/AdService.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

// An ad that does nothing by itself: the test sets Ready when loading should have finished, and
// Show merely leaves a mark.
struct ScriptedAd : RewardedAd {
    void Load(const AdRequest& request) override { LastRequest = request; }
    bool IsLoaded() const override { return Ready; }
    void Show() override { Shown = true; }
    std::string AdapterName() const override { return "scripted"; }

    AdRequest LastRequest;
    bool Ready = false;
    bool Shown = false;
};

struct ScriptedAdService : AdService {
    void Initialize(const AdServiceOptions&, Callback<Adapters> onFinished) override {
        onFinished({{"scripted", true}});
    }
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string&) override {
        // The service keeps a share of the ad it hands out, so the test can steer the same object
        // that the manager uses.
        return Ads.emplace_back(std::make_shared<ScriptedAd>());
    }

    std::vector<std::shared_ptr<ScriptedAd>> Ads;
};

class RewardedAds : public SeaTest {
protected:
    void Request(char reward) {
        BrinkoAdManager::Instance->StartShowRewardAd({Owner(), [this, reward] { Rewards += reward; }});
    }

    // The service, the connection and the switch from fake ads are in place before Initialize. The
    // returned reference lives on through AdService::Current, which still owns the service after
    // this function ends.
    static ScriptedAd& GoOnline() {
        const auto service = std::make_shared<ScriptedAdService>();
        AdService::Current = service;
        BrinkoNetworkManager::HasInternet = true;
        BrinkoAdManager::Instance->ShowFakeAds = false;
        BrinkoAdManager::Instance->Initialize();
        return *service->Ads.at(0);
    }

    std::string Rewards;
};

TEST_F(RewardedAds, ASkipPaysAtOnceAndTheCountdownPaysOnceWhenSkipped) {
    BrinkoAdManager::Instance->Initialize();
    Profile().PlayerInventory.GiveRewardAdSkip(1);
    Request('a');
    // The single skip went to the first request, so this one has to open the countdown.
    Request('b');
    EXPECT_EQ(Rewards, "a");

    const Ref<UIFakeAdScreen> screen = Scene::Find<UIFakeAdScreen>();
    // The button that ends the countdown early appears at about five seconds: absent at 4.8,
    // present at 5.2.
    RunSeconds(4.8f);
    EXPECT_FALSE(screen->Self().GetInChildren<Button>());
    RunSeconds(0.4f);
    screen->Self().GetInChildren<Button>()->Click();
    RunFrames(2);
    EXPECT_FALSE(screen);
    // Runs past the countdown's natural end, where a second payment would turn "ab" into "abb".
    RunSeconds(10);
    EXPECT_EQ(Rewards, "ab");
}

TEST_F(RewardedAds, AnUnskippedCountdownPaysWhenItEndsEvenWithAnAdsService) {
    AdService::Current = std::make_shared<ScriptedAdService>();
    BrinkoNetworkManager::HasInternet = true;
    BrinkoAdManager::Instance->Initialize();
    Request('a');
    // The countdown lasts ten seconds, so nothing is paid at 9.9 and the reward is there at 10.1.
    RunSeconds(9.9f);
    EXPECT_EQ(Rewards, "");
    RunSeconds(0.2f);
    EXPECT_EQ(Rewards, "a");
    EXPECT_FALSE(Scene::Find<UIFakeAdScreen>());
}

TEST_F(RewardedAds, TheSkipCounterFollowsTheInventory) {
    SceneObject& counter = Spawn(R"(
        components: {UIDisplayRewardedAdSkips: {CountText: ./Holder/Count, CountHolder: ./Holder}}
        children:
          Holder: {children: {Count: {components: {Label: {}}}}}
          Ribbon: {})",
                                 &Spawn("base: UI/Kit/Screen"));
    const auto shown = [&] {
        return std::pair(counter.Child(0).Child(0).Require<Label>().Text, counter.Child(1).IsActive());
    };
    EXPECT_EQ(shown(), std::pair(std::string(), false));
    Profile().PlayerInventory.GiveRewardAdSkip(2);
    EXPECT_EQ(shown(), std::pair(std::string("2"), true));
    Request('a');
    EXPECT_EQ(shown(), std::pair(std::string("1"), true));
    Request('b');
    // With no skips left the text is empty, not "0", and the ribbon is hidden.
    EXPECT_EQ(shown(), std::pair(std::string(), false));
    EXPECT_EQ(Rewards, "ab");
}

TEST_F(RewardedAds, ARealAdPaysOnlyTheLatestRequestAndOnlyOnceEarned) {
    ScriptedAd& ad = GoOnline();
    EXPECT_EQ(ad.LastRequest.at("npa"), "1");
    Request('a');
    Request('b');
    RunSeconds(1);
    ad.Ready = true;
    RunFrames(2);
    EXPECT_TRUE(ad.Shown);

    ad.OnUserEarnedReward.Raise();
    ad.OnUserEarnedReward.Raise();
    // The event does not pay on the spot. The reward follows in a later frame, once despite two
    // events, and goes to the second request, which replaced the first.
    EXPECT_EQ(Rewards, "");
    RunFrames(3);
    EXPECT_EQ(Rewards, "b");
}

TEST_F(RewardedAds, AnAdThatNeverLoadsPaysNothing) {
    ScriptedAd& ad = GoOnline();
    Request('a');
    // Just past the limit of 15 seconds. The ad becomes ready afterwards, and must then not be
    // shown.
    RunSeconds(15.2f);
    ad.Ready = true;
    RunFrames(5);
    EXPECT_FALSE(ad.Shown);
    EXPECT_EQ(Rewards, "");
    EXPECT_THAT(Messages, testing::Contains("BrinkoAdManager.ShowRewardAd couldn't load in 15"));
}

} // namespace
} // namespace skerrow
