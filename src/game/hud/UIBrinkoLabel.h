#pragma once

#include "game/core/data/VectorCurve.h"

#include <optional>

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
    /// How bright its text is for its age, as a share of its own tint, so that a fresh number stands out from older
    /// ones that it lands among or rises through. Left empty, the tint stays.
    Curve ShadeCurve;

    /// The seconds until the last of its curves ends.
    float Lifetime() const;
    /// Shades the text for that many seconds of age, or as at the end of its shading once another has come over it.
    void ShowAge(float elapsed, bool overtaken = false);

protected:
    void OnDisable() override;

private:
    /// The tint that content gave the text, taken before the first shading.
    std::optional<Color> FreshTint;
};

} // namespace skerrow
