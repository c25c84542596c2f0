#include "engine/physics/ShoreCollider.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(ShoreCollider, Component, FIELDS(Glide));
REFLECT(ShoreStretch, Collider, FIELDS(Radius, Reach));

namespace {

/// Level with the middle of a hull, so that the wall pushes it neither up nor down.
constexpr float WallHeight = 0.2f;
constexpr float WallRadius = 0.4f;
/// How far the wall may stray from the shore.
constexpr float Tolerance = 0.1f;

Vec2 Inward(Vec2 from, Vec2 to) {
    return Normalized(Vec2(from.y - to.y, to.x - from.x));
}

/// Drops, one by one, the corners that stand out least.
Outline Simplified(Outline shore) {
    const auto prominence = [&](size_t i) {
        const Vec2 before = shore[(i + shore.size() - 1) % shore.size()];
        return std::abs(Dot(shore[i] - before, Inward(before, shore[(i + 1) % shore.size()])));
    };
    while (shore.size() > 3) {
        size_t least = 0;
        for (size_t i = 1; i < shore.size(); ++i)
            if (prominence(i) < prominence(least))
                least = i;
        if (prominence(least) > Tolerance)
            break;
        shore.erase(shore.begin() + std::ptrdiff_t(least));
    }
    return shore;
}

/// The wall's centre line at a corner of the shore.
Vec2 Post(const Outline& shore, size_t i) {
    const size_t count = shore.size();
    const Vec2 corner = shore[i % count];
    const Vec2 inward = Inward(shore[(i + count - 1) % count], corner) + Inward(corner, shore[(i + 1) % count]);
    return corner + Normalized(inward) * WallRadius;
}

/// Whether a line from the point towards +x crosses the ring an odd number of times.
bool Encloses(const Outline& ring, Vec2 point) {
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Vec2 a = ring[i];
        const Vec2 b = ring[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

} // namespace

void ShoreCollider::OnCreate() {
    const auto& land = Self().Require<MeshRenderer>();
    const auto model = LoadModel(land.Model, land.Palette);
    // A copy of a live island brings its stretches along, but not the rings they were laid on.
    const bool walled = Self().Get<ShoreStretch>() != nullptr;
    for (const Outline& outline : model->Shores) {
        const Outline shore = Simplified(outline);
        Outline& wall = Walls.emplace_back();
        for (size_t i = 0; i < shore.size(); ++i)
            wall.push_back(Post(shore, i));
        if (!walled)
            for (size_t i = 0; i < wall.size(); ++i)
                AddStretch(wall[i], wall[(i + 1) % wall.size()], WallRadius);
    }
    if (!walled)
        for (const Stroke& obstacle : model->Obstacles)
            AddStretch(obstacle.From, obstacle.To, obstacle.Radius);
}

bool ShoreCollider::IsInland(Vec3 worldPoint) const {
    // Within a ring that lies within another, such as a lagoon's, is water again.
    const Vec3 local = Self().ToLocal(worldPoint);
    bool inland = false;
    for (const Outline& wall : Walls)
        inland ^= Encloses(wall, {local.x, local.z});
    return inland;
}

const ShoreCollider* ShoreCollider::LandAt(Vec3 worldPoint, float reach, LayerMask mask) {
    const ShoreCollider* checked = nullptr;
    for (Collider* collider : Physics::OverlapSphere(worldPoint, reach, mask, Physics::NoLimit, Triggers::Ignore)) {
        const auto* stretch = As<ShoreStretch>(collider);
        const ShoreCollider* land = stretch ? stretch->Self().Get<ShoreCollider>() : nullptr;
        if (!land || land == checked)
            continue;
        if (land->IsInland(worldPoint))
            return land;
        checked = land;
    }
    return nullptr;
}

void ShoreCollider::AddStretch(Vec2 from, Vec2 to, float radius) {
    auto& stretch = Self().Add<ShoreStretch>();
    stretch.Friction = 0;
    stretch.Glide = Glide;
    stretch.Radius = radius;
    stretch.Center = Vec3(from.x + to.x, 2 * WallHeight, from.y + to.y) / 2.0f;
    stretch.Reach = Vec3(to.x - from.x, 0, to.y - from.y) / 2.0f;
}

Volume ShoreStretch::WorldVolume() const {
    return Volume::Capsule(Self().ToWorld(Center - Reach), Self().ToWorld(Center + Reach),
                           Radius * std::abs(Self().WorldScale().x));
}

} // namespace skerrow
