/*
 * Registers a harbour under its locale, sets up the trigger and button that open its menu, and
 * switches its map markers. Creation leaves the first child hidden until Activate shows it.
 * Discovery is only remembered by the Discovered flag, which decides what RemoveFromMap leaves on
 * the maps.
 */
#include "game/world/PiratesCove.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/tutorial/BrinkoHintLookup.h"
#include "game/world/Interaction.h"
#include "game/world/map/UpdateMapPosition.h"

namespace skerrow {

REFLECT(PiratesCove, Component, FIELDS(Locale, TargetCircle, HintLookup), OPERATIONS(OnClickCallback));

void PiratesCove::OnCreate() {
    // The enum value is the index: ORC is 0 and VIKING is 4, while NONE (-2) and SPECIAL (-1) are
    // kept out. A second cove of the same locale takes the slot over.
    if (const int index = ToInt(Locale); index >= 0 && index < static_cast<int>(PirateCoves.size()))
        PirateCoves[index] = this;
    for (const Ref<Collider>& collider : Self().GetAllInChildren<Collider>(Inactive::Include))
        if (collider->IsTrigger) {
            // Only the first trigger found is kept and enabled.
            TriggerComp = collider;
            break;
        }
    if (TriggerComp)
        TriggerComp->SetEnabled(true);
    Deactivate();
    InteractionComp = &Self().Add<Interaction>();
    // Handed over here so that Interaction has the ring when it hides it on its first frame.
    InteractionComp->TargetCircle = TargetCircle;
    // The button hangs in the ring where the ship lies, not up on the land under the HUD's top bar.
    InteractionComp->FollowTransform = TargetCircle;
    InteractionComp->OnInteract = {this, &PiratesCove::OnClickCallback};
}

Ref<PiratesCove> PiratesCove::GetPirateCoveByLocale(E_WORLD_LOCALE locale) {
    // Searching by value instead of indexing makes NONE or SPECIAL give null rather than read
    // outside the array.
    for (const Ref<PiratesCove>& cove : PirateCoves)
        if (cove && cove->Locale == locale)
            return cove;
    return nullptr;
}

bool PiratesCove::IsActive() const {
    return Self().ChildCount() > 0 && Self().Child(0).IsActiveInScene();
}

void PiratesCove::Activate() {
    SetVisible(true);
}

void PiratesCove::Deactivate() {
    SetVisible(false);
}

void PiratesCove::SetVisible(bool visible) const {
    if (Self().ChildCount() > 0)
        Self().Child(0).SetActive(visible);
}

void PiratesCove::ShowOnMap() {
    if (const auto marker = TryGetComponentInChildren<UpdateMapPosition_BigMap>(Self()))
        marker->SetShowType(E_MAP_SHOW_TYPE::ALWAYS, true);
    if (const auto marker = TryGetComponentInChildren<UpdateMapPosition_Minimap>(Self()))
        marker->SetEnabled(true);
}

void PiratesCove::RemoveFromMap() {
    // Undoes ShowOnMap only for a cove not yet discovered: its big map marker goes back to
    // DISTANCE and its minimap marker goes off. A discovered cove keeps both.
    if (const auto marker = TryGetComponentInChildren<UpdateMapPosition_BigMap>(Self()))
        marker->SetShowType(Discovered ? E_MAP_SHOW_TYPE::ALWAYS : E_MAP_SHOW_TYPE::DISTANCE, true);
    if (const auto marker = TryGetComponentInChildren<UpdateMapPosition_Minimap>(Self()))
        marker->SetEnabled(Discovered);
}

void PiratesCove::OnClickCallback() {
    // Fetched on every visit, including one that shows the story's text; without a lookup the menu
    // gets an empty hint.
    const std::string hint = HintLookup ? HintLookup->GetUniqueNextHint() : std::string();
    if (InGameHUD::Instance)
        InGameHUD::Instance->OpenPiratesCoveMenu(ShouldShowStoryText, hint);
    // Cleared after the menu has been given the flag, so the story's text lasts for one visit.
    ShouldShowStoryText = false;
}

} // namespace skerrow
