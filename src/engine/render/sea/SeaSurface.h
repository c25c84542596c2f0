#pragma once

#include "engine/render/Drawable.h"

namespace skerrow {

class Camera;

/// Endless water at its object's height, with the haze and the sky over it. Cameras that show it also draw shadows and
/// fog.
///
/// Its material gives the look: "_Color" is deep water, from which the shallows follow; "_WaveColor" and "_FoamColor"
/// are crests and surf; "_WaveTexturePower" is the strength of the waves, 1 in fair weather.
class SeaSurface : public Drawable {
    REFLECTED(SeaSurface);

public:
    /// Adding the material's TextureScale to its TextureOffset carries the waves this far along x and z, which is how
    /// they follow a ship that jumps to the other side of the world.
    Vec2 Size{330, 330};
    /// Units a second.
    Vec2 WaveSpeed{0.16f, -0.11f};

    /// Fog thickens between the two distances from the camera, up to the colour's alpha.
    Color FogColor{0.72f, 0.87f, 0.95f, 1};
    float FogStart = 24;
    float FogEnd = 130;
    /// The sky fades into this from the fog at the horizon. With an alpha of 0 there is none.
    Color SkyColor{0.33f, 0.64f, 0.93f, 1};

    /// Null when the view shows none.
    static const SeaSurface* ShownIn(const View& view);

    /// Puts the sea and its fog into a pass, before anything else is submitted.
    void Surround(const Camera& camera, CameraPass& pass) const;

    Bounds WorldBounds() const override;
    void Submit(CameraPass& pass) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    double Age = 0;
    glm::dvec2 Drift{0};
};

} // namespace skerrow
