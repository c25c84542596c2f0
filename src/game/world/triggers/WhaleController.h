#pragma once

#include "engine/scene/Component.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class ClipPlayer;

/// What is seen and heard at one moment of a whale's clip.
struct WhaleFXData {
    RECORD(WhaleFXData);

    Ref<SceneObject> VFXTransform;
    /// The effects move with the whale.
    bool ShouldParentToTransform = false;
    std::vector<E_POOL_VFX> VFX;
    std::vector<E_GAME_SFX> SFX;

    void PlayFX() const;
};

/// A whale that waits under water until one of its clips brings it up.
class WhaleController : public Component {
    REFLECTED(WhaleController);

public:
    WhaleFXData BlowholeFX;
    WhaleFXData BreachStartFX;
    WhaleFXData BreachEndFX;
    WhaleFXData TrailFX;

    /// Plays any one of the clips, unless one is playing.
    void PlayAnimation();

    // The clips' events.
    void PlayBlowholeFX() { BlowholeFX.PlayFX(); }
    void PlayBreashStartFX() { BreachStartFX.PlayFX(); }
    void PlayBreachEndFX() { BreachEndFX.PlayFX(); }
    void PlayTailSplahFX() { TrailFX.PlayFX(); }
    /// The clips call it too; the effects return to their pools by themselves.
    void StashFX() {}

protected:
    void OnCreate() override;

private:
    Ref<ClipPlayer> AnimationComponent;
};

} // namespace skerrow
