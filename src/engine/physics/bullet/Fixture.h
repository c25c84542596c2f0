#pragma once

#include "engine/base/SmallBlocks.h"
#include "engine/physics/Volume.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <cstdint>
#include <variant>

struct btDbvtNode;

namespace skerrow {

class BodyMotion;
class Collider;
class SceneObject;

/// An enabled `Collider` as Bullet sees it. Each is an object of its own, never part of a compound, so
/// that the colliders of one body can move, come and go, and have their own layers at no cost.
class Fixture : public btCollisionObject {
public:
    explicit Fixture(Collider& source);
    ~Fixture() override;

    // Every step walks all fixtures, so they lie together instead of among the scene's objects.
    static void* operator new(size_t size) { return SmallBlocks::Allocate(size); }
    static void operator delete(void* block, size_t size) { SmallBlocks::Free(block, size); }

    Collider& Source;
    /// Grows with each fixture made. It orders results, and tells a re-enabled collider from its last life.
    const std::uint64_t Serial;
    /// Its collider's object, and that of the body that carries it: those that hear of its contacts.
    SceneObject& Object;
    SceneObject* CarrierObject = nullptr;
    /// Whether its collider was a trigger when it last followed it.
    bool IsTrigger = false;
    /// Whether its collider ignores any other, without which a pair need not look at the colliders at all.
    bool IgnoresAny = false;
    /// Its collider's glide share when it last followed it, which every contact after the solve asks for.
    float Glide = 0;

private:
    // Every step compares these with the collider for every fixture, so they lie beside what contacts read.
    Vec3 LastCenter{0};
    Vec3 LastDimensions{0};
    float LastFriction = 0;

public:
    Volume Shape;
    /// Half the size of the box around the shape, which every pair and query asks for.
    Vec3 Extents{0};
    /// The pair search after which Bullet's shape is to be made anew: there, each of its pairs forgets what it found
    /// on the old shape. Beside the box, which the search reads for every pair anyway.
    std::uint64_t ReshapedBefore = 0;
    /// Whether it is waiting for `Follow`, and the layer whose list of those it is in.
    bool IsStale = false;
    int StaleLayer = 0;
    /// Whether the body it belongs to may have changed.
    bool IsAdrift = true;
    /// Its box in the tree of the layer that it was last placed on, which queries search.
    btDbvtNode* LayerLeaf = nullptr;
    int LeafLayer = 0;
    /// The box that the pair search last took it to fill, which holds its own box with some room to move.
    Vec3 PairBoxMin{0};
    Vec3 PairBoxMax{0};
    /// Its box among the triggers of the layer it was last placed on, if it is one.
    btDbvtNode* TriggerLeaf = nullptr;

    BodyMotion* Carrier() const { return CarryingBody; }
    void SetCarrier(BodyMotion* carrier);

    /// Whether its size, centre, kind or friction has changed since it last followed its collider.
    bool HasChanged() const;
    /// Ask for the memory that `HasChanged` reads, of the fixture itself or of its collider, without waiting for it.
    void FetchOwnState() const;
    void FetchCollider() const;
    /// Takes the collider's present pose, size and friction. True if Bullet's shape is to be made anew, which voids
    /// what its pairs have found so far.
    bool Follow();
    /// Brings Bullet's shape up to date, which only solid contacts need.
    void PrepareSolid();

private:
    BodyMotion* CarryingBody = nullptr;

    using SolidShape = std::variant<std::monostate, btSphereShape, btCapsuleShape, btBoxShape>;
    /// The kind and size of Bullet's shape for `Shape`.
    struct SolidMeasure {
        std::size_t Kind;
        Vec3 Size;
    };
    SolidMeasure MeasureSolid() const;
    bool IsOutgrown(const SolidMeasure& solid) const;

    bool IsSolidStale = true;
    Vec3 SolidSize{0};
    SolidShape Solid;
};

} // namespace skerrow
