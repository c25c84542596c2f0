/*
 * Base for the audio tests: it spawns the audio template before each test and gives short access
 * to the effects and music managers. Those accessors dereference static pointers, so they may be
 * used only once StartAudio has run.
 */
#pragma once

#include "game/services/audio/BrinkoAudioManager.h"
#include "tests/support/EngineTest.h"

namespace skerrow {

/// Starts the real audio object.
class AudioTest : public EngineTest {
protected:
    // Tests also call this again, after an engine reset or to add a second audio object.
    static void StartAudio() {
        SpawnCopy(Resources::Require<SceneObject>(BrinkoAudioManager::TemplatePath));
        RunFrames();
    }

    void SetUp() override { StartAudio(); }

    static BrinkoSFXManager& Effects() { return *BrinkoAudioManager::SFXManager; }
    static BrinkoBGMManager& Music() { return *BrinkoAudioManager::BGMManager; }

    /// The effect channels that are playing.
    static std::vector<Ref<AudioSource>> BusyChannels() {
        auto sources = Effects().Self().GetAll<AudioSource>();
        std::erase_if(sources, [](const AudioSource* source) { return !source->IsPlaying(); });
        return sources;
    }
};

} // namespace skerrow
