/*
 * Works out sides from layer numbers alone, with the player and friendly layers counting as one
 * side. The lookups turn a layer into a target layer or mask, and the hit tests compare a weapon's
 * layer with its target's. A lookup given a layer without a side logs it but still answers, so
 * callers get no failure value.
 */
#include "game/core/managers/BrinkoLayerManager.h"

#include "game/core/BrinkoDebug.h"
#include "game/ship/IDamageable.h"

namespace skerrow {
inline namespace BrinkoLayerManager {
namespace {

bool IsFriendly(int layer) {
    return IsInLayerMask(FRIENDLY_LAYER_MASK, layer);
}
bool HasSide(int layer) {
    return IsFriendly(layer) || layer == LAYER_ENEMY;
}

} // namespace

int GetTargetLayer(int incomingLayer) {
    if (!HasSide(incomingLayer))
        BrinkoDebug::LogError(fmt::format("GetTargetLayer: No layer found for {}", incomingLayer));
    // Layer 27 gives 11, while both 10 and 11 give 27.
    return incomingLayer == LAYER_ENEMY ? LAYER_FRIENDLY : LAYER_ENEMY;
}

LayerMask GetTargetLayerMask(int incomingLayer) {
    if (!HasSide(incomingLayer))
        Log::Warning("GetTargetLayerMask: No layer found for {}", incomingLayer);
    return IsFriendly(incomingLayer) ? FRIENDLY_LAYER_MASK : ENEMY_LAYER_MASK;
}

LayerMask GetInvertedTargetLayerMask(int incomingLayer) {
    if (!HasSide(incomingLayer))
        Log::Warning("GetInvertedTargetLayerMask: No layer found for {}", incomingLayer);
    return incomingLayer == LAYER_ENEMY ? FRIENDLY_LAYER_MASK : ENEMY_LAYER_MASK;
}

bool IsValidHitTarget(const SceneObject& weapon, int layer) {
    // Layers 10 and 11 differ in number yet share a side, so comparing numbers alone would let the
    // player hit friends.
    const bool sameSide = layer == weapon.Layer() || (IsFriendly(layer) && IsFriendly(weapon.Layer()));
    return !sameSide && layer != LAYER_NON_COMBAT_NPC;
}

bool IsValidHitTarget(const SceneObject& weapon, const IDamageable* target) {
    return target && IsValidHitTarget(weapon, target->Layer());
}

bool IsValidHitTarget_IdenticalLayer(const SceneObject& weapon, const IDamageable* target) {
    if (!target || target->Layer() == LAYER_NON_COMBAT_NPC)
        return false;
    // From layer 10 only 11 can be reached, not 10 itself. From 11 both can.
    switch (weapon.Layer()) {
    case LAYER_PLAYER: return target->Layer() == LAYER_FRIENDLY;
    case LAYER_FRIENDLY: return IsFriendly(target->Layer());
    default: return target->Layer() == weapon.Layer();
    }
}

bool IsInLayerMask(LayerMask mask, const SceneObject& object) {
    return mask.Has(object.Layer());
}

} // namespace BrinkoLayerManager
} // namespace skerrow
