/*
 * Turns decibels into a factor: 0 gives 1, -20 gives 0.1.
 */
#include "engine/audio/MixerGroup.h"

#include "engine/scene/Reflect.h"

#include <cmath>

namespace skerrow {

REFLECT(MixerGroup, Asset, FIELDS(Decibels));

float MixerGroup::Gain() const {
    return std::pow(10.f, Decibels / 20);
}

} // namespace skerrow
