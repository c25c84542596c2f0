#pragma once

#include "game/core/data/VectorCurve.h"

namespace skerrow {

class Label;
class Sprite;

/// A pooled text that floats over the sea. The HUD plays its curves: see InGameHUD::ThrowScreenLabel.
class UIBrinkoLabel : public Component {
    REFLECTED(UIBrinkoLabel);

public:
    Ref<Label> TextComp;
    /// The mark of a critical hit.
    Ref<Sprite> SpriteComp;
    Curve ScaleCurve;
    /// In interface units, from the point that the label hangs over.
    VectorCurve PositionCurve;
    Curve AlphaCurve;

    /// The seconds until the last of its curves ends.
    float Lifetime() const;

protected:
    void OnDisable() override;
};

} // namespace skerrow
