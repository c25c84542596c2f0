/*
 * Runs Bullet's contact passes on compact copies when a whole group can only slide along X and Z
 * and turn about Y. Setup lets Bullet build its bodies and rows, then decides whether the group
 * qualifies and copies it. The split impulse and velocity passes work on the copies through
 * SolveRow, and the finish writes the results back before Bullet reads them. SolvesLevel carries
 * that decision from setup to finish; while it is false, each override hands its call on to
 * Bullet.
 */
#include "engine/physics/bullet/ContactSolver.h"

#include <utility>

namespace skerrow {

namespace {

using LevelBody = ContactSolver::LevelBody;
using LevelRow = ContactSolver::LevelRow;
using LevelSide = ContactSolver::LevelSide;

/// Whether the body's vertical speed and its spin about the level axes are zero for good: every impulse on it is
/// scaled by its factors, and the fixed body takes none.
bool StaysLevel(const btSolverBody& body) {
    return !body.m_originalBody ||
           (body.m_linearFactor.y() == 0 && body.m_angularFactor.x() == 0 && body.m_angularFactor.z() == 0);
}

// Bodies are copied with what has built up in them so far, so the passes carry on from where
// Bullet's setup left off.
LevelBody ToLevel(const btSolverBody& body) {
    return {.VelocityX = body.m_deltaLinearVelocity.x(),
            .VelocityZ = body.m_deltaLinearVelocity.z(),
            .Spin = body.m_deltaAngularVelocity.y(),
            .PushX = body.m_pushVelocity.x(),
            .PushZ = body.m_pushVelocity.z(),
            .Turn = body.m_turnVelocity.y(),
            .InverseMassX = body.m_invMass.x(),
            .InverseMassZ = body.m_invMass.z(),
            .SlidesX = body.m_linearFactor.x(),
            .SlidesZ = body.m_linearFactor.z(),
            .Turns = body.m_angularFactor.y(),
            .Moves = body.m_originalBody != nullptr};
}

// Of the lever and the spin response only the vertical part is kept, since a level body cannot
// turn about the other two axes.
LevelSide ToLevel(int body, const btVector3& normal, const btVector3& lever, const btVector3& spin) {
    return {.Body = body, .NormalX = normal.x(), .NormalZ = normal.z(), .Lever = lever.y(), .Spin = spin.y()};
}

// Limits and impulses are copied along with the constants because the passes change them. The
// contact index is read for friction rows alone.
LevelRow ToLevel(const btSolverConstraint& row) {
    return {
        .First = ToLevel(row.m_solverBodyIdA, row.m_contactNormal1, row.m_relpos1CrossNormal, row.m_angularComponentA),
        .Second = ToLevel(row.m_solverBodyIdB, row.m_contactNormal2, row.m_relpos2CrossNormal, row.m_angularComponentB),
        .Target = row.m_rhs,
        .Softness = row.m_cfm,
        .EffectiveMass = row.m_jacDiagABInv,
        .InverseEffectiveMass = 1. / row.m_jacDiagABInv,
        .LowerLimit = row.m_lowerLimit,
        .UpperLimit = row.m_upperLimit,
        .PushTarget = row.m_rhsPenetration,
        .Impulse = row.m_appliedImpulse,
        .PushImpulse = row.m_appliedPushImpulse,
        .Friction = row.m_friction,
        .Contact = row.m_frictionIndex};
}

/// Bullet sums all three terms of each product; a term that it adds is zero here and changes no sum, so the result
/// is the same to the bit. The speeds are those of the body or of its push.
float SpeedAlong(const LevelSide& side, float velocityX, float velocityZ, float spin) {
    // The order of the sums matters: floats round differently when regrouped, and the result would
    // drift from Bullet's.
    return (side.NormalX * velocityX + side.NormalZ * velocityZ) + side.Lever * spin;
}

void Apply(const LevelBody& body, const LevelSide& side, float impulse, float& velocityX, float& velocityZ,
           float& spin) {
    // The fixed body may be shared by many rows, so its speeds must stay as they were copied.
    if (!body.Moves)
        return;
    // The factors come last, as in Bullet, for the same rounding. A factor of 0 keeps the body
    // from moving along a frozen axis.
    velocityX += side.NormalX * body.InverseMassX * impulse * body.SlidesX;
    velocityZ += side.NormalZ * body.InverseMassZ * impulse * body.SlidesZ;
    spin += side.Spin * (impulse * body.Turns);
}

/// One pass over a row between level bodies, or over its push: the impulse that undoes the speed along the row, kept
/// within its limits. What it returns tells the solver whether it has settled, and is worked out as Bullet does.
template <bool HasUpperLimit, bool IsPush>
float SolveRow(LevelRow& row, std::vector<LevelBody>& bodies) {
    LevelBody& first = bodies[row.First.Body];
    LevelBody& second = bodies[row.Second.Body];
    // The push keeps a total of its own, so easing bodies out of each other does not add to the
    // impulse that friction is bounded by.
    float& applied = IsPush ? row.PushImpulse : row.Impulse;
    float delta = 0;
    // A row without a push target has no overlap to ease, so it is skipped and reports 0.
    if (!IsPush || row.PushTarget) {
        // Target is already an impulse, which is why the speeds below are multiplied by the
        // effective mass before they are taken off. Softness gives way in proportion to what has
        // been applied so far.
        delta = (IsPush ? row.PushTarget : row.Target) - applied * row.Softness;
        if constexpr (IsPush) {
            // Each side is taken off by itself instead of as one sum, again to round as Bullet
            // does.
            delta -= SpeedAlong(row.First, first.PushX, first.PushZ, first.Turn) * row.EffectiveMass;
            delta -= SpeedAlong(row.Second, second.PushX, second.PushZ, second.Turn) * row.EffectiveMass;
        } else {
            delta -= SpeedAlong(row.First, first.VelocityX, first.VelocityZ, first.Spin) * row.EffectiveMass;
            delta -= SpeedAlong(row.Second, second.VelocityX, second.VelocityZ, second.Spin) * row.EffectiveMass;
        }
        // The limits bound the total over all passes, not this pass's share, so a later pass may
        // take back what an earlier one gave. With 2 applied, a delta of -3 and a lower limit of
        // 0, the sum is -1, so the delta becomes -2 and the total 0.
        const float sum = applied + delta;
        if (sum < row.LowerLimit) {
            delta = row.LowerLimit - applied;
            applied = row.LowerLimit;
        } else if (HasUpperLimit && sum > row.UpperLimit) {
            delta = row.UpperLimit - applied;
            applied = row.UpperLimit;
        } else {
            applied = sum;
        }
        if constexpr (IsPush) {
            Apply(first, row.First, delta, first.PushX, first.PushZ, first.Turn);
            Apply(second, row.Second, delta, second.PushX, second.PushZ, second.Turn);
        } else {
            Apply(first, row.First, delta, first.VelocityX, first.VelocityZ, first.Spin);
            Apply(second, row.Second, delta, second.VelocityX, second.VelocityZ, second.Spin);
        }
    }
    // An impulse of 0.1 left over at an effective mass of 0.5 is a speed of 0.2. A delta cut short
    // by a limit counts only for the part that was applied.
    return delta * row.InverseEffectiveMass;
}

} // namespace

// Decides from the pools that Bullet's setup has just filled, so it has to run after it. Joints
// and rolling friction have rows that the level passes do not handle, and the reordering modes ask
// for another sequence than contacts first, friction after.
bool ContactSolver::IsLevelGroup(int numConstraints, const btContactSolverInfo& settings) const {
    constexpr int ReorderingModes = SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS;
    if (numConstraints > 0 || m_tmpSolverNonContactConstraintPool.size() > 0 ||
        m_tmpSolverContactRollingFrictionConstraintPool.size() > 0 || (settings.m_solverMode & ReorderingModes) != 0)
        return false;
    // One body that may rise or tilt is enough to send the whole group to Bullet.
    for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i)
        if (!StaysLevel(m_tmpSolverBodyPool[i]))
            return false;
    return true;
}

