#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"

namespace skerrow {

/// Hangs a pooled effect on an object and plays it, undoing whatever its last user did to its pose and layer.
inline void AttachEffect(ParticleEmitter& effect, SceneObject& parent, Vec3 localPosition = {}) {
    SceneObject& object = effect.Self();
    object.SetLayerOfTree(LAYER_DEFAULT);
    object.SetParent(&parent, Keep::LocalPose);
    ResetTransform(object, true);
    object.SetLocalPosition(localPosition);
    object.SetActive(true);
    effect.Play();
}

} // namespace skerrow
