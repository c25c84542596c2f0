#pragma once

#include "engine/base/Curve.h"
#include "engine/render/Drawable.h"

#include <span>
#include <vector>

namespace skerrow {

/// A band through some points that turns to face the camera. A material's picture is stretched along it.
class Ribbon : public Drawable {
    REFLECTED(Ribbon);

public:
    /// In world units, whatever the object's scale.
    float Width = 0.1f;
    /// Multiplies the width from the start, at 0, to the end, at 1.
    Curve WidthCurve = Curve::Constant(1);
    Color StartColor;
    Color EndColor;
    /// Without a picture, fades towards both edges like a beam or smoke. Turn it off for a rope.
    bool SoftEdges = true;
    /// Adds its light to what lies behind, which saves a material.
    bool Additive = false;

    Bounds WorldBounds() const override;
    void Submit(CameraPass& pass) const override;

protected:
    /// From start to end. The result lasts until the next call on any ribbon.
    virtual std::span<const Vec3> WorldPoints() const = 0;
};

/// A ribbon through points that code sets: a beam, a rope or a bolt of lightning.
class LineRibbon : public Ribbon {
    REFLECTED(LineRibbon);

public:
    std::vector<Vec3> Points{{0, 0, 0}, {0, 0, 0}};
    /// Otherwise the points move with the object.
    bool WorldSpace = true;

protected:
    std::span<const Vec3> WorldPoints() const override;
};

/// A ribbon from its object back along the way that it has come. It starts afresh whenever it is enabled.
class TrailRibbon : public Ribbon {
    REFLECTED(TrailRibbon);

public:
    /// The seconds of movement that it shows. Lowering it shortens the trail at once.
    float Lifetime = 0.4f;
    float PointSpacing = 0.1f;

    void Clear();

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    std::span<const Vec3> WorldPoints() const override;

private:
    /// Newest first. The first follows the object and the last slides along as it expires.
    std::vector<Vec3> Path;
    std::vector<float> Ages;
};

} // namespace skerrow
