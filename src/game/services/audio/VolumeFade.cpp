/*
 * Sets one interpolated volume on all the sources each frame until the time is up.
 */
#include "game/services/audio/VolumeFade.h"

#include "engine/scene/Time.h"

namespace skerrow {

Routine FadeVolume(std::vector<Ref<AudioSource>> sources, float from, float to, float seconds) {
    const auto setVolume = [&](float volume) {
        for (const Ref<AudioSource>& source : sources)
            source->Volume = volume;
    };
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        setVolume(Lerp(from, to, elapsed / seconds));
        co_await NextFrame();
    }
    // The loop ends before the fraction reaches 1, so the exact target is set here.
    setVolume(to);
}

} // namespace skerrow
