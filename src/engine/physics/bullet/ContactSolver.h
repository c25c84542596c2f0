#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <vector>

namespace skerrow {

/// Bullet's sequential impulse solver, with passes that know a boat on the sea. Such a body slides only across the
/// plane and turns only about the vertical, so most of what a row reads and writes for it stays zero for good. A group
/// of such bodies with contacts alone is solved on small copies of its bodies and rows that leave that out, in
/// Bullet's own order and arithmetic, so that every body ends up exactly where Bullet would put it; the copies stay in
/// the cache through all the passes. Any other group is left to Bullet.
class ContactSolver : public btSequentialImpulseConstraintSolver {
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
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                           const btContactSolverInfo& settings) override;

public:
    /// What a pass reads and writes of a level body: its speeds along the sea and about the vertical, and those of
    /// the push that eases it out of others.
    struct LevelBody {
        float VelocityX, VelocityZ, Spin;
        float PushX, PushZ, Turn;
        float InverseMassX, InverseMassZ;
        float SlidesX, SlidesZ, Turns;
        /// False for the fixed body that stands for everything immovable.
        bool Moves;
    };

    /// One side of a row: its direction at the body, and what an impulse along it does to the body's spin.
    struct LevelSide {
        int Body;
        float NormalX, NormalZ;
        float Lever;
        float Spin;
    };

    struct LevelRow {
        LevelSide First, Second;
        float Target, Softness, EffectiveMass;
        /// Which turns what is left of an impulse into what is left of the speed: Bullet works it out in double
        /// precision for every row in every pass.
        double InverseEffectiveMass;
        float LowerLimit, UpperLimit;
        float PushTarget;
        float Impulse, PushImpulse;
        float Friction;
        /// For a friction row, the contact whose push bounds it.
        int Contact;
    };

private:
    bool IsLevelGroup(int numConstraints, const btContactSolverInfo& settings) const;
    void CopyLevelGroup();
    void ReturnLevelGroup();

    /// Whether the group being solved is solved on the copies below.
    bool SolvesLevel = false;
    std::vector<LevelBody> LevelBodies;
    std::vector<LevelRow> LevelContacts, LevelFrictions;
};

} // namespace skerrow
