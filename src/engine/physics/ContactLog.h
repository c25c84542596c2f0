#pragma once

#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"

#include <vector>

class btPersistentManifold;

namespace skerrow {

class Fixture;

/// Collects what touches during a step, and afterwards tells the components concerned what has begun,
/// goes on or has ended. Nothing in gameplay runs until the step is over.
class ContactLog {
public:
    void AddOverlap(Fixture& first, Fixture& second);
    /// Takes the points of the manifold that really touch, if any do.
    void AddCollision(const btPersistentManifold& manifold);
    /// In the order in which the colliders were enabled.
    void Deliver();
    /// Drops what the last step saw, without telling anyone.
    void Forget();

private:
    struct Side {
        std::uint64_t Serial;
        Ref<Collider> Source;
    };
    struct Touch {
        Side Older, Newer;
        bool IsTrigger;
        /// The rest is as the older side sees it.
        std::uint8_t PointCount = 0;
        std::uint32_t FirstPoint = 0;
        Vec3 RelativeVelocity{0};

        auto Key() const { return std::tuple(Older.Serial, Newer.Serial, IsTrigger); }
    };

    static bool IsPresent(const Side& side);
    static bool MayBeTold(const Touch& touch);
    void Tell(const Touch& touch, std::uint32_t hook);
    void TellObject(SceneObject& object, const Touch& touch, bool isOlderSide, std::uint32_t hook);

    std::vector<Touch> Touches;
    std::vector<Touch> EarlierTouches;
    std::vector<ContactPoint> Points;
};

} // namespace skerrow
