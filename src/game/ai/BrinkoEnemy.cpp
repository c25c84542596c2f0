/*
 * Gives hostile units their entry into and exit from the fight, a death that is reported once, and
 * the choice of their targets. Aggro and UnAggro add the unit to the AI manager and remove it, and
 * the manager's search passes call GetTargets in between. The attack search fills the shared
 * BehaviorInfo first, and for healers the heal search then overrides part of it.
 */
#include "game/ai/BrinkoEnemy.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/ai/TargetSearch.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

namespace skerrow {

REFLECT(BrinkoEnemy, BrinkoAIEntity);

void BrinkoEnemy::OnFirstFrame() {
    BrinkoAIEntity::OnFirstFrame();
    GameManager::OnPauseToggled.Add(this, &BrinkoEnemy::OnPauseToggled);
}

void BrinkoEnemy::Aggro() {
    if (IsDead())
        return;
    // The base call comes first because RegisterAI sorts targets at once and passes over units
    // that are not aggroed.
    BrinkoAIEntity::Aggro();
    GameManager::AI_MANAGER->RegisterAI(this);
}

void BrinkoEnemy::UnAggro() {
    BrinkoAIEntity::UnAggro();
    GameManager::AI_MANAGER->UnregisterAI(this);
    Self().Broadcast("OnUnaggroed");
}

void BrinkoEnemy::Kill() {
    // Listeners see the unit before it is marked dead, so one of them may well kill it again.
    if (IsDead() || std::exchange(DeathReported, true))
        return;
    GameManager::OnEnemyKilled.Raise(*this, GiveRewardsOnDeath());
    BrinkoAIEntity::Kill();
    // The type's name decides, in any case, so a new type with "tower" in its name also leaves its
    // building behind.
    if (ToLowerContains(EnumName(EntityType), "tower"))
        LeaveRuin();
}

void BrinkoEnemy::LeaveRuin() {
    // The building moves up to the unit's own parent, so it no longer depends on the unit's object
    // staying in the scene.
    if (ClipPlayer* building = GetAnimationComponent())
        building->Self().SetParent(Self().Parent());
}

std::string BrinkoEnemy::ToString() const {
    return fmt::format("{}_{}", EntitySize, EntityType);
}

void BrinkoEnemy::GetTargets(const UnitList& units) {
    FindAttackTargets(units);
    if (TargetQueryType == E_TARGET_QUERY_TYPE::HEAL)
        FindHealTargets(units);
}

void BrinkoEnemy::FindAttackTargets(const UnitList& units) {
    UnitBehaviorInfo& info = *BehaviorInfo;
    if (info.OverrideMove || !TargetSearch::CanSearch(*this))
        return;
    IDamageable* player = GameManager::GetPlayer();
    const int side = Layer();
    // The unit is alone in the fight. A hostile one hunts the player, while one on the friendly
    // side follows the player with nothing to attack.
    if (units.size() == 1) {
        info.TargetFollow = player;
        info.TargetAttack = side == LAYER_FRIENDLY ? nullptr : player;
        info.TargetHeal = nullptr;
        return;
    }

    const Vec3 from = GetDamageTargetPosition();
    // Targets at or beyond the horizon are not taken, and if none is nearer the earlier ones stay.
    float nearest = TargetSearch::Horizon;
    const auto takeIfNearer = [&](IDamageable* target, Vec3 position) {
        // The strict comparison keeps the first of two equally near targets. The player is offered
        // last, and so loses a tie: a unit at 20 stays the target when the player is at 20 too.
        if (const float distance = DistanceTo(from, position); distance < nearest) {
            nearest = distance;
            info.TargetFollow = info.TargetAttack = target;
        }
    };
    // The seeker is on its own side, so never among them.
    TargetSearch::ForEachOpponent(units, side,
                                  [&](IBrinkoAI* unit) { takeIfNearer(unit, unit->GetTransform().Position()); });
    if (side != LAYER_FRIENDLY)
        takeIfNearer(player, player->GetDamageTargetPosition());
}

void BrinkoEnemy::FindHealTargets(const UnitList& units) {
    if (!TargetSearch::CanSearch(*this))
        return;
    UnitBehaviorInfo& info = *BehaviorInfo;
    if (Layer() == LAYER_FRIENDLY) {
        info.TargetFollow = info.TargetHeal = GameManager::GetPlayer();
        return;
    }
    if (units.size() == 1)
        info.TargetFollow = info.TargetAttack = GameManager::GetPlayer();
    // An empty result clears the old heal target, while the unit goes on following what the attack
    // search chose.
    info.TargetHeal = TargetSearch::MostDamagedAlly(*this, units, EntityRace);
    if (info.TargetHeal)
        info.TargetFollow = info.TargetHeal;
}

} // namespace skerrow
