#include "game/ai/convoys/ConvoyRoutes.h"
#include "engine/animation/Spline.h"
#include "game/core/helpers/VectorExtensions.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

/// How near the smooth line through the points comes to the middle of the disc.
float NearestPass(const std::vector<Vec3>& points, const LandDisc& disc) {
    const Spline line(points, false);
    float nearest = std::numeric_limits<float>::max();
    for (float along = 0; along <= line.Length(); along += 0.1f)
        nearest = std::min(nearest, Length(Flat(line.PositionAt(along) - disc.Centre)));
    return nearest;
}

// A lane west to east, as the treasure convoy's, with harbours set on it or beside it.
TEST(ConvoyRoutes, ARouteGoesRoundTheLandOnItsWayAndKeepsItsEndsAndTheWaterClearOfIt) {
    const std::vector<Vec3> lane{{-48, 0, -135}, {-18, 0, -136.5f}, {12, 0, -134}, {42, 0, -136}, {75, 0, -135}};
    struct Case {
        const char* What;
        LandDisc Land;
        bool Bends;
    };
    const Case cases[] = {
        {"through the middle, on a point", {{-15, 0, -135}, 9}, true},
        {"through the middle, between points", {{30, 0, -135}, 8}, true},
        {"over the first point", {{-45, 0, -135}, 9}, true},
        {"over the last point", {{75, 0, -135}, 9}, true},
        {"beside it, clear", {{15, 0, -120}, 9}, false},
    };
    for (const Case& c : cases) {
        const std::vector<Vec3> bent = BendRound(lane, std::span(&c.Land, 1));
        EXPECT_GE(NearestPass(bent, c.Land), c.Land.Radius) << c.What;
        EXPECT_EQ(bent.size() != lane.size(), c.Bends) << c.What;
        // It still runs from west to east, as far as the land lets it start and end.
        EXPECT_LT(bent.front().x, -40) << c.What;
        EXPECT_GT(bent.back().x, 65) << c.What;
        for (size_t i = 1; i < bent.size(); ++i)
            EXPECT_GE(bent[i].x, bent[i - 1].x - 0.01f) << c.What << ": it never doubles back, at point " << i;
    }
    // Two harbours at once, and none.
    const LandDisc both[] = {{{-15, 0, -135}, 9}, {{45, 0, -135}, 9}};
    const std::vector<Vec3> twice = BendRound(lane, both);
    for (const LandDisc& disc : both)
        EXPECT_GE(NearestPass(twice, disc), disc.Radius);
    EXPECT_EQ(BendRound(lane, {}), lane);
}

} // namespace
} // namespace skerrow
