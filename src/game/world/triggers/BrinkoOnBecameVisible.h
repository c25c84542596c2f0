#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Tells when its object's renderer is first seen, and then removes itself.
class BrinkoOnBecameVisible : public Component {
    REFLECTED(BrinkoOnBecameVisible);

public:
    Event<> OnVisible;
    bool IsVisible = false;

    void OnBecameVisible() override;
};

} // namespace skerrow
