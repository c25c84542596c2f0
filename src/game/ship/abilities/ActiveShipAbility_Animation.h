#pragma once

#include "engine/animation/Playhead.h"
#include "game/ship/abilities/ActiveShipAbility.h"

namespace skerrow {

class ShipAnimControllerBase;

/// Plays the model's ability clip, whose events have the model's controller strike, and then the move clip again.
class ActiveShipAbility_Animation : public ActiveShipAbility {
    REFLECTED(ActiveShipAbility_Animation);

public:
    /// A part of the clip's name.
    std::string AbilityAnimName = "Ability";
    Playback AbilityAnimWrapMode = Playback::Once;
    Playback MoveAnimWrapMode = Playback::Loop;
    std::string MoveAninName = "Move";
    /// The ability clip's length and a little more.
    float Wait = 0;

    /// Also on a template that was never created.
    std::vector<AbilityStatInfo> GetStats() const override;
    ShipAnimControllerBase* Controller() const;

protected:
    void OnFirstFrame() override;
    Routine FireAbilityCallback() override;

private:
    mutable Ref<ShipAnimControllerBase> AnimController;
};

} // namespace skerrow
