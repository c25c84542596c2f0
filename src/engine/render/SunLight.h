#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

struct Lighting;

/// The main light, which shines along its object's z axis, and the ambient light that goes with it.
/// The one enabled last is used; a scene without one is lit by a sun with these defaults from the upper left.
class SunLight : public Component {
    REFLECTED(SunLight);

public:
    Color LightColor = Daylight;
    float Intensity = 1;
    /// The light on faces that look up, and on those that look down.
    Color SkyAmbient = DaySky;
    Color GroundAmbient = DayGround;
    float ShadowStrength = 1;

    /// Null when there is none.
    static SunLight* Main();
    static Lighting CurrentLighting();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr Color Daylight{1, 0.94f, 0.8f};
    static constexpr Color DaySky{0.6f, 0.66f, 0.76f};
    static constexpr Color DayGround{0.56f, 0.55f, 0.58f};
};

} // namespace skerrow
