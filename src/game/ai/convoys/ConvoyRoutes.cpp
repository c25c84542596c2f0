#include "game/ai/convoys/ConvoyRoutes.h"

#include "engine/physics/ShoreCollider.h"
#include "engine/scene/Scene.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/world/volumes/ShopAccessVolume.h"

#include <algorithm>
#include <numbers>

namespace skerrow {
namespace {

/// The ring that a bend follows lies this much outside its disc at the bend's points, so that the curve between them
/// stays outside it too.
constexpr float RingOutside = 1.1f;
/// Points on the half ring round a disc, from where the stretch meets it to where it leaves.
constexpr int BendPoints = 7;
/// A bend begins and ends with a point on the straight this share of the ring before and after it, without which the
/// curve, coming in off a long straight, would swing across the disc's edge.
constexpr float LeadIn = 0.25f;
/// A bend's point this near an end of its stretch is left to the end.
constexpr float NearAnEnd = 0.5f;

float FlatDistance(Vec3 a, Vec3 b) {
    return Length(Flat(a - b));
}

bool IsOn(Vec3 point, const LandDisc& disc) {
    return FlatDistance(point, disc.Centre) < disc.Radius;
}

bool IsOnLand(Vec3 point, std::span<const LandDisc> land) {
    return std::ranges::any_of(land, [&](const LandDisc& disc) { return IsOn(point, disc); });
}

/// An end of the route on land, moved to the edge of the disc on the side away from `next`.
Vec3 OffLand(Vec3 end, Vec3 next, std::span<const LandDisc> land) {
    for (const LandDisc& disc : land)
        if (IsOn(end, disc)) {
            Vec3 away = Flat(next - end);
            away = Length(away) > 0 ? -away / Length(away) : Vec3(-1, 0, 0);
            end = WithY(disc.Centre + away * disc.Radius * RingOutside, end.y);
        }
    return end;
}

/// The points that take the stretch from `from` to `to` round the discs that it crosses, nearest `from` first.
void AddBends(Vec3 from, Vec3 to, std::span<const LandDisc> land, std::vector<Vec3>& points) {
    const Vec3 along = Flat(to - from);
    const float length = Length(along);
    if (length <= 0)
        return;
    const Vec3 ahead = along / length;
    std::vector<std::pair<float, const LandDisc*>> crossed;
    for (const LandDisc& disc : land) {
        const float at = Dot(Flat(disc.Centre - from), ahead);
        const Vec3 foot = Flat(from) + ahead * std::clamp(at, 0.f, length);
        if (Length(Flat(disc.Centre) - foot) < disc.Radius)
            crossed.emplace_back(at, &disc);
    }
    std::ranges::sort(crossed, {}, &std::pair<float, const LandDisc*>::first);
    for (const auto& [at, disc] : crossed) {
        // Round the side of the disc that the stretch passes, larboard when it runs through the middle.
        const Vec3 larboard(-ahead.z, 0, ahead.x);
        const float side = Dot(Flat(from + ahead * at) - Flat(disc->Centre), larboard);
        const Vec3 out = side < 0 ? -larboard : larboard;
        const float ring = disc->Radius * RingOutside;
        std::vector<Vec3> bend{disc->Centre - ahead * ring * (1 + LeadIn)};
        for (int i = 0; i < BendPoints; ++i) {
            const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / (BendPoints - 1);
            bend.push_back(disc->Centre + (-ahead * std::cos(angle) + out * std::sin(angle)) * ring);
        }
        bend.push_back(disc->Centre + ahead * ring * (1 + LeadIn));
        for (const Vec3 point : bend) {
            // Only the part of the bend between the stretch's ends.
            const float past = Dot(Flat(point - from), ahead);
            if (past > NearAnEnd && past < length - NearAnEnd)
                points.push_back(WithY(point, from.y));
        }
    }
}

} // namespace

std::vector<LandDisc> HarbourLand(float clearance) {
    std::vector<LandDisc> land;
    for (const Ref<ShopAccessVolume>& harbour : Scene::FindAll<ShopAccessVolume>()) {
        const SceneObject& ground = harbour->ShopTransform ? *harbour->ShopTransform : harbour->Self();
        LandDisc disc{Flat(ground.Position()), 0};
        for (const Ref<ShoreStretch>& stretch : ground.GetAllInChildren<ShoreStretch>()) {
            const Volume wall = stretch->WorldVolume();
            for (const Vec3 end : {wall.Center - wall.HalfSegment, wall.Center + wall.HalfSegment})
                disc.Radius = std::max(disc.Radius, FlatDistance(end, disc.Centre) + wall.Radius);
        }
        if (disc.Radius > 0) {
            disc.Radius += clearance;
            land.push_back(disc);
        }
    }
    return land;
}

std::vector<Vec3> BendRound(std::span<const Vec3> route, std::span<const LandDisc> land) {
    if (route.size() < 2 || land.empty())
        return {route.begin(), route.end()};
    std::vector<Vec3> kept;
    for (size_t i = 0; i < route.size(); ++i) {
        const bool end = i == 0 || i + 1 == route.size();
        if (end)
            kept.push_back(OffLand(route[i], route[i == 0 ? 1 : i - 1], land));
        else if (!IsOnLand(route[i], land))
            kept.push_back(route[i]);
    }
    std::vector<Vec3> bent{kept.front()};
    for (size_t i = 1; i < kept.size(); ++i) {
        AddBends(kept[i - 1], kept[i], land, bent);
        bent.push_back(kept[i]);
    }
    return bent;
}

} // namespace skerrow