// The copies keep the pools' order, so the body ids in the rows, the contact indices and Bullet's
// order lists all work on them unchanged.
void ContactSolver::CopyLevelGroup() {
    LevelBodies.clear();
    for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i)
        LevelBodies.push_back(ToLevel(m_tmpSolverBodyPool[i]));
    LevelContacts.clear();
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i)
        LevelContacts.push_back(ToLevel(m_tmpSolverContactConstraintPool[i]));
    LevelFrictions.clear();
    for (int i = 0; i < m_tmpSolverContactFrictionConstraintPool.size(); ++i)
        LevelFrictions.push_back(ToLevel(m_tmpSolverContactFrictionConstraintPool[i]));
}

// What Bullet reads afterwards: the bodies' speeds and pushes, and the impulses, which start the next step.
void ContactSolver::ReturnLevelGroup() {
    // Only the level components are set; the others keep the values that Bullet gave them, as no
    // pass has touched them.
    for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i) {
        btSolverBody& body = m_tmpSolverBodyPool[i];
        const LevelBody& level = LevelBodies[i];
        body.m_deltaLinearVelocity.setX(level.VelocityX);
        body.m_deltaLinearVelocity.setZ(level.VelocityZ);
        body.m_deltaAngularVelocity.setY(level.Spin);
        body.m_pushVelocity.setX(level.PushX);
        body.m_pushVelocity.setZ(level.PushZ);
        body.m_turnVelocity.setY(level.Turn);
    }
    const auto returnRows = [](const std::vector<LevelRow>& levels, btConstraintArray& rows) {
        for (int i = 0; i < rows.size(); ++i) {
            rows[i].m_appliedImpulse = levels[i].Impulse;
            rows[i].m_appliedPushImpulse = levels[i].PushImpulse;
            // The friction passes have reset these limits from the contact impulses, so they go
            // back as well.
            rows[i].m_lowerLimit = levels[i].LowerLimit;
            rows[i].m_upperLimit = levels[i].UpperLimit;
        }
    };
    returnRows(LevelContacts, m_tmpSolverContactConstraintPool);
    returnRows(LevelFrictions, m_tmpSolverContactFrictionConstraintPool);
}

