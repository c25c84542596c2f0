#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace skerrow {

class DataNode;

/// A sound that the build rendered from content/audio, or none. Content names one by its name alone: `Clip: cannon`.
/// It is a small value: keep and pass it as it is.
class AudioClip {
public:
    AudioClip() = default;

    /// None when there is no such clip.
    static AudioClip Named(std::string_view name);
    static std::vector<AudioClip> All();

    explicit operator bool() const { return Data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// Empty for none.
    std::string_view Name() const;
    /// In seconds; 0 for none.
    float Length() const;
    /// Only for a clip that is there.
    const std::filesystem::path& File() const;

private:
    struct Entry;
    explicit AudioClip(const Entry& entry) : Data(&entry) {}
    static const std::vector<Entry>& Catalogue();

    const Entry* Data = nullptr;
};

void ReadValue(const DataNode& node, AudioClip& clip);

} // namespace skerrow
