#pragma once

#include "engine/base/Files.h"

#include <map>
#include <string>

namespace skerrow {

/// Where the outside services are. content/settings/services.yaml gives the defaults, with which nothing leaves the
/// machine; a "services.yaml" in the data folder overrides them key by key.
struct ServiceSettings {
    static const ServiceSettings& Get();

    /// The id that the games services know one of the game's achievements or leaderboards by.
    std::string IdOf(std::string_view name) const;
    /// The other way: the game's name for a games-service id, which is the id itself unless a name was given it.
    std::string NameOf(std::string_view id) const;
    /// Empty when the link has no address.
    std::string Link(std::string_view name) const;

    std::string ProbeAddress;
    Files::Path GamesServicesFolder;
    std::string AppId;
    std::string RewardAdId;
    std::map<std::string, std::string, std::less<>> Ids;
    std::map<std::string, std::string, std::less<>> Links;
};

} // namespace skerrow
