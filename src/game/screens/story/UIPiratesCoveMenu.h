#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The talk at a pirates' cove.
// PENDING: the screen.
class UIPiratesCoveMenu : public Component {
    REFLECTED(UIPiratesCoveMenu);

public:
    void Setup(bool /*shouldShowStoryText*/, const std::string& /*hint*/) {}
};

} // namespace skerrow
