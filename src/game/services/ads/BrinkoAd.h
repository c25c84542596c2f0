#pragma once

#include "engine/scene/Component.h"
#include "platform/services/AdService.h"

namespace skerrow {

/// One kind of ad, on the ad manager's object.
class BrinkoAd : public Component {
    REFLECTED(BrinkoAd);

public:
    virtual std::string AdId() const { return ""; }
    virtual bool IsLoaded() const { return false; }
    /// The network of the ad that is ready; empty when none is.
    virtual std::string GetMediationAdapterClassName() const = 0;

protected:
    /// Ads are never personalised.
    static AdRequest GetAdRequest() { return {{"npa", "1"}}; }

    void OnCreate() override { PrepareAd(); }
    void ShowAd();

    virtual void PrepareAd() = 0;
    virtual void ShowRealAd() = 0;
    virtual void ShowFakeAd() = 0;
};

/// Keeps a few rewarded ads loaded, and hands over the reward when one has been watched.
class BrinkoAd_Reward : public BrinkoAd {
    REFLECTED(BrinkoAd_Reward);

public:
    std::string AdId() const override;
    bool IsLoaded() const override { return FirstLoaded() != nullptr; }
    std::string GetMediationAdapterClassName() const override;

    void ShowAd(Callback<> onGiveReward);

    Ref<SceneObject> FakeAdPrefab;

protected:
    void OnCreate() override;
    void PrepareAd() override;
    void ShowRealAd() override;
    void ShowFakeAd() override;

private:
    RewardedAd* FirstLoaded() const;
    void Watch(RewardedAd& ad);
    void OnInternetRequestFinished(bool online);
    Routine RewardAdCallback();

    Callback<> OnGiveReward;
    std::vector<std::shared_ptr<RewardedAd>> RewardAds;
};

} // namespace skerrow
