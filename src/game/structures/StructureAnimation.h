#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace skerrow {

class ClipPlayer;
class Structure;

/// Moves a structure's model with its timers: the build clip is posed at the build's progress, the idle clip plays
/// while nothing runs, and the ability clip while a service is under way. A capture zone drives its hold's capture
/// clip the same way.
class StructureAnimation : public Component {
    REFLECTED(StructureAnimation);

public:
    static constexpr std::string_view ANIM_NAME_BUILD = "Build";
    static constexpr std::string_view ANIM_NAME_IDLE = "Idle";
    static constexpr std::string_view ANIM_NAME_ABILITY = "Ability";

    Ref<ClipPlayer> AnimComp;
    Ref<Structure> StructureComp;

    void PlayIdleAnimation();
    void PlayAbilityAnimation();
    /// A model without a clip of that name stays as it is.
    void PlayClip(std::string_view name, float speed, Playback wrap);
    /// The build clip held at the structure's progress.
    void UpdateBuildAnimation();
    /// Holds the model's clip of that name at a share of its length, from 0 to 1. A model without it stays still.
    void UpdateBuildAnimation(std::string_view clipName, float progress);

protected:
    void OnFirstFrame() override;
    void OnEnable() override;

private:
    bool FindAnimation();
    const AnimationClip* FindClip(std::string_view name) const;
};

} // namespace skerrow
