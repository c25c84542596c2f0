#pragma once

#include "engine/scene/Layers.h"

namespace skerrow {

class IDamageable;
class SceneObject;

/// Which layer each kind of object is on, and who may hit whom. content/settings/layers.yaml names the same numbers.
inline namespace BrinkoLayerManager {

inline constexpr int LAYER_DEFAULT = 0;
inline constexpr int LAYER_WATER = 4;
inline constexpr int LAYER_UI = 5;
inline constexpr int LAYER_NON_COMBAT_NPC = 8;
inline constexpr int LAYER_PLAYER = 10;
inline constexpr int LAYER_FRIENDLY = 11;
inline constexpr int LAYER_NOT_RENDERED = 12;
/// Crosshairs that the player drags over the sea.
inline constexpr int LAYER_DRAG_TARGET = 13;
inline constexpr int LAYER_DYNAMIC_OBSTACLES = 14;
inline constexpr int LAYER_TERRAIN = 16;
inline constexpr int LAYER_UI_DRAG_CAM = 16;
inline constexpr int LAYER_STATIC_OBSTACLES = 17;
inline constexpr int LAYER_UI_RENDER_TEXTURE = 18;
inline constexpr int LAYER_MAP = 19;
inline constexpr int LAYER_MISSION_HUT = 21;
inline constexpr int LAYER_ACTIVATION_TRIGGER = 22;
inline constexpr int LAYER_DESTRUCTABLE = 23;
inline constexpr int LAYER_ENTITY_CAMP = 25;
inline constexpr int LAYER_PLAYER_COLLECTION_TRIGGER = 26;
inline constexpr int LAYER_ENEMY = 27;
inline constexpr int LAYER_UI_3D = 28;
/// Counts as the enemy's side.
inline constexpr int LAYER_ENEMY_SECONDARY = 29;
inline constexpr int LAYER_COLLECTABLE = 30;
inline constexpr int LAYER_ISLAND_TRIGGER = 31;

inline constexpr LayerMask DEFAULT_LAYER_MASK = LayerMask::Of(LAYER_DEFAULT);
inline constexpr LayerMask WATER_LAYER_MASK = LayerMask::Of(LAYER_WATER);
inline constexpr LayerMask UI_LAYER_MASK = LayerMask::Of(LAYER_UI);
inline constexpr LayerMask PLAYER_LAYER_MASK = LayerMask::Of(LAYER_PLAYER);
inline constexpr LayerMask FRIENDLY_LAYER_MASK = LayerMask::Of(LAYER_PLAYER, LAYER_FRIENDLY);
inline constexpr LayerMask NON_COMBAT_NPC_LAYER_MASK = LayerMask::Of(LAYER_NON_COMBAT_NPC);
inline constexpr LayerMask DYNAMIC_OBSTACLE_LAYER_MASK = LayerMask::Of(LAYER_DYNAMIC_OBSTACLES);
inline constexpr LayerMask TERRAIN_LAYER_MASK = LayerMask::Of(LAYER_TERRAIN);
inline constexpr LayerMask STATIC_OBSTACLE_LAYER_MASK = LayerMask::Of(LAYER_STATIC_OBSTACLES);
inline constexpr LayerMask MISSION_HUT_LAYER_MASK = LayerMask::Of(LAYER_MISSION_HUT);
inline constexpr LayerMask ENEMY_LAYER_MASK = LayerMask::Of(LAYER_ENEMY, LAYER_ENEMY_SECONDARY);
inline constexpr LayerMask DESTRUCTABLE_LAYER_MASK = LayerMask::Of(LAYER_DESTRUCTABLE);
inline constexpr LayerMask COLLECTABLE_LAYER_MASK = LayerMask::Of(LAYER_COLLECTABLE);
inline constexpr LayerMask ISLAND_TRIGGER_LAYER_MASK = LayerMask::Of(LAYER_ISLAND_TRIGGER);
inline constexpr LayerMask DAMAGEABLE_LAYER_MASK = ENEMY_LAYER_MASK | COLLECTABLE_LAYER_MASK;
inline constexpr LayerMask BASIC_COLLISION_LAYER_MASK = DEFAULT_LAYER_MASK | FRIENDLY_LAYER_MASK |
                                                        DYNAMIC_OBSTACLE_LAYER_MASK | STATIC_OBSTACLE_LAYER_MASK |
                                                        DESTRUCTABLE_LAYER_MASK | DAMAGEABLE_LAYER_MASK;

/// The layer of the opposing side.
int GetTargetLayer(int incomingLayer);
/// The side that a target on this layer belongs to.
LayerMask GetTargetLayerMask(int incomingLayer);
/// The side that an attacker on this layer fights.
LayerMask GetInvertedTargetLayerMask(int incomingLayer);

/// Whether a weapon may hurt something: never its own side, and never a unit that takes no part in fights.
bool IsValidHitTarget(const SceneObject& weapon, int layer);
bool IsValidHitTarget(const SceneObject& weapon, const IDamageable* target);
/// The opposite rule, for what heals: whether it may reach a target of its own side.
bool IsValidHitTarget_IdenticalLayer(const SceneObject& weapon, const IDamageable* target);

constexpr bool IsInLayerMask(LayerMask mask, int layer) {
    return mask.Has(layer & (LayerCount - 1));
}
bool IsInLayerMask(LayerMask mask, const SceneObject& object);
inline bool IsInFriendlyLayerMask(const SceneObject& object) {
    return IsInLayerMask(FRIENDLY_LAYER_MASK, object);
}
inline bool IsInEnemyLayerMask(const SceneObject& object) {
    return IsInLayerMask(ENEMY_LAYER_MASK, object);
}

} // namespace BrinkoLayerManager
} // namespace skerrow
