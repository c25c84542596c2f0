/*
 * Keeps a pool of rewarded ads loaded and turns a watched one into a call of the stored reward
 * callback. Creation fills the pool, and every later network answer or closed ad tops it up again.
 * ShowAd stores the callback first and then takes the real or the fake way: a real ad pays out
 * through its earned event and a short routine, while the fake screen is given the callback
 * itself.
 */
#include "game/services/ads/BrinkoAd.h"

#include "engine/audio/AudioListener.h"
#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "game/core/statics/Device.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/BrinkoNetworkManager.h"
#include "game/services/ads/AdScreens.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "platform/services/ServiceSettings.h"

namespace skerrow {
namespace {

/// How many ads a strong device keeps loaded; any other keeps one.
constexpr int LargePool = 5;

} // namespace

REFLECT(BrinkoAd, Component);
REFLECT(BrinkoAd_Reward, BrinkoAd);

void BrinkoAd::ShowAd() {
    BrinkoAdManager::ShouldShowFakeAds() ? ShowFakeAd() : ShowRealAd();
}

void BrinkoAd_Reward::OnCreate() {
    // The base class fills the pool here; the subscription below retries later whatever could not
    // be loaded now.
    BrinkoAd::OnCreate();
    BrinkoNetworkManager::OnRequestFinished.Add(this, &BrinkoAd_Reward::OnInternetRequestFinished);
}

std::string BrinkoAd_Reward::AdId() const {
    return ServiceSettings::Get().RewardAdId;
}

RewardedAd* BrinkoAd_Reward::FirstLoaded() const {
    const auto* loaded = FindIf(RewardAds, &RewardedAd::IsLoaded);
    return loaded ? loaded->get() : nullptr;
}

std::string BrinkoAd_Reward::GetMediationAdapterClassName() const {
    return IsLoaded() ? FirstLoaded()->AdapterName() : "";
}

void BrinkoAd_Reward::PrepareAd() {
    const int wanted = BrinkoStatics::DoesMeetHighSystemRequirements() ? LargePool : 1;
    // Adds only what is lacking: a strong device with two ads gets three more, and a full pool
    // gets none. Without an ads service the pool stays as it is until a later call.
    while (AdService::Current && CountOf(RewardAds) < wanted) {
        RewardedAd& ad = *RewardAds.emplace_back(AdService::Current->CreateRewardedAd(AdId()));
        // The handlers are attached before the load starts, so that its outcome cannot slip by
        // unheard.
        Watch(ad);
        ad.Load(GetAdRequest());
    }
}

// The handlers keep a reference to the ad. That holds because the pool owns each ad through a
// pointer and drops none, so an ad stays in place when the vector grows.
void BrinkoAd_Reward::Watch(RewardedAd& ad) {
    ad.OnLoaded.Add(this, [this, &ad] { Log::Info("{}.OnAdLoaded: {}", ClassName(), ad.AdapterName()); });
    ad.OnFailedToLoad.Add(this, [this](int code, const std::string& message) {
        Log::Warning("{}.OnAdFailedToLoad: Code = {} Message = {}", ClassName(), code, message);
    });
    ad.OnFailedToShow.Add(this, [this](int code, const std::string& message) {
        Log::Warning("{}.OnAdFailedToShow: Code = {} Message = {}", ClassName(), code, message);
    });
    ad.OnOpening.Add(this, [&ad] { BrinkoAnalyticsManager::AdStart(true, ad.AdapterName()); });
    // A closed ad is treated like a fresh network answer, using the last known state, so the pool
    // is refilled for the next request.
    ad.OnClosed.Add(this, [this] { OnInternetRequestFinished(BrinkoNetworkManager::HasInternet); });
    ad.OnUserEarnedReward.Add(this, [this, &ad] {
        StartRoutine(RewardAdCallback());
        BrinkoAnalyticsManager::AdComplete(true, ad.AdapterName());
    });
}

// Ads without content are asked for again before the pool is topped up, so that those PrepareAd
// has just created are not requested twice.
void BrinkoAd_Reward::OnInternetRequestFinished(bool online) {
    if (!online)
        return;
    for (const std::shared_ptr<RewardedAd>& ad : RewardAds)
        if (!ad->IsLoaded())
            ad->Load(GetAdRequest());
    PrepareAd();
}

// Never inside the service's own callback, where the game may still be in the background.
Routine BrinkoAd_Reward::RewardAdCallback() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    AudioListener::Volume = 1;
    // Emptied as it is called, so that no reward is left over for a later ad.
    std::exchange(OnGiveReward, nullptr)();
}

void BrinkoAd_Reward::ShowAd(Callback<> onGiveReward) {
    // Must be stored before the ad is shown, since both ways of showing take the callback from
    // this field.
    OnGiveReward = std::move(onGiveReward);
    BrinkoAd::ShowAd();
}

void BrinkoAd_Reward::ShowRealAd() {
    if (RewardedAd* ad = FirstLoaded())
        ad->Show();
}

void BrinkoAd_Reward::ShowFakeAd() {
    // The callback moves to the screen, which runs it itself, so RewardAdCallback plays no part in
    // this case.
    SpawnCopy(*FakeAdPrefab).Require<UIFakeAdScreen>().OnFinished = std::exchange(OnGiveReward, nullptr);
}

} // namespace skerrow
