/*
 * Counts a random interval down while the game runs, then plays a random clip and draws the next
 * interval. Disabling the object also draws a new one, so time already waited is not carried over.
 */
#include "game/services/audio/PlayRandomSound.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(PlayRandomSound, Component, FIELDS(RandomClips, PlayOnEnable, Volume, IntervalRange));

void PlayRandomSound::OnCreate() {
    CurrentTime = IntervalRange.GetRandom();
}

void PlayRandomSound::OnEnable() {
    if (PlayOnEnable)
        PlaySound();
}

void PlayRandomSound::OnUpdate() {
    if (GameManager::GameIsPaused())
        return;
    CurrentTime -= Time::Delta();
    if (CurrentTime <= 0)
        PlaySound();
}

void PlayRandomSound::OnDisable() {
    CurrentTime = IntervalRange.GetRandom();
}

void PlayRandomSound::PlaySound() {
    // Drawn even when there are no clips, or the countdown would stay below zero and come back
    // here every unpaused frame.
    CurrentTime = IntervalRange.GetRandom();
    if (!RandomClips.empty())
        BrinkoAudioManager::SFXManager->PlaySingleClip(GetRandom(RandomClips), Volume);
}

} // namespace skerrow
