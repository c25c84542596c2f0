#pragma once

#include "engine/scene/Component.h"
#include "game/world/IDiscoverable.h"
#include "game/world/WorldLocale.h"
#include "game/world/volumes/IActivate.h"

namespace skerrow {

class Collider;
class Interaction;

/// A hut or character that the player sails up to for missions: it marks itself as the current giver while the ship
/// is in its trigger, answers clicks and shows itself on the maps.
class MissionGiverBase : public Component, public IDiscoverable, public IActivate {
    REFLECTED(MissionGiverBase);

public:
    /// The giver whose trigger the ship is in; none once it has left any.
    static inline Ref<MissionGiverBase> Current;

    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::ORC;
    /// Chapters name their giver by it.
    std::string ID = "Giver ID, use as needed";
    /// What a giver's portrait is called until its template names one.
    static constexpr std::string_view UnsetPortrait = "Portrait Sprite Name";

    std::string PortraitName{UnsetPortrait};
    /// The point that the summon marker follows.
    Ref<SceneObject> SummonUiTransform;
    /// Shown while the ship is in range.
    Ref<SceneObject> TargetCircle;

    const std::string& GiverID() const { return ID; }
    const std::string& PortraitSpriteName() const { return PortraitName; }

    bool IsActive() const override;
    bool HasBeenDiscovered() const override { return Discovered; }
    void SetHasBeenDiscovered(bool discovered) override { Discovered = discovered; }
    Vec3 WorldPosition() const override;
    void Discover() override { ShowOnMap(); }
    bool ShouldSave() const override { return false; }
    void Activate() override;
    void Deactivate() override;

    virtual void OnClickCallback() = 0;
    virtual void OnPlayerEnteredTrigger();
    virtual void OnPlayerExitedTrigger();
    /// A mission copy with that instance id was taken from this giver.
    virtual void OnMissionAccepted(ObjectId /*instanceID*/) {}
    /// A restored mission found this giver.
    virtual void OnMissionGiven() {}
    /// Its mission was removed.
    virtual void OnMissionFinished() {}

    void ShowOnMap();
    void RemoveFromMap();
    void SetIsInteractable() { SetupInteractionComponent(); }
    void SetNotInteractable();

    bool operator==(const MissionGiverBase& other) const { return &Self() == &other.Self(); }

protected:
    void OnCreate() override;

    Ref<Collider> TriggerComp;
    Ref<Interaction> InteractionComp;

private:
    void SetupInteractionComponent();

    bool Discovered = false;
};

} // namespace skerrow