btScalar ContactSolver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                                     btPersistentManifold** manifolds, int numManifolds,
                                                     btTypedConstraint** constraints, int numConstraints,
                                                     const btContactSolverInfo& settings, btIDebugDraw* debugDrawer) {
    const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, settings, debugDrawer);
    // Decided anew for each group, once Bullet's rows exist, since a level group may be followed
    // by one that is not.
    SolvesLevel = IsLevelGroup(numConstraints, settings);
    if (SolvesLevel)
        CopyLevelGroup();
    return result;
}

void ContactSolver::solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject** bodies, int numBodies,
                                                                  btPersistentManifold** manifolds, int numManifolds,
                                                                  btTypedConstraint** constraints, int numConstraints,
                                                                  const btContactSolverInfo& settings,
                                                                  btIDebugDraw* debugDrawer) {
    if (!SolvesLevel)
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySplitImpulseIterations(
            bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, settings, debugDrawer);
    // Without split impulses there is no push to work out, and the copied push speeds go back as
    // they came.
    if (!settings.m_splitImpulse)
        return;
    // Contacts alone are eased apart; friction takes no part. The passes end early once the
    // largest squared speed left over is within the threshold.
    for (int iteration = 0; iteration < settings.m_numIterations; ++iteration) {
        btScalar residual = 0;
        for (int i = 0; i < m_orderTmpConstraintPool.size(); ++i) {
            const btScalar left = SolveRow<false, true>(LevelContacts[m_orderTmpConstraintPool[i]], LevelBodies);
            residual = btMax(residual, left * left);
        }
        if (residual <= settings.m_leastSquaresResidualThreshold || iteration >= settings.m_numIterations - 1)
            break;
    }
}

// Contacts first, then the friction of each within what its contact pushes.
btScalar ContactSolver::solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                             btPersistentManifold** manifolds, int numManifolds,
                                             btTypedConstraint** constraints, int numConstraints,
                                             const btContactSolverInfo& settings, btIDebugDraw* debugDrawer) {
    if (!SolvesLevel)
        return btSequentialImpulseConstraintSolver::solveSingleIteration(
            iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, settings, debugDrawer);
    btScalar residual = 0;
    // Passes beyond the set number leave contacts and friction alone and report nothing left to
    // solve.
    if (iteration >= settings.m_numIterations)
        return residual;
    for (int i = 0; i < m_orderTmpConstraintPool.size(); ++i) {
        const btScalar left = SolveRow<false, false>(LevelContacts[m_orderTmpConstraintPool[i]], LevelBodies);
        residual = btMax(residual, left * left);
    }
    for (int i = 0; i < m_orderFrictionConstraintPool.size(); ++i) {
        LevelRow& row = LevelFrictions[m_orderFrictionConstraintPool[i]];
        // The contact's impulse is the one just updated above. With a friction of 0.5 and a push
        // of 4, the row may hold between -2 and 2. A contact that does not push leaves its
        // friction row as it was for this pass.
        if (const float pushed = LevelContacts[row.Contact].Impulse; pushed > 0) {
            row.LowerLimit = -(row.Friction * pushed);
            row.UpperLimit = row.Friction * pushed;
            const btScalar left = SolveRow<true, false>(row, LevelBodies);
            residual = btMax(residual, left * left);
        }
    }
    return residual;
}

btScalar ContactSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                                      const btContactSolverInfo& settings) {
    // The copies must go back first, because Bullet's finish reads the pools to update the bodies
    // and to store the impulses, and then empties them. Clearing the flag keeps a later call from
    // returning stale copies.
    if (std::exchange(SolvesLevel, false))
        ReturnLevelGroup();
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, numBodies, settings);
}

} // namespace skerrow
