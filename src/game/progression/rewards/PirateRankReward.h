#pragma once

#include "engine/assets/Asset.h"

namespace skerrow {

/// What reaching a pirate rank gives. An Item_PirateRankReward shows it as a card.
// PENDING: its type, name, icon and giving, and the kinds.
class PirateRankReward : public Asset {
    REFLECTED(PirateRankReward);

public:
    virtual void Initialize() {}
    virtual std::string GetShortRewardDescription() const { return {}; }
    virtual std::string GetLongRewardDescription() const { return {}; }
    virtual void PlayRewardEffects() {}
    virtual void SetData(const std::string&) {}
    virtual std::string GenerateSaveData() { return {}; }
    virtual void OnRewardCollected() {}
};

} // namespace skerrow
