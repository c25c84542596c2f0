/*
 * Builds a row of ammo segments from a template and shows as many as there is ammo. Initialize
 * replaces the whole row; UpdateAmmoCount only switches existing segments, by their order in the
 * table.
 */
#include "game/screens/UIStrongholdAmmoCounter.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/BrinkoDebug.h"

namespace skerrow {

REFLECT(UIStrongholdAmmoCounter, Component, FIELDS(SegmentTemplate, TableComp));

void UIStrongholdAmmoCounter::Initialize(int inCurrentAmmo, int inMaxAmmo) {
    if (!TableComp)
        TableComp = Self().GetInChildren<Table>(Inactive::Include);
    if (!TableComp || !SegmentTemplate)
        return;
    TableComp->SkipHidden = true;
    SceneObject& table = TableComp->Self();
    // Old segments are detached before they are destroyed, so UpdateAmmoCount can't count them as
    // part of the row.
    for (SceneObject* child : table.ChildList()) {
        child->SetActive(false);
        child->SetParent(nullptr);
        Destroy(child);
    }
    BrinkoDebug::Log(fmt::format("{0} Spawned: {1}", Self().Name, inMaxAmmo));
    for (int i = 0; i < inMaxAmmo; ++i)
        SpawnCopy(*SegmentTemplate, &table).SetActive(i < inCurrentAmmo);
    TableComp->Reposition();
}

void UIStrongholdAmmoCounter::UpdateAmmoCount(int inCurrentCount) {
    if (!TableComp)
        return;
    int i = 0;
    // A count of 2 shows children 0 and 1 and hides the rest.
    for (SceneObject* child : TableComp->Self().ChildList())
        child->SetActive(i++ < inCurrentCount);
    TableComp->Reposition();
}

} // namespace skerrow
