#pragma once

#include "engine/assets/Asset.h"

namespace skerrow {

/// Gameplay tips, given out in turn to the waiting screens and to the pirate's coves.
class BrinkoHintLookup : public Asset {
    REFLECTED(BrinkoHintLookup);

public:
    std::string Prefix;
    std::string Suffix;
    /// May hold "<bullet>" and "<break>".
    std::vector<std::string> Hints;
    /// The hint last given out, shared by every user of the asset.
    int CurrentIndex = -1;

    /// With its tokens replaced, between Prefix and Suffix.
    std::string GetSanitizedHint(int index) const;
    /// The one after the last, round and round.
    std::string GetUniqueNextHint();
    // PENDING: the random hints and SetHints.
};

} // namespace skerrow
