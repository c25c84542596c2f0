/*
 * Runs units on the player's side: they join and leave the fight through the AI manager, follow
 * the player, aim at enemies, and may live for a limited time. GetTargets runs the attack search
 * first, and the follow or heal search then overrides what it wrote into BehaviorInfo. Healers
 * also react to the player's hits directly, between two searches.
 */
#include "game/ai/BrinkoFriend.h"

#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/ai/TargetSearch.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/ship/Ship.h"

namespace skerrow {

REFLECT(BrinkoFriend, BrinkoAIEntity,
        FIELDS(ID, NumLives, ShouldSaveInProfile, ProgressBarTransform, FollowTarget, Level, Description, ShipCost,
               CurveConfig));

void BrinkoFriend::OnCreate() {
    BrinkoAIEntity::OnCreate();
    // The player's ship is looked up when the warm-up ends, not on creation, and the hit listener
    // is added only if there is one.
    GameManager::OnWarmupEnd.Add(this, [this] {
        if (Ship* player = GameManager::GetPlayer())
            player->OnHit().Add(this, &BrinkoFriend::OnPlayerHit);
    });
}

void BrinkoFriend::Aggro() {
    if (IsDead())
        return;
    BrinkoAIEntity::Aggro();
    GameManager::AI_MANAGER->RegisterAI(this);
}

void BrinkoFriend::UnAggro() {
    BrinkoAIEntity::UnAggro();
    GameManager::AI_MANAGER->UnregisterAI(this);
}

void BrinkoFriend::Kill() {
    if (IsDead())
        return;
    BrinkoAIEntity::Kill();
    InGameHUD::UnregisterProgressBar(LifetimeBarAnchor().InstanceId());
    // The report goes out after the base class has handled the death, so listeners meet a unit
    // that has already been killed.
    if (ShouldSaveInProfile)
        GameManager::OnFriendKilled.Raise(*this);
}

void BrinkoFriend::SetLifetime(float lifetime) {
    InGameHUD::RegisterProgressBar(LifetimeBarAnchor(), lifetime, E_POOL_UI::PROGRESS_BAR);
    const auto expire = [this] {
        // The unit may have died or been switched off before its time ran out, and must not be
        // killed then.
        if (Health() > 0 && Self().IsActiveInScene())
            Kill();
    };
    InvokePauseable(this, expire, lifetime);
}

// SetLifetime registers the bar under this object and Kill removes it by the same object's id, so
// ProgressBarTransform must not change in between.
SceneObject& BrinkoFriend::LifetimeBarAnchor() const {
    return ProgressBarTransform ? *ProgressBarTransform : Self();
}

std::string BrinkoFriend::GetWeaponName() const {
    return AttackBehaviors.empty() || !AttackBehaviors.front() ? "NONE" : AttackBehaviors.front()->Weapon();
}

std::string BrinkoFriend::GetWeaponDescription() const {
    if (AttackBehaviors.empty() || !AttackBehaviors.front())
        return "NONE";
    // The description shows the middle of the range in whole numbers: 10 to 15 gives 25 / 2, which
    // is 12.
    const IntRange damage = AttackBehaviors.front()->DamageRange();
    return fmt::format("{} does {} damage", GetWeaponName(), (damage.RangeStart + damage.RangeEnd) / 2);
}

void BrinkoFriend::GetTargets(const UnitList& units) {
    FindAttackTargets(units);
    if (TargetQueryType == E_TARGET_QUERY_TYPE::FOLLOW_TARGET)
        FindFollowTarget();
    else if (TargetQueryType == E_TARGET_QUERY_TYPE::HEAL)
        FindHealTargets(units);
}

Ref<IBrinkoAI> BrinkoFriend::FindAttackTargets(const UnitList& units) {
    if (Health() <= 0 || !IsAggro() || !GameManager::GetPlayer())
        return nullptr;
    // The player is followed and healed by default; the later searches replace this where they
    // find something better.
    BehaviorInfo->TargetFollow = BehaviorInfo->TargetHeal = GameManager::GetPlayer();
    if (units.size() == 1) {
        BehaviorInfo->TargetAttack = nullptr;
        return nullptr;
    }

    IBrinkoAI* nearest = nullptr;
    float nearestDistance = TargetSearch::Horizon;
    for (IBrinkoAI* unit : units) {
        if (!TargetSearch::IsCandidate(unit, *this) || unit->Layer() == Layer())
            continue;
        if (const float distance = DistanceTo(Self(), unit->GetDamageTargetPosition()); distance < nearestDistance) {
            nearest = unit;
            nearestDistance = distance;
        }
    }
    // With no enemy inside the horizon the earlier attack target stays, and the empty return value
    // tells the caller that this search found none.
    if (nearest)
        BehaviorInfo->TargetAttack = nearest;
    return nearest;
}

void BrinkoFriend::DefendPlayerWithin(float maxDistance, const UnitList& units) {
    IBrinkoAI* enemy = FindAttackTargets(units);
    // The enemy nearest to this unit is the one tested, but its distance is taken from the player.
    // With a limit of 20, an enemy 20 away from the player is followed, and one at 21 is only
    // aimed at.
    if (enemy && DistanceTo(enemy->GetTransform(), GameManager::GetPlayer()->Self()) <= maxDistance)
        BehaviorInfo->TargetFollow = enemy;
}

void BrinkoFriend::FindFollowTarget() {
    // An empty FollowTarget clears both targets; the attack target from the search before is left
    // alone.
    if (Health() > 0 && IsAggro())
        BehaviorInfo->TargetFollow = BehaviorInfo->TargetHeal = FollowTarget;
}

void BrinkoFriend::FindHealTargets(const UnitList& units) {
    if (!TargetSearch::CanSearch(*this))
        return;
    Ship& player = *GameManager::GetPlayer();
    // A damaged player comes before any ally, and a healer alone in the fight stays with the
    // player even at full health.
    if (player.GetHealthDelta() < 1 || units.size() == 1)
        return TendTo(player);
    BehaviorInfo->TargetHeal = TargetSearch::MostDamagedAlly(*this, units);
    // When no ally needs healing, the unit keeps following the player as set by the attack search.
    if (BehaviorInfo->TargetHeal)
        BehaviorInfo->TargetFollow = BehaviorInfo->TargetHeal;
}

void BrinkoFriend::OnPlayerHit() {
    Ship* player = GameManager::GetPlayer();
    // A reading of exactly 1 passes here, though not in FindHealTargets, so a hit calls the healer
    // back even if the player still reads as whole.
    if (TargetQueryType == E_TARGET_QUERY_TYPE::HEAL && player && player->GetHealthDelta() <= 1)
        TendTo(*player);
}

void BrinkoFriend::TendTo(Ship& player) {
    BehaviorInfo->TargetFollow = BehaviorInfo->TargetHeal = &player;
    BehaviorInfo->TargetAttack = nullptr;
}

} // namespace skerrow
