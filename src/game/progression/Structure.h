#pragma once

#include "engine/scene/Component.h"
#include "game/profile/records/SavedStructureData.h"

namespace skerrow {

/// A building on a captured site.
class Structure : public Component {
public:
    virtual SavedStructureData GenerateSaveData() const {
        return {}; // PENDING: structures
    }
};

} // namespace skerrow
