#include "engine/physics/bullet/ContactSolver.h"

namespace skerrow {

namespace {

/// Whether the body's vertical speed and its spin about the level axes are zero for good: every impulse on it is
/// scaled by its factors, and the fixed body takes none.
bool StaysLevel(const btSolverBody& body) {
    return !body.m_originalBody ||
           (body.m_linearFactor.y() == 0 && body.m_angularFactor.x() == 0 && body.m_angularFactor.z() == 0);
}

/// The row's speed along its direction at one body. Bullet sums all three terms of each product; a term that it adds
/// is zero here and changes no sum, so the result is the same to the bit.
btScalar LevelSpeed(const btVector3& direction, const btVector3& lever, const btVector3& velocity,
                    const btVector3& spin) {
    return (direction.x() * velocity.x() + direction.z() * velocity.z()) + lever.y() * spin.y();
}

void PushLevel(const btSolverBody& body, const btVector3& direction, const btVector3& turn, btScalar impulse,
               btVector3& velocity, btVector3& spin) {
    if (!body.m_originalBody)
        return;
    const btVector3& inverseMass = body.m_invMass;
    const btVector3& slides = body.m_linearFactor;
    velocity.setX(velocity.x() + direction.x() * inverseMass.x() * impulse * slides.x());
    velocity.setZ(velocity.z() + direction.z() * inverseMass.z() * impulse * slides.z());
    spin.setY(spin.y() + turn.y() * (impulse * body.m_angularFactor.y()));
}

/// One pass over a row between level bodies: the impulse that undoes the speed along the row, kept within its limits.
/// What it returns tells the solver whether it has settled, and is worked out as Bullet does.
template <bool HasUpperLimit>
btScalar SolveLevelRow(btSolverBody& first, btSolverBody& second, const btSolverConstraint& row) {
    btScalar delta = row.m_rhs - btScalar(row.m_appliedImpulse) * row.m_cfm;
    delta -= (LevelSpeed(row.m_contactNormal1, row.m_relpos1CrossNormal, first.m_deltaLinearVelocity,
                         first.m_deltaAngularVelocity))*row.m_jacDiagABInv;
    delta -= (LevelSpeed(row.m_contactNormal2, row.m_relpos2CrossNormal, second.m_deltaLinearVelocity,
                         second.m_deltaAngularVelocity))*row.m_jacDiagABInv;
    const btScalar sum = btScalar(row.m_appliedImpulse) + delta;
    if (sum < row.m_lowerLimit) {
        delta = row.m_lowerLimit - row.m_appliedImpulse;
        row.m_appliedImpulse = row.m_lowerLimit;
    } else if (HasUpperLimit && sum > row.m_upperLimit) {
        delta = row.m_upperLimit - row.m_appliedImpulse;
        row.m_appliedImpulse = row.m_upperLimit;
    } else {
        row.m_appliedImpulse = sum;
    }
    PushLevel(first, row.m_contactNormal1, row.m_angularComponentA, delta, first.m_deltaLinearVelocity,
              first.m_deltaAngularVelocity);
    PushLevel(second, row.m_contactNormal2, row.m_angularComponentB, delta, second.m_deltaLinearVelocity,
              second.m_deltaAngularVelocity);
    return delta * (1. / row.m_jacDiagABInv);
}

/// The same for the push that eases bodies out of each other, which moves them without giving them speed.
btScalar SeparateLevelRow(btSolverBody& first, btSolverBody& second, const btSolverConstraint& row) {
    btScalar delta = 0;
    if (row.m_rhsPenetration) {
        delta = row.m_rhsPenetration - btScalar(row.m_appliedPushImpulse) * row.m_cfm;
        delta -= (LevelSpeed(row.m_contactNormal1, row.m_relpos1CrossNormal, first.m_pushVelocity,
                             first.m_turnVelocity))*row.m_jacDiagABInv;
        delta -= (LevelSpeed(row.m_contactNormal2, row.m_relpos2CrossNormal, second.m_pushVelocity,
                             second.m_turnVelocity))*row.m_jacDiagABInv;
        const btScalar sum = btScalar(row.m_appliedPushImpulse) + delta;
        if (sum < row.m_lowerLimit) {
            delta = row.m_lowerLimit - row.m_appliedPushImpulse;
            row.m_appliedPushImpulse = row.m_lowerLimit;
        } else {
            row.m_appliedPushImpulse = sum;
        }
        PushLevel(first, row.m_contactNormal1, row.m_angularComponentA, delta, first.m_pushVelocity,
                  first.m_turnVelocity);
        PushLevel(second, row.m_contactNormal2, row.m_angularComponentB, delta, second.m_pushVelocity,
                  second.m_turnVelocity);
    }
    return delta * (1. / row.m_jacDiagABInv);
}

constexpr ContactSolver::Rows LevelRows{&SolveLevelRow<true>, &SolveLevelRow<false>, &SeparateLevelRow};

} // namespace

btScalar ContactSolver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                                     btPersistentManifold** manifolds, int numManifolds,
                                                     btTypedConstraint** constraints, int numConstraints,
                                                     const btContactSolverInfo& settings, btIDebugDraw* debugDrawer) {
    const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, settings, debugDrawer);
    // Bullet chooses its rows for the solver's mode as it sets up.
    if (m_resolveSingleConstraintRowGeneric != LevelRows.Bounded)
        BulletRows = CurrentRows();
    bool level = true;
    for (int i = 0; i < m_tmpSolverBodyPool.size() && level; ++i)
        level = StaysLevel(m_tmpSolverBodyPool[i]);
    UseRows(level ? LevelRows : BulletRows);
    constexpr int ReorderingModes = SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS;
    PassesAreLevel = level && numConstraints == 0 && m_tmpSolverNonContactConstraintPool.size() == 0 &&
                     m_tmpSolverContactRollingFrictionConstraintPool.size() == 0 &&
                     (settings.m_solverMode & ReorderingModes) == 0;
    return result;
}

