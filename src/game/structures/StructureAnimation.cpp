#include "game/structures/StructureAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace skerrow {

REFLECT(StructureAnimation, Component);

void StructureAnimation::UpdateBuildAnimation(std::string_view clipName, float progress) {
    ClipPlayer* player = Self().GetInChildren<ClipPlayer>(Inactive::Include);
    if (!player || !player->Play(clipName, 0))
        return;
    player->SetNormalizedTime(std::clamp(progress, 0.f, 1.f));
}

} // namespace skerrow
