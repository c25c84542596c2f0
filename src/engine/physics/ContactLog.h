#pragma once

#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"

#include <compare>
#include <utility>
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
    /// By the serials of the two sides, a collision before a trigger's overlap: two numbers compare and sort faster
    /// than three.
    struct TouchKey {
        std::uint64_t Older;
        std::uint64_t NewerAndKind;

        auto operator<=>(const TouchKey&) const = default;
    };
    struct Touch {
        Side Older, Newer;
        bool IsTrigger;
        /// The rest is as the older side sees it.
        std::uint8_t PointCount = 0;
        std::uint32_t FirstPoint = 0;
        Vec3 RelativeVelocity{0};

        TouchKey Key() const { return {Older.Serial, Newer.Serial << 1 | static_cast<std::uint64_t>(IsTrigger)}; }
    };

    static bool IsPresent(const Side& side);
    static bool MayBeTold(const Touch& touch);
    void Tell(const Touch& touch, std::uint32_t hook);
    void TellObject(SceneObject& object, const Touch& touch, bool isOlderSide, std::uint32_t hook);

    /// A touch's key and its place among the touches: sorting these moves far less than sorting the touches.
    using Entry = std::pair<TouchKey, std::uint32_t>;

    std::vector<Touch> Touches;
    /// As the last step left them, in key order.
    std::vector<Touch> EarlierTouches;
    std::vector<Touch> SortedTouches;
    std::vector<Entry> Order;
    std::vector<ContactPoint> Points;
};

} // namespace skerrow
