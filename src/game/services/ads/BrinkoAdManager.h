#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Gives a reward for watching an ad. A skip from the inventory stands in for one, and so does the game's own countdown
/// screen whenever there is no real ad to be had. It outlasts every scene.
class BrinkoAdManager : public Component {
    REFLECTED(BrinkoAdManager);

public:
    static inline Ref<BrinkoAdManager> Instance;

    static bool ShouldShowFakeAds();

    /// Starts the ads service if that is possible and still to be done. Until then, rewards are given at once.
    void Initialize(Callback<> callback = {});
    /// Whether a request would be served without waiting.
    bool GetIsRewardAdLoaded() const;
    /// Calls back once if the reward is earned, and otherwise never.
    void StartShowRewardAd(Callback<> callback);
    /// For a screen that opens with an ad on offer.
    void AdOffer() const;

    // The game shows no ads unasked.
    void StartShowInterstitialAd(const Callback<>& callback) const { callback(); }
    static void ShowBannerAd() {}
    static void HideBannerAd() {}

    Ref<SceneObject> FakeRewardPrefab;
    Ref<SceneObject> AdLoadingPrefab;
    bool ShowFakeAds = true;
    /// How long a request waits for an ad to load.
    float TIMEOUT_DURACTION = 15;

protected:
    void OnCreate() override;

private:
    void SetUpAds();
    Routine ShowRewardAd(Callback<> callback);
    void ShowLoadingScreen();
    void HideLoadingScreen();

    Ref<SceneObject> AdLoadingScreen;
    RoutineHandle ShowAdCoroutine;
    /// The service has a network that is ready.
    bool IsInitialized = false;
};

} // namespace skerrow
