#pragma once

#include "engine/animation/StateGraph.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"

// What the states of a unit's clip machine can do. Work that takes time runs on the game manager.
namespace skerrow {

/// Lowers the unit into the sea and then destroys it.
class SinkAfterDeath : public StateBehaviour {
    REFLECTED(SinkAfterDeath);

public:
    float SinkTime = 5;
    /// Always below the surface, whatever its sign.
    float FinalSinkHeght = -2;
    float Delay = 3;

    void OnStateEnter(ClipMachine& machine) override;

private:
    Routine Sink(Ref<SceneObject> owner);
};

/// Marks a state, and does nothing.
class AdjustPosition : public StateBehaviour {
    REFLECTED(AdjustPosition);
};

/// Goes on to one of several states at random.
class PlayRandomAnimation : public StateBehaviour {
    REFLECTED(PlayRandomAnimation);

public:
    std::vector<std::string> AnimationNames;

    void OnStateEnter(ClipMachine& machine) override;
};

/// Plays one sound as the state begins.
class PlaySound : public StateBehaviour {
    REFLECTED(PlaySound);

public:
    AudioClip Clip;
    float Volume = 1;
    bool ShouldModulate = true;

    void OnStateEnter(ClipMachine& machine) override;
};

/// Plays sounds one after another.
class PlaySoundsWithDelay : public StateBehaviour {
    REFLECTED(PlaySoundsWithDelay);

public:
    struct SoundData {
        RECORD(SoundData);

        AudioClip Clip;
        /// 0 stands for full volume.
        float Volume = 0;
        /// From the sound before.
        float Delay = 0;
        bool ShouldModulate = false;
    };

    std::vector<SoundData> Sounds;

    void OnStateEnter(ClipMachine& machine) override;

private:
    Routine PlayInTurn();
};

/// Holds the unit still during the state and for a while after it.
class StopMovement : public StateBehaviour {
    REFLECTED(StopMovement);

public:
    void OnStateEnter(ClipMachine& machine) override;
    void OnStateExit(ClipMachine& machine) override;
};

} // namespace skerrow
