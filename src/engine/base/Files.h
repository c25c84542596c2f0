#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace skerrow::Files {

using Path = std::filesystem::path;

/// The hand-written content, found beside the program.
const Path& ContentFolder();
/// What the build makes from the content, such as sound clips.
const Path& GeneratedFolder();
/// Where saves and settings live: by default "skerrow" in the user's data folder, $XDG_DATA_HOME or else
/// ~/.local/share, where only absolute folders count. It may not exist yet, and it is empty for a user without a home.
const Path& DataFolder();

// Both settings outlast Engine::Reset. An empty path restores the default.
void SetContentFolder(Path folder);
void SetDataFolder(Path folder);

/// Takes the data folder for this process and removes the half-written files that a crash left in it. False when
/// another game has it: two would overwrite each other's saves. Throws, with a sentence for the player, when the folder
/// cannot be made or written.
[[nodiscard]] bool ClaimDataFolder();
/// Makes the folder if need be and writes a file in it, since permission bits do not bind every user or file system.
/// Throws, with a sentence for the player, when that fails.
void RequireWritableFolder(const Path& folder);

std::optional<std::string> Read(const Path& file);

/// Replaces the file so that a crash or power cut leaves either all of the old bytes or all of the new.
/// Missing folders are made. The result tests true on failure.
[[nodiscard]] std::error_code WriteAtomically(const Path& file, std::string_view bytes);

/// A new, empty folder among the system's temporary files, which the caller deletes. Throws when it cannot be made.
Path MakeTemporaryFolder(std::string_view prefix);

enum class Depth { Folder, Tree };

/// The files with the extension (".yaml"), sorted by path; none when the folder cannot be read.
std::vector<Path> List(const Path& folder, std::string_view extension, Depth depth = Depth::Folder);

/// Whether the path, put after a folder, stays inside that folder.
bool StaysInside(std::string_view relativePath);

} // namespace skerrow::Files
