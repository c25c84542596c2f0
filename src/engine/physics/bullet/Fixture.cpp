#include "engine/physics/bullet/Fixture.h"

#include "engine/base/Memory.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BodyMotion.h"
#include "engine/physics/bullet/Convert.h"

namespace skerrow {

namespace {

/// Bullet divides by a shape's size, so one scaled to nothing keeps this much.
constexpr float SmallestSize = 1e-3f;
constexpr float SizeTolerance = 1e-4f;

// The places of Bullet's shapes in `Fixture::SolidShape`.
constexpr std::size_t SphereKind = 1;
constexpr std::size_t CapsuleKind = 2;
constexpr std::size_t BoxKind = 3;

std::uint64_t NextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

Fixture::Fixture(Collider& source) : Source(source), Serial(NextSerial()), Object(source.Self()) {}

Fixture::~Fixture() {
    SetCarrier(nullptr);
}

void Fixture::SetCarrier(BodyMotion* carrier) {
    if (CarryingBody)
        std::erase(CarryingBody->Fixtures, this);
    CarryingBody = carrier;
    CarrierObject = carrier ? &carrier->Source->Self() : nullptr;
    if (CarryingBody)
        CarryingBody->Fixtures.push_back(this);
}

bool Fixture::HasChanged() const {
    return Source.Center != LastCenter || Source.Dimensions() != LastDimensions || Source.IsTrigger != IsTrigger ||
           Source.Friction != LastFriction || Source.Glide != Glide;
}

void Fixture::FetchOwnState() const {
    const auto* first = reinterpret_cast<const char*>(&LastCenter);
    Memory::FetchLines(first, static_cast<std::size_t>(reinterpret_cast<const char*>(&IsStale + 1) - first));
}

// The largest of the colliders: a sphere's or a capsule's fields take no more room than a box's size.
void Fixture::FetchCollider() const {
    static_assert(sizeof(SphereCollider) <= sizeof(BoxCollider) && sizeof(CapsuleCollider) <= sizeof(BoxCollider));
    Memory::FetchLines(&Source, sizeof(BoxCollider));
}

bool Fixture::Follow() {
    LastCenter = Source.Center;
    LastDimensions = Source.Dimensions();
    IsTrigger = Source.IsTrigger;
    LastFriction = Source.Friction;
    Glide = Source.Glide;
    // Bullet multiplies two frictions; the roots make that their geometric mean.
    setFriction(std::sqrt(std::max(LastFriction, 0.f)));
    IsStale = false;
    // A single NaN would spread through the tree of boxes and blind every query.
    const Volume volume = Source.WorldVolume();
    if (!volume.IsFinite())
        return false;
    // Most moves leave the size alone, and a crowd moves every step: only a new size is measured against the solid.
    const bool isResized =
        volume.IsBox != Shape.IsBox || volume.Radius != Shape.Radius || volume.HalfSize != Shape.HalfSize ||
        glm::dot(volume.HalfSegment, volume.HalfSegment) != glm::dot(Shape.HalfSegment, Shape.HalfSegment);
    Shape = volume;
    Extents = volume.Extents();
    IsSolidStale = true;
    return isResized && IsOutgrown(MeasureSolid());
}

Fixture::SolidMeasure Fixture::MeasureSolid() const {
    static_assert(std::is_same_v<std::variant_alternative_t<SphereKind, SolidShape>, btSphereShape> &&
                  std::is_same_v<std::variant_alternative_t<CapsuleKind, SolidShape>, btCapsuleShape> &&
                  std::is_same_v<std::variant_alternative_t<BoxKind, SolidShape>, btBoxShape>);
    if (Shape.IsBox)
        return {BoxKind, glm::max(Shape.HalfSize, SmallestSize)};
    const float halfLength = glm::length(Shape.HalfSegment);
    return {halfLength > SmallestSize ? CapsuleKind : SphereKind,
            glm::max(Vec3(Shape.Radius, halfLength, 0), SmallestSize)};
}

bool Fixture::IsOutgrown(const SolidMeasure& solid) const {
    return solid.Kind != Solid.index() || glm::distance(solid.Size, SolidSize) >= SizeTolerance;
}

void Fixture::PrepareSolid() {
    if (!std::exchange(IsSolidStale, false))
        return;

    const SolidMeasure solid = MeasureSolid();
    const bool isCapsule = solid.Kind == CapsuleKind;
    const btQuaternion rotation =
        isCapsule ? shortestArcQuat({0, 1, 0}, ToBullet(Shape.HalfSegment / solid.Size.y)) : ToBullet(Shape.Rotation);
    setWorldTransform(btTransform(rotation.normalized(), ToBullet(Shape.Center)));

    if (!IsOutgrown(solid))
        return;
    SolidSize = solid.Size;
    if (solid.Kind == BoxKind)
        setCollisionShape(&Solid.emplace<btBoxShape>(ToBullet(solid.Size)));
    else if (isCapsule)
        setCollisionShape(&Solid.emplace<btCapsuleShape>(solid.Size.x, 2 * solid.Size.y));
    else
        setCollisionShape(&Solid.emplace<btSphereShape>(solid.Size.x));
}

} // namespace skerrow
