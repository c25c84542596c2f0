#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// A line weapon at its parent: it charges, then strikes along its range.
// PENDING: the charge and the strike.
class ChargedBeam : public Component {
    REFLECTED(ChargedBeam);

public:
    int Damage = 1;
    float Range = 3.4f;
    float Radius = 0.25f;

    float LineWidth() const { return Width; }
    void SetLineWidth(float width) { Width = width; }

private:
    float Width = 0.5f;
};

} // namespace skerrow
