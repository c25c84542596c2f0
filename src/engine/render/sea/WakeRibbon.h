#pragma once

#include "engine/render/Drawable.h"

#include <deque>

namespace skerrow {

/// The foam that spreads behind a hull. It follows its object's movement, needs no orders, and fades when that rests.
class WakeRibbon : public Drawable {
    REFLECTED(WakeRibbon);

public:
    /// The hull's width, and how far its bow lies ahead of the object.
    float Beam = 0.4f;
    float Bow = 0.5f;
    /// Seconds that the foam lasts, and how much wider the wake gets in that time.
    float Lifetime = 2.2f;
    float Spread = 1.1f;
    /// The speed at which the foam is thickest.
    float FullSpeed = 1.2f;
    bool Emitting = true;

    Bounds WorldBounds() const override;
    void Submit(CameraPass& pass) const override;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    /// A cut across the wake.
    struct Rib {
        Vec3 Centre{0};
        Vec3 Heading = Axis::Forward;
        float Strength = 0;
        /// On the ribbon's clock.
        double Born = 0;
    };

    void Follow(Vec3 position, float deltaTime);
    float AgeOf(const Rib& rib) const;
    void TakeIntoBounds(Vec3 centre);
    void GatherBounds();
    bool OnBoundsEdge(Vec3 centre) const;

    /// Amidships, and those left behind, newest first.
    std::optional<Rib> Hull;
    std::deque<Rib> Ribs;
    /// The newest rib's centre and the oldest rib's birth, kept beside the hull: in most frames no rib comes or goes,
    /// and the ribs themselves are not read until the wake is drawn.
    Vec3 NewestCentre{0};
    double OldestBorn = 0;
    /// Seconds since the wake started. Ribs keep their time of birth, so that ageing a long wake reads only its oldest.
    double Clock = 0;
    /// Around the ribs' centres, or nothing while there are none.
    std::optional<Bounds> RibBounds;
    /// After a jump the bounds are only moved along, and are gathered afresh in the next frame.
    bool BoundsMoved = false;
};

} // namespace skerrow
