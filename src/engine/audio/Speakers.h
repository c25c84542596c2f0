#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace skerrow {

/// How a voice sounds at this moment.
struct VoiceSettings {
    float Gain = 1;
    float Pitch = 1;
    /// From -1 (left) to 1 (right). Stereo clips ignore it.
    float Pan = 0;
    bool Loop = false;
};

/// One clip coming out of the speakers, until this is destroyed: then it is turned down, not cut off.
class Voice {
public:
    virtual ~Voice() = default;

    /// Call every frame: it also feeds a streamed clip.
    virtual void Update(const VoiceSettings& settings) = 0;
};

/// The sound device. Nothing in the game depends on it: while none is open, everything runs the same in silence.
namespace Speakers {

/// Opens the system's default device; warns and answers false when there is none.
bool Open();
/// Opens the system's default device on another thread, so that nobody waits for it. Until it is open the game runs
/// in silence; a source that is already playing then comes in where it has got to.
void OpenInBackground();
/// Opens a device that plays into Record, for tests.
bool OpenLoopback();
void Close();
bool IsOpen();

/// Holds every voice where it is, or lets them go on.
void SetSuspended(bool suspended);

/// Mixes the next seconds on the loopback device: left and right samples in turn.
std::vector<float> Record(float seconds);

/// Starts a file part of the way in. Gives nothing without a device, or when every voice is taken.
std::unique_ptr<Voice> Start(const std::filesystem::path& file, float position, const VoiceSettings& settings);

} // namespace Speakers

} // namespace skerrow
