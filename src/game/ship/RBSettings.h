#pragma once

#include "engine/physics/Body.h"

namespace skerrow {

/// A body's mass and drags, kept while something else has overridden them.
struct RBSettings {
    float Mass = 1;
    float Drag = 0;
    float AngularDrag = 0.05f;

    static RBSettings Of(const Body& body) { return {body.Mass, body.Drag, body.AngularDrag}; }

    /// Puts them back.
    void Reset(Body& body) const {
        body.Mass = Mass;
        body.Drag = Drag;
        body.AngularDrag = AngularDrag;
    }
};

} // namespace skerrow
