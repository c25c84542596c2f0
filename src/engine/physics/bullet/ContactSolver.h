#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace skerrow {

/// Bullet's sequential impulse solver, with rows that know a boat on the sea. Such a body slides only across the
/// plane and turns only about the vertical, so most of what a row reads and writes for it stays zero for good; these
/// rows skip that and do the rest in Bullet's own order, so that every body ends up exactly where Bullet would put it.
/// Rows with a body that moves in all directions are left to Bullet's.
class ContactSolver : public btSequentialImpulseConstraintSolver {
protected:
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                          int numManifolds, btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& settings, btIDebugDraw* debugDrawer) override;
};

} // namespace skerrow
