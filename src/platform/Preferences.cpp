/*
 * Keeps the settings as a map of texts that is read from disk on first use and written back whole
 * after a change. Numbers are stored as text and parsed again when asked for, so the getters and
 * setters all go through the text ones.
 */
#include "platform/Preferences.h"

#include "engine/assets/DataNode.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"

#include <map>

namespace skerrow::Preferences {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

std::optional<Values> Loaded = Resettable(Loaded);
/// The file could not be read, and nothing has replaced it yet.
bool IsDamaged = Resettable(IsDamaged);

Files::Path StoreFile() {
    return Files::DataFolder() / "preferences.yaml";
}

Values Load() {
    try {
        // A missing file is read as empty text and does not count as damaged.
        const DataNode root = DataNode::Parse(Files::Read(StoreFile()).value_or(""), StoreFile().string());
        Values values;
        for (const auto& [key, value] : root.Entries())
            values[key.Text()] = value.Text();
        return values;
    } catch (const ContentError& error) {
        Log::Warning("The preferences are damaged, so the defaults are used: {}", error.what());
        // Entries read before the error are dropped too, as the map is filled only on success.
        IsDamaged = true;
        return {};
    }
}

Values& Stored() {
    if (!Loaded)
        Loaded = Load();
    return *Loaded;
}

// While the file is damaged, a Record lives in memory only. It reaches the disk with the next
// Setting that changes something.
void Save(Change change) {
    // A damaged file may yet be mended by hand, so only the player's own choice replaces it.
    if (IsDamaged && change == Change::Record)
        return;
    IsDamaged = false;
    std::string text;
    for (const auto& [key, value] : Stored())
        text += fmt::format("{:?}: {:?}\n", key, value);
    if (const std::error_code failure = Files::WriteAtomically(StoreFile(), text))
        Log::Warning("The preferences could not be written to {}: {}", StoreFile().string(), failure.message());
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    return ParseInt(GetText(key, "")).value_or(fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return ParseFloat(GetText(key, "")).value_or(fallback);
}

std::string GetText(std::string_view key, std::string_view fallback) {
    const auto found = Stored().find(key);
    return found == Stored().end() ? std::string(fallback) : found->second;
}

void SetInt(std::string_view key, int value, Change change) {
    SetText(key, fmt::to_string(value), change);
}

void SetFloat(std::string_view key, float value) {
    SetText(key, fmt::to_string(value));
}

void SetText(std::string_view key, std::string_view value, Change change) {
    // A new key is saved whatever its value, while setting a value again that is already there
    // writes nothing.
    const auto [entry, isNew] = Stored().try_emplace(std::string(key));
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    Save(change);
}

} // namespace skerrow::Preferences
