#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Button;

/// Cheers a dabloon found on an island. The HUD's queue shows it; closing it lets the queue go on.
class UIDabloonReward : public Component {
    REFLECTED(UIDabloonReward);

public:
    void Setup();
    void CloseMenu();

    Ref<Button> CloseButton;
    Ref<SceneObject> DabloonParticleSpawnTransform;

protected:
    void OnCreate() override;
};

} // namespace skerrow
