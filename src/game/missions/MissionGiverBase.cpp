/*
 * Gives mission givers their trigger, click handling, sleep and map marks. Creation finds a
 * trigger, puts the giver to sleep where that is possible, and wires an interaction whose
 * callbacks reach the overrides of the derived class. Entering and leaving the trigger sets and
 * clears the shared Current, which the mission manager reads when it gives a mission.
 */
#include "game/missions/MissionGiverBase.h"

#include "engine/assets/ContentCheck.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/missions/MissionManager.h"
#include "game/world/Interaction.h"
#include "game/world/map/UpdateMapPosition.h"

namespace skerrow {

namespace {

/// The world build puts its huts where givers without a hut of their own stand, and removes those.
bool IsPlaceholder(const MissionGiverBase& giver) {
    return giver.Self().ChildCount() == 0;
}

/// The interaction hears the ship through a trigger on the giver's own object.
bool HasTrigger(const SceneObject& giver) {
    // Children are left out here, whereas OnCreate also accepts a trigger on a child.
    const auto colliders = giver.GetAll<Collider>();
    return std::ranges::any_of(colliders, [](const Ref<Collider>& collider) { return collider->IsTrigger; });
}

const ContentRule giversCanBeReached("Mission givers", [](ContentCheck& check) {
    for (const Ref<MissionGiverBase>& giver : check.All<MissionGiverBase>()) {
        if (IsPlaceholder(*giver))
            continue;
        check.Expect(HasTrigger(giver->Self()), *giver, "a giver without a trigger of its own can never be reached");
        check.Expect(giver->PortraitName != MissionGiverBase::UnsetPortrait, *giver,
                     "a giver shows its portrait in its menus");
        check.Expect(giver->TargetCircle != nullptr, *giver, "a giver shows its ring while the ship is in reach");
        check.Expect(giver->SummonUiTransform != nullptr, *giver, "a giver needs a point for its summon marker");
        check.Expect(giver->Self().GetInChildren<UpdateMapPosition_BigMap>(Inactive::Include) != nullptr, *giver,
                     "a giver shows on the chart once it is found");
    }
});

} // namespace

REFLECT(MissionGiverBase, Component, FIELDS(Locale, ID, PortraitName, SummonUiTransform, TargetCircle));

// Sleeping switches off the first child only, so a trigger inside that child would go dark with
// it; such a giver stays awake. Without children there is nothing to switch off.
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
    // An existing interaction is reused, and the callbacks are assigned rather than added, so
    // repeated calls through SetIsInteractable do not pile up handlers.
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
    // The ring is hidden by hand, as the interaction that was given it is being destroyed.
    if (TargetCircle)
        TargetCircle->SetActive(false);
}

void MissionGiverBase::OnPlayerEnteredTrigger() {
    // Set before the event, so listeners already find this giver as Current.
    Current = this;
    MissionManager::OnGiverReached.Raise(*this);
}

void MissionGiverBase::OnPlayerExitedTrigger() {
    Current = nullptr;
}

bool MissionGiverBase::IsActive() const {
    // The first child stands for the whole giver, whose own object is left on; a giver without
    // children reads as inactive.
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
    // Discovered is not touched, so RemoveFromMap can still tell a hut that was only summoned from
    // one that was found.
    if (const auto marker = Self().GetInChildren<UpdateMapPosition_BigMap>(Inactive::Include))
        marker->SetShowType(E_MAP_SHOW_TYPE::ALWAYS, true);
    if (const auto marker = Self().GetInChildren<UpdateMapPosition_Minimap>(Inactive::Include))
        marker->SetEnabled(true);
}

void MissionGiverBase::RemoveFromMap() {
    // A discovered giver keeps both marks; an undiscovered one goes back to showing by distance on
    // the big map and loses its minimap mark.
    if (const auto marker = Self().GetInChildren<UpdateMapPosition_BigMap>(Inactive::Include))
        marker->SetShowType(Discovered ? E_MAP_SHOW_TYPE::ALWAYS : E_MAP_SHOW_TYPE::DISTANCE, true);
    if (const auto marker = Self().GetInChildren<UpdateMapPosition_Minimap>(Inactive::Include))
        marker->SetEnabled(Discovered);
}

} // namespace skerrow
