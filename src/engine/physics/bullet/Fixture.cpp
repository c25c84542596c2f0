#include "engine/physics/bullet/Fixture.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BodyMotion.h"
#include "engine/physics/bullet/Convert.h"

namespace skerrow {

namespace {

/// Bullet divides by a shape's size, so one scaled to nothing keeps this much.
constexpr float SmallestSize = 1e-3f;
constexpr float SizeTolerance = 1e-4f;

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

void Fixture::Follow() {
    LastCenter = Source.Center;
    LastDimensions = Source.Dimensions();
    IsTrigger = Source.IsTrigger;
    LastFriction = Source.Friction;
    Glide = Source.Glide;
    // Bullet multiplies two frictions; the roots make that their geometric mean.
    setFriction(std::sqrt(std::max(LastFriction, 0.f)));
    IsStale = false;
    // A single NaN would spread through the tree of boxes and blind every query.
    if (const Volume volume = Source.WorldVolume(); volume.IsFinite()) {
        Shape = volume;
        Extents = volume.Extents();
        IsSolidStale = true;
    }
}

bool Fixture::PrepareSolid() {
    if (!std::exchange(IsSolidStale, false))
        return false;

    const float halfLength = glm::length(Shape.HalfSegment);
    const bool isCapsule = halfLength > SmallestSize;
    const btQuaternion rotation =
        isCapsule ? shortestArcQuat({0, 1, 0}, ToBullet(Shape.HalfSegment / halfLength)) : ToBullet(Shape.Rotation);
    setWorldTransform(btTransform(rotation.normalized(), ToBullet(Shape.Center)));

    const Vec3 size = glm::max(Shape.IsBox ? Shape.HalfSize : Vec3(Shape.Radius, halfLength, 0), SmallestSize);
    if (glm::distance(size, SolidSize) < SizeTolerance)
        return false;
    SolidSize = size;
    const bool hadShape = getCollisionShape() != nullptr;
    if (Shape.IsBox)
        setCollisionShape(&Solid.emplace<btBoxShape>(ToBullet(size)));
    else if (isCapsule)
        setCollisionShape(&Solid.emplace<btCapsuleShape>(size.x, 2 * size.y));
    else
        setCollisionShape(&Solid.emplace<btSphereShape>(size.x));
    return hadShape;
}

} // namespace skerrow
