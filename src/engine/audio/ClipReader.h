#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace skerrow {

/// Decodes a sound file. A frame is one sample of every channel.
class ClipReader {
public:
    /// Throws std::runtime_error unless the file is a mono or stereo sound of some length.
    explicit ClipReader(const std::filesystem::path& file);

    int Channels() const { return ChannelCount; }
    int Rate() const { return FramesPerSecond; }
    std::int64_t Frames() const { return FrameCount; }
    float Length() const { return static_cast<float>(FrameCount) / static_cast<float>(FramesPerSecond); }

    void Seek(float seconds);
    /// The next frames, interleaved; fewer or none at the end.
    std::vector<std::int16_t> Read(std::int64_t frames);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> File;
    int ChannelCount = 0;
    int FramesPerSecond = 0;
    std::int64_t FrameCount = 0;
};

} // namespace skerrow
