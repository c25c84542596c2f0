/*
 * Reads the quality level by name at the start and writes it again when the chosen level differs
 * from the last one kept.
 */
#include "platform/QualityFile.h"

#include "engine/base/Files.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/render/Quality.h"

namespace skerrow {
namespace {

Files::Path FilePath() {
    return Files::DataFolder() / "quality.txt";
}

} // namespace

QualityFile::QualityFile() {
    const std::string text = Files::Read(FilePath()).value_or("");
    // A missing file or an unknown name gives a negative index, and then only software rendering
    // changes the level.
    if (const int level = IndexOf(Quality::LevelNames, text.substr(0, text.find('\n'))); level >= 0)
        Quality::SetLevel(level);
    else if (Quality::IsSoftwareRendered())
        Quality::SetLevel(0);
    Kept = Quality::ChosenLevel();
}

void QualityFile::SaveIfChanged() {
    // A level lent for a while is not the player's, and is not kept.
    if (Quality::ChosenLevel() == Kept)
        return;
    // Set before writing, so a failed write is reported once and not every frame.
    Kept = Quality::ChosenLevel();
    if (const std::error_code error =
            Files::WriteAtomically(FilePath(), fmt::format("{}\n", Quality::LevelNames[Kept])))
        Log::Warning("The quality level cannot be kept in {}: {}", FilePath().string(), error.message());
}

} // namespace skerrow
