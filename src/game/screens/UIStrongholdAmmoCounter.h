#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Table;

/// A row of segments over a stronghold, one for each charge of a store, lit for those that are left.
class UIStrongholdAmmoCounter : public Component {
    REFLECTED(UIStrongholdAmmoCounter);

public:
    Ref<SceneObject> SegmentTemplate;
    Ref<Table> TableComp;

    void Initialize(int inCurrentAmmo, int inMaxAmmo);
    void UpdateAmmoCount(int inCurrentCount);
};

} // namespace skerrow
