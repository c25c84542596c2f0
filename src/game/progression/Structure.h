#pragma once

#include "engine/scene/Component.h"
#include "game/profile/records/SavedStructureData.h"

namespace skerrow {

/// A building on a captured site.
class Structure : public Component {
public:
    // PENDING: structures
    static inline std::vector<Ref<Structure>> CurrentStructures;
    static void SaveStructures(bool /*saveProfile*/) {}
    void AddTime(int /*seconds*/, bool /*save*/) {}

    virtual SavedStructureData GenerateSaveData() const {
        return {}; // PENDING: structures
    }

    static void ResetCurrentStructures() {}
    static Ref<Structure> BuildStructure(const SavedStructureData&, Vec3 /*position*/) { return nullptr; }
};

} // namespace skerrow
