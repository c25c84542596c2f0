#pragma once

#include "engine/scene/Component.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class ParticleEmitter;

struct LocaleWeatherProperty {
    RECORD(LocaleWeatherProperty);
    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::NONE;
    Ref<ParticleEmitter> LocaleParticle;
};

/// Plays the weather of the locale that the ship is in. Its children stay inactive until the ship is spawned.
class BrinkoWeatherManager : public Component {
    REFLECTED(BrinkoWeatherManager);

public:
    void SetStartWeather();
    // For as long as something else, such as a lightning storm, has the sky.
    void StopWeather();
    void ResumeWeather();
    /// Replaces the locale's weather with the final fight's storm.
    void PrepareWeatherForFinalMission();
    /// Also takes away the particles that are out.
    void StopAllWeatherEffects();

    std::vector<LocaleWeatherProperty> LocaleWeatherProperties;
    Ref<ParticleEmitter> FinalBossWeather;

protected:
    void OnCreate() override;

private:
    void SetLocaleWeather(E_WORLD_LOCALE locale);
    void ShiftParticles(Vec2 halfJump);

    /// The one last started.
    LocaleWeatherProperty CurrentWeatherProperty;
};

} // namespace skerrow
