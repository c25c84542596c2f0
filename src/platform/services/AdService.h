#pragma once

#include "engine/base/Statics.h"
#include "engine/scene/Event.h"

#include <map>
#include <string>

namespace skerrow {

/// Extra parameters of a request for an ad.
using AdRequest = std::map<std::string, std::string>;

/// A place for one rewarded ad, which can be loaded and shown again and again.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    /// The network that delivered the loaded ad.
    virtual std::string AdapterName() const = 0;

    Event<> OnLoaded;
    /// Both carry a code and a message.
    Event<int, std::string> OnFailedToLoad;
    Event<int, std::string> OnFailedToShow;
    Event<> OnOpening;
    Event<> OnClosed;
    Event<> OnUserEarnedReward;
};

struct AdServiceOptions {
    std::string AppId;
    bool MediationConsent = false;
    bool PauseInBackground = false;
    bool ChildDirected = false;
    bool UnderAgeOfConsent = false;
    std::string MaxContentRating;
};

/// A service that delivers ads. The desktop has none.
class AdService {
public:
    /// Whether each network is ready, by name.
    using Adapters = std::map<std::string, bool>;

    static inline std::shared_ptr<AdService> Current = Resettable(Current);

    virtual ~AdService() = default;

    virtual void Initialize(const AdServiceOptions& options, Callback<Adapters> onFinished) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

} // namespace skerrow
