#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Fixture.h"

namespace skerrow {

namespace {

/// Slower than this along a surface, a body meets it head on and has no side to glide to.
constexpr float LeastSlant = 1e-3f;

/// Turns a share of the speed that the contact took from the body into way along the surface, on the side that it
/// was already sliding to. `side` is 1 for the manifold's first body and -1 for its second.
void Glide(const btPersistentManifold& manifold, BodyMotion* body, float side, float share) {
    if (!body || !body->IsDynamic())
        return;
    btVector3 impulse(0, 0, 0);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        impulse += point.m_normalWorldOnB * (side * point.getAppliedImpulse());
    }
    const Vec3 stopped = FromBullet(impulse * body->getLinearFactor()) * body->getInvMass();
    const float stoppedSpeed = Length(stopped);
    if (!(stoppedSpeed > 0))
        return;
    const Vec3 normal = stopped / stoppedSpeed;
    const Vec3 velocity = FromBullet(body->getLinearVelocity());
    const Vec3 slant = velocity - normal * Dot(velocity, normal);
    const float speed = Length(slant);
    if (speed < LeastSlant)
        return;
    // Never faster than it came: what it keeps along and what it lost against the surface.
    const float gliding = std::min(speed + share * stoppedSpeed, std::sqrt(Square(speed) + Square(stoppedSpeed)));
    body->setLinearVelocity(ToBullet(velocity + slant * (gliding / speed - 1)));
}

} // namespace

// After the solve, so that the speed that each contact took is known, and before the bodies move, so that they move
// by what is given back.
void PhysicsWorld::GlideAlongSurfaces() {
    for (const Contact& contact : Contacts) {
        if (const float share = contact.Second->Glide; share > 0)
            Glide(*contact.Manifold, contact.First->Carrier(), 1, share);
        if (const float share = contact.First->Glide; share > 0)
            Glide(*contact.Manifold, contact.Second->Carrier(), -1, share);
    }
}

} // namespace skerrow
