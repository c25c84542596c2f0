#pragma once

#include "game/profile/PlayerProfile.h"

namespace skerrow::SaveDocument {

// A profile as the XML text of its save file. Failures throw SaveError.

/// Also does to the profile what every save does: it unlocks the human locale, retires finished tool tips, folds the
/// run into the best run, takes over the music in play and schedules the prize wheel's reminder.
std::string Write(PlayerProfile& profile);

/// What a new profile starts from. It is shorter than a saved document, and the reader's defaults supply the rest.
std::string WriteInitial(std::string_view name);

/// Touches nothing but the new profile.
Held<PlayerProfile> Read(std::string_view text);

} // namespace skerrow::SaveDocument