void ContactSolver::solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject** bodies, int numBodies,
                                                                  btPersistentManifold** manifolds, int numManifolds,
                                                                  btTypedConstraint** constraints, int numConstraints,
                                                                  const btContactSolverInfo& settings,
                                                                  btIDebugDraw* debugDrawer) {
    if (!PassesAreLevel)
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySplitImpulseIterations(
            bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, settings, debugDrawer);
    if (!settings.m_splitImpulse)
        return;
    for (int iteration = 0; iteration < settings.m_numIterations; ++iteration) {
        btScalar residual = 0;
        for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
            const btSolverConstraint& row = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[i]];
            const btScalar left = SeparateLevelRow(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                                   m_tmpSolverBodyPool[row.m_solverBodyIdB], row);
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
    if (!PassesAreLevel)
        return btSequentialImpulseConstraintSolver::solveSingleIteration(
            iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, settings, debugDrawer);
    btScalar residual = 0;
    if (iteration >= settings.m_numIterations)
        return residual;
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        const btSolverConstraint& row = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[i]];
        const btScalar left = SolveLevelRow<false>(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                                   m_tmpSolverBodyPool[row.m_solverBodyIdB], row);
        residual = btMax(residual, left * left);
    }
    for (int i = 0; i < m_tmpSolverContactFrictionConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactFrictionConstraintPool[m_orderFrictionConstraintPool[i]];
        const btScalar pushed = m_tmpSolverContactConstraintPool[row.m_frictionIndex].m_appliedImpulse;
        if (pushed > 0) {
            row.m_lowerLimit = -(row.m_friction * pushed);
            row.m_upperLimit = row.m_friction * pushed;
            const btScalar left = SolveLevelRow<true>(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                                      m_tmpSolverBodyPool[row.m_solverBodyIdB], row);
            residual = btMax(residual, left * left);
        }
    }
    return residual;
}

ContactSolver::Rows ContactSolver::CurrentRows() const {
    return {m_resolveSingleConstraintRowGeneric, m_resolveSingleConstraintRowLowerLimit,
            m_resolveSplitPenetrationImpulse};
}

void ContactSolver::UseRows(const Rows& rows) {
    m_resolveSingleConstraintRowGeneric = rows.Bounded;
    m_resolveSingleConstraintRowLowerLimit = rows.LowerBounded;
    m_resolveSplitPenetrationImpulse = rows.Separating;
}

} // namespace skerrow
