#include "game/missions/MissionGiverBase.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/missions/MissionManager.h"
#include "game/world/Interaction.h"
#include "game/world/map/UpdateMapPosition.h"

namespace skerrow {

REFLECT(MissionGiverBase, Component, FIELDS(Locale, ID, PortraitName, SummonUiTransform, TargetCircle));

void MissionGiverBase::OnCreate() {
    for (const Ref<Collider>& collider : Self().GetAllInChildren<Collider>(Inactive::Include))
        if (collider->IsTrigger) {
            TriggerComp = collider;
            TriggerComp->SetEnabled(true);
            break;
        }
    // The activation trigger wakes a giver by its own trigger. One without a trigger could never wake, so it stays.
    if (TriggerComp && Self().ChildCount() > 0 && !TriggerComp->Self().IsWithin(Self().Child(0)))
        Deactivate();
    SetupInteractionComponent();
}

void MissionGiverBase::SetupInteractionComponent() {
    InteractionComp = Self().GetOrAdd<Interaction>();
    InteractionComp->TargetCircle = TargetCircle;
    InteractionComp->OnPlayerEnteredTrigger = {this, &MissionGiverBase::OnPlayerEnteredTrigger};
    InteractionComp->OnPlayerExitedTrigger = {this, &MissionGiverBase::OnPlayerExitedTrigger};
    InteractionComp->OnInteract = {this, &MissionGiverBase::OnClickCallback};
}

void MissionGiverBase::SetNotInteractable() {
    if (InteractionComp)
        Destroy(*InteractionComp);
    InteractionComp = nullptr;
    if (TargetCircle)
        TargetCircle->SetActive(false);
}

void MissionGiverBase::OnPlayerEnteredTrigger() {
    Current = this;
    MissionManager::OnGiverReached.Raise(*this);
}

void MissionGiverBase::OnPlayerExitedTrigger() {
    Current = nullptr;
}

bool MissionGiverBase::IsActive() const {
    return Self().ChildCount() > 0 && Self().Child(0).IsActive();
}

void MissionGiverBase::Activate() {
    if (Self().ChildCount() > 0)
        Self().Child(0).SetActive(true);
}

void MissionGiverBase::Deactivate() {
    if (Self().ChildCount() > 0)
        Self().Child(0).SetActive(false);
}

Vec3 MissionGiverBase::WorldPosition() const {
    return Self().Position();
}

void MissionGiverBase::ShowOnMap() {
    if (const auto marker = Self().GetInChildren<UpdateMapPosition_BigMap>(Inactive::Include))
        marker->SetShowType(E_MAP_SHOW_TYPE::ALWAYS, true);
    if (const auto marker = Self().GetInChildren<UpdateMapPosition_Minimap>(Inactive::Include))
        marker->SetEnabled(true);
}

void MissionGiverBase::RemoveFromMap() {
    if (const auto marker = Self().GetInChildren<UpdateMapPosition_BigMap>(Inactive::Include))
        marker->SetShowType(Discovered ? E_MAP_SHOW_TYPE::ALWAYS : E_MAP_SHOW_TYPE::DISTANCE, true);
    if (const auto marker = Self().GetInChildren<UpdateMapPosition_Minimap>(Inactive::Include))
        marker->SetEnabled(Discovered);
}

} // namespace skerrow
