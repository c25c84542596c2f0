#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace skerrow {

/// Bullet's sequential impulse solver, with rows that know a boat on the sea. Such a body slides only across the
/// plane and turns only about the vertical, so most of what a row reads and writes for it stays zero for good; these
/// rows skip that and do the rest in Bullet's own order, so that every body ends up exactly where Bullet would put it.
/// A group with a body that moves in all directions is left to Bullet's rows.
class ContactSolver : public btSequentialImpulseConstraintSolver {
public:
    /// How each kind of row is solved: within two limits, above one, and the push apart.
    struct Rows {
        btSingleConstraintRowSolver Bounded;
        btSingleConstraintRowSolver LowerBounded;
        btSingleConstraintRowSolver Separating;
    };

protected:
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                          int numManifolds, btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& settings, btIDebugDraw* debugDrawer) override;
    void solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject** bodies, int numBodies,
                                                       btPersistentManifold** manifolds, int numManifolds,
                                                       btTypedConstraint** constraints, int numConstraints,
                                                       const btContactSolverInfo& settings,
                                                       btIDebugDraw* debugDrawer) override;
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                  btPersistentManifold** manifolds, int numManifolds, btTypedConstraint** constraints,
                                  int numConstraints, const btContactSolverInfo& settings,
                                  btIDebugDraw* debugDrawer) override;

private:
    Rows CurrentRows() const;
    void UseRows(const Rows& rows);

    /// Those that Bullet chose for the solver's mode.
    Rows BulletRows = CurrentRows();
    /// Whether the group being solved holds only level bodies and contacts, whose passes are run here, in Bullet's
    /// order, without a call for each row.
    bool PassesAreLevel = false;
};

} // namespace skerrow
