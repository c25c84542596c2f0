#pragma once

#include <string>
#include <string_view>

/// Settings that belong to the device, kept in "preferences.yaml" in the data folder. Every change is on disk when its
/// call returns. A value that is missing or of another kind reads as the fallback, as does all of a damaged file, which
/// is left as it is until a change that is not a Record.
namespace skerrow::Preferences {

/// A Record is the game's own note, such as when a shop was last stocked, rather than the player's choice.
enum class Change { Setting, Record };

int GetInt(std::string_view key, int fallback);
float GetFloat(std::string_view key, float fallback);
std::string GetText(std::string_view key, std::string_view fallback);

void SetInt(std::string_view key, int value, Change change = Change::Setting);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value, Change change = Change::Setting);

} // namespace skerrow::Preferences
