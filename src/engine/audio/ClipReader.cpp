/*
 * Reads a sound file through libsndfile as 16-bit samples, from a position that Seek sets and Read
 * moves on.
 */
#include "engine/audio/ClipReader.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

namespace skerrow {

ClipReader::ClipReader(const std::filesystem::path& file) : File(nullptr, sf_close) {
    SF_INFO info{};
    File.reset(sf_open(file.c_str(), SFM_READ, &info));
    if (!File)
        throw std::runtime_error(fmt::format("{}: {}", file.string(), sf_strerror(nullptr)));
    if (info.frames <= 0 || info.channels > 2)
        throw std::runtime_error(fmt::format("{}: a clip must be mono or stereo, and not empty", file.string()));
    ChannelCount = info.channels;
    FramesPerSecond = info.samplerate;
    FrameCount = info.frames;
}

void ClipReader::Seek(float seconds) {
    const auto frame = static_cast<sf_count_t>(static_cast<double>(seconds) * FramesPerSecond);
    // Stops at the last frame, so a position past the end still leaves one frame to read.
    sf_seek(File.get(), std::clamp<sf_count_t>(frame, 0, FrameCount - 1), SEEK_SET);
}

std::vector<std::int16_t> ClipReader::Read(std::int64_t frames) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * ChannelCount));
    // The call returns frames, not samples: with 30 stereo frames left, asking for 100 gives 60
    // samples.
    samples.resize(static_cast<std::size_t>(sf_readf_short(File.get(), samples.data(), frames) * ChannelCount));
    return samples;
}

} // namespace skerrow
