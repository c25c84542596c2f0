/*
 * Decides how each request for a reward is met: by a skip, at once, by the fake countdown or by a
 * real ad. Initialize starts the ads service where it can and then adds the ad component to this
 * object, which loads and shows the ads. A request for a real ad runs as a routine that waits
 * behind a loading screen, and a new request replaces the one still waiting.
 */
#include "game/services/ads/BrinkoAdManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/BrinkoNetworkManager.h"
#include "game/services/ads/BrinkoAd.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "platform/services/ServiceSettings.h"

namespace skerrow {

REFLECT(BrinkoAdManager, Component, FIELDS(FakeRewardPrefab, AdLoadingPrefab, ShowFakeAds, TIMEOUT_DURACTION));

void BrinkoAdManager::OnCreate() {
    // A second manager removes itself and leaves Instance on the first.
    if (Instance)
        return Destroy(Self());
    Instance = this;
    Self().KeepAcrossScenes();
}

bool BrinkoAdManager::ShouldShowFakeAds() {
    // One reason is enough for the fake. A real ad needs a connection, a service, a manager and
    // ShowFakeAds switched off.
    return !BrinkoNetworkManager::HasInternet || !AdService::Current || !Instance || Instance->ShowFakeAds;
}

void BrinkoAdManager::Initialize(Callback<> callback) {
    // With fakes in use the service is not started and IsInitialized stays false, so a later call
    // can still start it.
    if (IsInitialized || ShouldShowFakeAds()) {
        SetUpAds();
        return callback();
    }
    const auto finish = [this, callback](const AdService::Adapters& adapters) {
        for (const auto& [name, ready] : adapters) {
            // One ready adapter is enough. If none is ready, the flag stays false and the next
            // Initialize asks again.
            IsInitialized |= ready;
            Log::Info("{}.Initilalize: Adapter: {} {}", ClassName(), name, ready ? "is initialized." : "not ready.");
        }
        // Follows the service's answer, because creating the ad component begins loading ads.
        SetUpAds();
        callback();
    };
    AdService::Current->Initialize({.AppId = ServiceSettings::Get().AppId,
                                    .MediationConsent = true,
                                    .PauseInBackground = true,
                                    .ChildDirected = true,
                                    .UnderAgeOfConsent = true,
                                    .MaxContentRating = "G"},
                                   {this, finish});
}

void BrinkoAdManager::SetUpAds() {
    // A repeated set-up keeps the existing component and with it the ads already loaded.
    Self().GetOrAdd<BrinkoAd_Reward>().FakeAdPrefab = FakeRewardPrefab;
}

bool BrinkoAdManager::GetIsRewardAdLoaded() const {
    const auto* ad = Self().Get<BrinkoAd_Reward>();
    // The fake screen needs no loading, so it counts as ready.
    return ShouldShowFakeAds() || (ad && ad->IsLoaded());
}

void BrinkoAdManager::AdOffer() const {
    if (const auto* ad = Self().Get<BrinkoAd_Reward>(); ad && !ShouldShowFakeAds())
        BrinkoAnalyticsManager::AdOffer(true, ad->GetMediationAdapterClassName());
}

void BrinkoAdManager::StartShowRewardAd(Callback<> callback) {
    auto* ad = Self().Get<BrinkoAd_Reward>();
    // The order matters: a skip is spent before any ad is considered, even when one is loaded.
    // Next, a missing ad component means the reward is given at once.
    if (PlayerProfile* profile = PlayerProfile::LoadedProfile;
        profile && profile->PlayerInventory.NumRewardAdSkips > 0) {
        profile->PlayerInventory.TakeRewardAdSkip();
        callback();
    } else if (!ad) {
        callback();
    } else if (ShouldShowFakeAds()) {
        ad->ShowAd(std::move(callback));
    } else {
        // Ends a request that is still waiting. Its callback is dropped with it, so only the
        // latest request can pay out.
        ShowAdCoroutine.Stop();
        ShowAdCoroutine = StartRoutine(ShowRewardAd(std::move(callback)));
    }
}

Routine BrinkoAdManager::ShowRewardAd(Callback<> callback) {
    const Ref<BrinkoAd_Reward> ad = Self().Require<BrinkoAd_Reward>();
    ShowLoadingScreen();
    // Ends on the first of three: an ad is loaded, the player cancels, or the time is up. An ad
    // that is loaded already skips the wait, and the time is the sum of the frames' deltas.
    for (float waited = 0; !ad->IsLoaded() && !Input::Pressed("Cancel") && waited < TIMEOUT_DURACTION;
         co_await NextFrame())
        waited += Time::Delta();
    co_await EndOfFrame();
    HideLoadingScreen();

    // Asked again, since the loop does not tell why it ended.
    if (ad->IsLoaded())
        co_return ad->ShowAd(callback);
    Log::Warning("{}.ShowRewardAd couldn't load in {}", ClassName(), TIMEOUT_DURACTION);
    BrinkoAudioManager::SFXManager->PlaySFX(E_GAME_SFX::NOT_ENOUGH_MONEY);
    UIModalWindow::OpenWindow("Reward ad failed to load, could not connect to ad service. Please try again.", false,
                              true);
}

void BrinkoAdManager::ShowLoadingScreen() {
    // A request stopped in mid-wait never reaches its own hiding, so its screen is removed here
    // before another is spawned.
    HideLoadingScreen();
    AdLoadingScreen = SpawnCopy(*AdLoadingPrefab);
}

void BrinkoAdManager::HideLoadingScreen() {
    Destroy(std::exchange(AdLoadingScreen, nullptr));
}

} // namespace skerrow
