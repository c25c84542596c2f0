#pragma once

#include <string>
#include <string_view>

/// Settings that belong to the device, kept in "preferences.yaml" in the data folder. Every change is on disk when its
/// call returns. A value that is missing or of another kind reads as the fallback, as does all of a damaged file.
namespace skerrow::Preferences {

int GetInt(std::string_view key, int fallback);
float GetFloat(std::string_view key, float fallback);
std::string GetText(std::string_view key, std::string_view fallback);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);

} // namespace skerrow::Preferences
