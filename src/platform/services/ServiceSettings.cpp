/*
 * Reads the services' addresses and ids from two YAML files, the player's over the defaults, and
 * keeps the result after the first Get. The lookups then translate between the game's names and
 * outside ids, falling back to the text they were given, or to an empty link.
 */
#include "platform/services/ServiceSettings.h"

#include "engine/assets/DataNode.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"

#include <algorithm>

namespace skerrow {
namespace {

std::optional<ServiceSettings> Loaded = Resettable(Loaded);

// Merges entry by entry: defaults of A: 1 and B: 2 with an own B: 3 give A: 1 and B: 3. Without
// the key, the table stays as it is.
void ReadTable(const DataNode& file, std::string_view key, std::map<std::string, std::string, std::less<>>& table) {
    if (const DataNode* node = file.Find(key))
        for (const auto& [name, value] : node->Entries())
            table[name.Text()] = value.Text();
}

// Works on a copy, so an error halfway through leaves the caller's settings whole.
ServiceSettings Overridden(ServiceSettings settings, const DataNode& file) {
    file.AllowOnly({"ProbeAddress", "GamesServicesFolder", "AppId", "RewardAdId", "Ids", "Links"});
    settings.ProbeAddress = file.ValueOr("ProbeAddress", settings.ProbeAddress);
    settings.GamesServicesFolder = file.ValueOr("GamesServicesFolder", settings.GamesServicesFolder.string());
    settings.AppId = file.ValueOr("AppId", settings.AppId);
    settings.RewardAdId = file.ValueOr("RewardAdId", settings.RewardAdId);
    ReadTable(file, "Ids", settings.Ids);
    ReadTable(file, "Links", settings.Links);
    return settings;
}

ServiceSettings Load() {
    // Outside the try block: a mistake in the game's own file is not caught here, while one in the
    // player's file costs only the overrides.
    const ServiceSettings defaults = Overridden({}, DataNode::Load("settings/services.yaml"));
    const Files::Path own = Files::DataFolder() / "services.yaml";
    try {
        // A missing file is read as empty text.
        return Overridden(defaults, DataNode::Parse(Files::Read(own).value_or(""), own.string()));
    } catch (const ContentError& mistake) {
        Log::Warning("{}; the file is ignored", mistake.what());
        return defaults;
    }
}

} // namespace

const ServiceSettings& ServiceSettings::Get() {
    // Edits to the files are not seen until Loaded has been emptied.
    return Loaded ? *Loaded : Loaded.emplace(Load());
}

std::string ServiceSettings::IdOf(std::string_view name) const {
    const auto found = Ids.find(name);
    return found == Ids.end() ? std::string(name) : found->second;
}

std::string ServiceSettings::NameOf(std::string_view id) const {
    // Searches by value; if two names share an id, the first in alphabetical order wins.
    const auto found = std::ranges::find(Ids, id, [](const auto& entry) { return std::string_view(entry.second); });
    return found == Ids.end() ? std::string(id) : found->first;
}

std::string ServiceSettings::Link(std::string_view name) const {
    const auto found = Links.find(name);
    return found == Links.end() ? "" : found->second;
}

} // namespace skerrow
