#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class MissionGiver;
class MissionReward;

/// Hands over a mission's reward.
// PENDING: the screen.
class UIMissionReward : public Component {
    REFLECTED(UIMissionReward);

public:
    void Setup(Ref<MissionGiver>, const std::string& /*nameText*/, std::shared_ptr<MissionReward>) {}
};

} // namespace skerrow
