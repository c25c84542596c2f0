/*
 * Lists the enabled suns in the order they were enabled and makes the lighting for a camera pass
 * from the last. When that one is disabled, the one enabled before it takes over.
 */
#include "engine/render/SunLight.h"

#include "engine/base/Lists.h"
#include "engine/render/CameraPass.h"
#include "engine/scene/Reflect.h"

namespace skerrow {
namespace {

std::vector<SunLight*> EnabledSuns;

/// Chosen so that, with the sky's light, level ground shows its own colour.
constexpr float SunShare = 0.54f;

} // namespace

REFLECT(SunLight, Component, FIELDS(LightColor, Intensity, SkyAmbient, GroundAmbient, ShadowStrength));

SunLight* SunLight::Main() {
    return EnabledSuns.empty() ? nullptr : EnabledSuns.back();
}

Lighting SunLight::CurrentLighting() {
    const SunLight* sun = Main();
    if (!sun)
        return {Normalized(Vec3(-0.56f, 0.75f, -0.35f)), Rgb(Daylight) * SunShare, Rgb(DaySky), Rgb(DayGround), 1};
    // The object's forward axis is the way the light travels, so its negation points to the sun.
    return {-sun->Self().Forward(), Rgb(sun->LightColor) * sun->Intensity * SunShare, Rgb(sun->SkyAmbient),
            Rgb(sun->GroundAmbient), sun->ShadowStrength};
}

void SunLight::OnEnable() {
    EnabledSuns.push_back(this);
}

void SunLight::OnDisable() {
    RemoveFirst(EnabledSuns, this);
}

} // namespace skerrow
