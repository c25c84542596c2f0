/*
 * Answers a script's questions about the time played that is saved on disk and about the music
 * that is heard. Each probe throws Missing when there is nothing to ask, be it a file or the audio
 * object, so that this is not mistaken for an answer such as "silence".
 */
#include "devtools/playtest/script/Vocabulary.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow::playtest {
namespace {

/// Reads the file itself, so that a script can tell what has reached the disk.
const Probe savedSeconds("saved-seconds NAME", "The time played that a profile's file holds.",
                         [](Arguments& arguments) {
                             const std::string name = arguments.Text();
                             const std::string path = fmt::format("{}{}{}", PlayerProfile::InternalProfilePath(), name,
                                                                  PlayerProfile::FileExtension);
                             // Checked before reading, so that a profile without a file is told
                             // apart from one that holds no time yet.
                             if (!std::filesystem::exists(path))
                                 throw Missing(fmt::format("{} has no file", name));
                             return PlayerProfile::XmlToProfile(path)->TotalTimePlayed;
                         });

const Probe music("music", "The track that is heard, or \"silence\".", [](Arguments&) {
    const BrinkoBGMManager* manager = BrinkoAudioManager::BGMManager.Get();
    if (!manager)
        throw Missing("there is no audio object");
    const Ref<AudioSource> source = manager->MAIN_SOURCE();
    // A track counts as heard only if its source is playing with a volume above 0: one that plays
    // on fully faded out reads as silence.
    return source && source->IsPlaying() && source->Volume > 0 ? EnumName(manager->CurrentSource.Music)
                                                               : std::string("silence");
});

} // namespace
} // namespace skerrow::playtest
