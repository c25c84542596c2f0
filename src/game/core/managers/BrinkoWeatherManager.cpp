/*
 * Keeps one emitter for each locale and switches between them as the locale changes.
 * SetLocaleWeather plays the match, stops the others and remembers the match, which StopWeather
 * and ResumeWeather then act on. During the final fight it ignores locale changes, so the storm
 * started for that fight is left to run.
 */
#include "game/core/managers/BrinkoWeatherManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"

namespace skerrow {

REFLECT_RECORD(LocaleWeatherProperty, FIELDS(Locale, LocaleParticle));
REFLECT(BrinkoWeatherManager, Component, FIELDS(LocaleWeatherProperties, FinalBossWeather),
        OPERATIONS(PrepareWeatherForFinalMission, StopAllWeatherEffects));

void BrinkoWeatherManager::OnCreate() {
    GameManager::OnLocaleChange.Add(this, &BrinkoWeatherManager::SetLocaleWeather);
    GameManager::OnExitWaterEvent.Add(this, [this] { SetLocaleWeather(E_WORLD_LOCALE::NONE); });
    GameManager::OnPlayerTeleported.Add(this, &BrinkoWeatherManager::ShiftParticles);
    SetLocaleWeather(E_WORLD_LOCALE::NONE);
    SetChildrenActive(Self(), false);
}

void BrinkoWeatherManager::SetStartWeather() {
    SetLocaleWeather(GameManager::SpawnStartData.Locale);
}

void BrinkoWeatherManager::SetLocaleWeather(E_WORLD_LOCALE locale) {
    // The instance is tested first because OnCreate also calls this, when there may be no
    // GameManager yet.
    if (GameManager::Instance() && GameManager::Instance()->IsFightingFinalBoss)
        return;
    for (const LocaleWeatherProperty& weather : LocaleWeatherProperties) {
        // If several entries share the locale, they all play and the last one is remembered.
        if (weather.Locale == locale) {
            weather.LocaleParticle->Play();
            CurrentWeatherProperty = weather;
        } else {
            weather.LocaleParticle->Stop();
        }
    }
}

void BrinkoWeatherManager::StopWeather() {
    // The remembered entry is kept, so ResumeWeather can start it again.
    if (CurrentWeatherProperty.LocaleParticle)
        CurrentWeatherProperty.LocaleParticle->Stop();
}

void BrinkoWeatherManager::ResumeWeather() {
    if (CurrentWeatherProperty.LocaleParticle)
        CurrentWeatherProperty.LocaleParticle->Play();
}

void BrinkoWeatherManager::ShiftParticles(Vec2 halfJump) {
    // All of them, since the last locale's weather may still be dying away.
    for (const Ref<ParticleEmitter>& emitter : Self().GetAllInChildren<ParticleEmitter>())
        emitter->ShiftParticles(Vec3(halfJump.x, 0, halfJump.y) * 2.f);
}

void BrinkoWeatherManager::PrepareWeatherForFinalMission() {
    for (const Ref<ParticleEmitter>& emitter : Self().GetAllInChildren<ParticleEmitter>())
        emitter->Stop();
    // Played after the loop, which would otherwise stop it again if it is one of the children.
    FinalBossWeather->Play();
    for (const Ref<AudioSource>& sound : FinalBossWeather->Self().GetAllInChildren<AudioSource>())
        sound->Play();
}

void BrinkoWeatherManager::StopAllWeatherEffects() {
    // Cleared by itself as well, so its particles go even if it is not among the children.
    FinalBossWeather->StopAndClear();
    for (const Ref<ParticleEmitter>& emitter : Self().GetAllInChildren<ParticleEmitter>())
        emitter->StopAndClear();
    for (const Ref<AudioSource>& sound : Self().GetAllInChildren<AudioSource>())
        sound->Stop();
}

} // namespace skerrow
