#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace skerrow {

class BodyMotion;
class Fixture;
class LayerMatrix;

/// Keeps the bodies of the crowd apart. A pile of hundreds of boats, each pressing on a dozen others, would cost the
/// pair search and the solver more than all the rest of a step, so two solids on crowd bodies are never made a pair.
/// Instead each step stops them closing on each other and eases apart those that overlap, along the line between
/// their nearest points, with the lighter giving way more. They neither turn nor rub each other, and nobody hears of
/// their touches. With anything outside the crowd, a crowd body collides as any other.
class Crowd {
public:
    /// Whether the two are both in the crowd, and so never a pair.
    static bool Between(const BodyMotion* first, const BodyMotion* second);

    /// Changes the velocities and poses of the crowd's bodies, before the solver sees them. The fixtures' shapes must
    /// be where their colliders are.
    void KeepApart(const std::vector<Fixture*>& fixtures, const LayerMatrix& layers, float seconds);

private:
    struct Member {
        float MinX, MaxX;
        std::uint64_t Serial;
        Fixture* Solid;
    };

    struct Touch {
        BodyMotion* First;
        BodyMotion* Second;
        /// The normal as each body can move along it, each scaled by the body's inverse mass.
        Vec3 FirstShare, SecondShare;
        Vec3 Normal;
        float Gap;
        /// The speed at which they close that one unit of impulse takes away.
        float Stiffness;
    };

    void Gather(const std::vector<Fixture*>& fixtures);
    void FindTouches(const LayerMatrix& layers);
    void AddTouch(const Fixture& first, const Fixture& second);
    void StopClosing(float seconds);
    void EaseApart();

    std::vector<Member> Members;
    std::vector<Touch> Touches;
};

} // namespace skerrow
