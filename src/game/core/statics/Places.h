#pragma once

#include "engine/input/Touch.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class StoryMissionGiver;

namespace BrinkoStatics {

/// Replaces only the axes that are given.
void SetLocalPosition(SceneObject& object, std::optional<float> x, std::optional<float> y = {},
                      std::optional<float> z = {});

/// At height 0. The first lies `rotOffset` degrees from +x towards +z.
Vec3 GetPositionOnCircle(Vec3 startPos, int i, int totalNumPositions, float radius, float rotOffset = 0);
std::vector<Vec3> GetPositionsOnCircle(Vec3 startPos, int totalNumPositions, float radius, float rotOffset = 0);

std::optional<CastHit> RaycastToWater(Vec3 origin, Vec3 direction);
/// The ray is as long as the flat distance between the two.
std::optional<CastHit> RaycastTo(Vec3 origin, Vec3 target, LayerMask layer);

// Without the in-game camera these three give nothing, with an error.
std::optional<CastHit> ScreenPointToWater(Vec2 screenPosition);
inline std::optional<CastHit> ScreenToWaterPoint(const Touch& firstTouch) {
    return ScreenPointToWater(firstTouch.Position);
}
/// A hull of that side under the touch, or else the water.
std::optional<CastHit> ScreenToWorldPosition(const Touch& firstTouch, bool targetEnemies);

/// The shop or repair station nearest to the player's ship.
Ref<SceneObject> FindClosestHealingStation();
/// The locale's shop that is nearest to the source.
Ref<SceneObject> FindShopByLocale(E_WORLD_LOCALE locale, Vec3 source);

/// Empty, with an error, when the world has none of that id.
Ref<StoryMissionGiver> FindStoryMissionGiver(std::string_view storyGiverId);
Ref<StoryMissionGiver> FindOrcStoryGiver();
Ref<StoryMissionGiver> FindHumanStoryGiver();
Ref<StoryMissionGiver> FindElfStoryGiver();
Ref<StoryMissionGiver> FindDwarfStoryGiver();
Ref<StoryMissionGiver> FindVikingStoryGiver();
Ref<StoryMissionGiver> FindNorthStoryGiver();
Ref<StoryMissionGiver> FindSouthStoryGiver();
Ref<StoryMissionGiver> FindEastStoryGiver();
Ref<StoryMissionGiver> FindWestStoryGiver();

} // namespace BrinkoStatics
} // namespace skerrow
