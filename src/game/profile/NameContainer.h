#pragma once

#include "engine/assets/Asset.h"

namespace skerrow {

/// The names proposed for a new profile.
class NameContainer : public Asset {
    REFLECTED(NameContainer);

public:
    const std::vector<std::string>& GetNames() const { return Names; }
    std::string GetRandomName() const;

private:
    std::vector<std::string> Names;
};

} // namespace skerrow
