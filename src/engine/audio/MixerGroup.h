#pragma once

#include "engine/assets/Asset.h"

namespace skerrow {

/// A fader shared by all the sources that name it as their output.
class MixerGroup : public Asset {
    REFLECTED(MixerGroup);

public:
    float Decibels = 0;

    /// What the group multiplies its sources by.
    float Gain() const;
};

} // namespace skerrow
