/*
 * Finds sound files by their stem in a catalogue that is listed once, at first use, and never
 * changed after. An AudioClip only points to a catalogue entry, so two clips are equal when they
 * share the entry, and the list must stay as it is for those pointers to hold.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/DataNode.h"
#include "engine/audio/ClipReader.h"
#include "engine/base/Files.h"
#include "engine/base/Lists.h"

namespace skerrow {

struct AudioClip::Entry {
    std::string Name;
    Files::Path File;
    /// Read from the file when first asked for.
    mutable std::optional<float> Length;
};

const std::vector<AudioClip::Entry>& AudioClip::Catalogue() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> found;
        for (const char* extension : {".wav", ".ogg"})
            for (const auto& file : Files::List(Files::GeneratedFolder() / "audio", extension, Files::Depth::Tree))
                found.push_back({file.stem().string(), file, std::nullopt});
        return found;
    }();
    return entries;
}

// Both hit.wav and hit.ogg would be listed, but the name "hit" finds just one of them.
AudioClip AudioClip::Named(std::string_view name) {
    const Entry* found = FindIf(Catalogue(), [&](const Entry& entry) { return entry.Name == name; });
    return found ? AudioClip(*found) : AudioClip();
}

std::vector<AudioClip> AudioClip::All() {
    std::vector<AudioClip> clips;
    for (const Entry& entry : Catalogue())
        clips.push_back(AudioClip(entry));
    return clips;
}

std::string_view AudioClip::Name() const {
    return Data ? Data->Name : std::string_view();
}

float AudioClip::Length() const {
    if (!Data)
        return 0;
    // If the reader throws, nothing is stored, and the next call opens the file again.
    if (!Data->Length)
        Data->Length = ClipReader(Data->File).Length();
    return *Data->Length;
}

const Files::Path& AudioClip::File() const {
    return Data->File;
}

// An empty node means no clip and is no mistake. An unknown name sets `clip` to none before the
// failure is reported.
void ReadValue(const DataNode& node, AudioClip& clip) {
    clip = node.IsEmpty() ? AudioClip() : AudioClip::Named(node.Text());
    if (clip || node.IsEmpty())
        return;
    std::vector<std::string_view> names;
    for (const AudioClip known : AudioClip::All())
        names.push_back(known.Name());
    node.FailUnknown("audio clip", node.Text(), names);
}

static const ContentRule clipsCanBePlayed("Audio clips", [](ContentCheck& check) {
    for (const AudioClip clip : AudioClip::All()) {
        // A clip whose name leads to another entry can't be reached from content.
        check.Expect(AudioClip::Named(clip.Name()) == clip, clip.File().string(), "another clip has this name");
        check.Expect(clip.Length() > 0, clip.File().string(), "the clip is empty");
    }
});

} // namespace skerrow
