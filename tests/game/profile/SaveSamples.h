#pragma once

#include "engine/base/Files.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/save/BrinkoSecurity.h"
#include "game/profile/save/SaveDocument.h"
#include "game/profile/save/SaveError.h"

namespace skerrow {

/// What the profile's tests, its fuzzer and its benchmark share.
namespace SaveSamples {

/// The moment at which the sample documents were saved.
inline const DateTime Noon = DateTime::Of({2025, 6, 15, 12});

/// Found through the build folder's link to the content, before any test points that elsewhere.
inline const Files::Path& TestsFolder() {
    static const Files::Path folder = std::filesystem::canonical(Files::ContentFolder()).parent_path() / "tests";
    return folder;
}

/// A small catalogue of items, ships and so on that does not change with the game's own.
inline Files::Path ContentFolder() {
    return TestsFolder() / "game/profile/content";
}

inline Files::Path CorpusFolder() {
    return TestsFolder() / "fuzz/saves";
}

inline std::string Document(std::string_view name) {
    return Files::Read(CorpusFolder() / name).value();
}

/// Offers the bytes as a scrambled file and as a cloud copy. Whatever is accepted must load, save and load again.
inline bool Survives(std::string_view bytes) {
    try {
        SaveDocument::Read(BrinkoSecurity::DecryptBytes(bytes));
    } catch (const SaveError&) {
        // Refusing is fine.
    }
    const std::string file = PlayerProfile::InternalProfilePath() + "Sample.brnk";
    std::filesystem::remove(file);
    PlayerProfile::ConvertFromBytes("Sample", bytes);
    if (!std::filesystem::exists(file))
        return true;
    PlayerProfile::LoadedProfile = PlayerProfile::XmlToProfile(file);
    if (PlayerProfile::SaveProfile() != 0)
        return false;
    PlayerProfile::ConvertFromBytes("Sample", bytes);
    return PlayerProfile::XmlToProfile(file);
}

} // namespace SaveSamples

} // namespace skerrow
