#pragma once

#include "engine/base/Math.h"
#include "engine/physics/Volume.h"

#include <vector>

namespace skerrow {

class BodyMotion;
class Fixture;
class LayerMatrix;

/// Keeps the bodies of the crowd apart. A pile of hundreds of boats, each pressing on a dozen others, would cost the
/// pair search and the solver more than all the rest of a step, so two round solids on crowd bodies are never made a
/// pair. Instead each step stops them closing on each other and eases apart those that overlap, along the line between
/// their nearest points, with the lighter giving way more. They neither turn nor rub each other, and nobody hears of
/// their touches. With anything outside the crowd, and between boxes, a crowd body collides as any other.
class Crowd {
public:
    /// Whether the two solids are both round and on crowd bodies, and so never a pair.
    static bool Between(const Fixture& first, const Fixture& second);

    /// Changes the velocities and poses of the crowd's bodies, before the solver sees them. The fixtures' shapes must
    /// be where their colliders are.
    void KeepApart(const std::vector<BodyMotion*>& bodies, const LayerMatrix& layers, float seconds);

private:
    // A pile's members are compared many times over, so what that reads is copied out of the bodies and fixtures.
    struct Member {
        BodyMotion* Motion;
        Vec3 Velocity;
        Vec3 Nudge;
        Vec3 Slides;
        float InverseMass;
        /// Whether it passes through some of the bodies that it is joined to.
        bool PassesAny;
    };

    /// What the sweep reads of each solid.
    struct Span {
        float MaxX;
        Vec3 Center;
        Vec3 Extents;
    };

    struct Solid {
        int Member;
        int Layer;
        Volume Shape;
        const Fixture* Source;
        bool IgnoresAny;
    };

    struct Touch {
        int First, Second;
        Vec3 Normal;
        /// The normal as each member can move along it, scaled by its inverse mass.
        Vec3 FirstShare, SecondShare;
        float Gap;
        /// The least speed at which they may part: less than 0 if there is room to close.
        float LeastParting;
        /// The speed at which they close that one unit of impulse takes away.
        float Stiffness;
    };

    void Gather(const std::vector<BodyMotion*>& bodies);
    void FindTouches(const LayerMatrix& layers, float seconds);
    bool MayTouch(const Solid& first, const Solid& second, const LayerMatrix& layers) const;
    void AddTouch(const Solid& first, const Solid& second, float seconds);
    void StopClosing();
    void EaseApart();
    void WriteBack();

    std::vector<Member> Members;
    std::vector<Solid> Solids;
    std::vector<Span> Spans;
    /// The solids by where their spans start along X, and their places in the lists above.
    std::vector<std::pair<float, int>> Order;
    std::vector<Touch> Touches;
};

} // namespace skerrow
