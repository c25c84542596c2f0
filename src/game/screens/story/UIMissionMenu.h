#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace skerrow {

class Mission;

/// A mission hut's offers.
// PENDING: the screen.
class UIMissionMenu : public Component {
    REFLECTED(UIMissionMenu);

public:
    void Setup(const std::vector<Held<Mission>>&) {}
    void Setup(const std::vector<Held<Mission>>&, const std::string& /*portraitName*/, AudioClip) {}
};

} // namespace skerrow
