#include "Vocabulary.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow::playtest {
namespace {

/// Reads the file itself, so that a script can tell what has reached the disk.
const Probe savedSeconds("saved-seconds NAME", "The time played that a profile's file holds.",
                         [](Arguments& arguments) {
                             const std::string name = arguments.Text();
                             const std::string path = fmt::format("{}{}{}", PlayerProfile::InternalProfilePath(), name,
                                                                  PlayerProfile::FileExtension);
                             if (!std::filesystem::exists(path))
                                 throw Missing(fmt::format("{} has no file", name));
                             return PlayerProfile::XmlToProfile(path)->TotalTimePlayed;
                         });

} // namespace
} // namespace skerrow::playtest
