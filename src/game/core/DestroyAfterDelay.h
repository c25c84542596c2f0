#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

// PENDING: its remaining rules.
class DestroyAfterDelay : public Component {
    REFLECTED(DestroyAfterDelay);

public:
    float Delay = 10;

protected:
    void OnFirstFrame() override;
};

} // namespace skerrow
