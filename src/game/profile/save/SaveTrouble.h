#pragma once

#include "game/profile/save/SaveError.h"

#include <string>
#include <string_view>

/// What becomes of a profile that cannot be written. The old file stays as it was; the player is told at once, in
/// plain words, but of each kind of failure only once until a save has worked again; and the game's exit status says
/// whether its last save failed.
namespace skerrow::SaveTrouble {

enum class Kind { NoPermission, NoSpace, Fault };

Kind KindOf(const SaveError& error);
/// Such as "the disk is full".
std::string Reason(const SaveError& error);

/// Logs the failure and, unless this kind has been told since the last save that worked, tells the player.
void Failed(std::string_view profileName, const SaveError& error);
/// For a failure that the player is told of where it happens, such as a new profile that cannot be written.
void Refused(const SaveError& error);
void Succeeded();
/// Why the last save failed, or empty when it worked or none has been tried.
const std::string& LastFailure();
/// The same, but it outlasts Engine::Reset, since the game's exit status is decided once the game has quit, and
/// quitting saves.
const std::string& LastFailureOfProcess();

} // namespace skerrow::SaveTrouble
