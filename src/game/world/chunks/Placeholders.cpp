/*
 * Turns the placeholders of an island into real objects. The single kinds pass through SpawnFrom
 * and the camps through SpawnCamp; both copy templates with SpawnAt, may wound the enemies and
 * report their kills to MyIslandTrigger. That reference must be set before Spawn, or the kills go
 * unreported. Spawning leaves the placeholder itself in place, and Dummy_Group only hands its
 * children on.
 */
#include "game/world/chunks/Placeholders.h"

#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/camps/CampZones.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/ship/DamageCondition.h"
#include "game/world/volumes/IslandTrigger.h"

namespace skerrow {
namespace {

/// The copy starts at the top of the scene, so that its create hooks run even when its island is hidden.
SceneObject& SpawnAt(const SceneObject& kind, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject& made = SpawnCopy(kind, position, rotation);
    made.SetParent(parent);
    // Switched on explicitly, so a copy of an inactive template is active too.
    made.SetActive(true);
    return made;
}

void Wound(BrinkoAIEntity& enemy, int damage) {
    if (const Ref<DamageCondition> condition = TryGetComponentInChildren<DamageCondition>(enemy.Self()))
        condition->Initialize();
    // At least one point of the starting health is spared: with 10 health, a damage of 25 becomes
    // 9. With 1 health, or a damage of 0, nothing is left to deal and Hit isn't called.
    if (const int wound = std::min(damage, enemy.InitialHealth - 1); wound > 0)
        enemy.Hit(wound, false, false, false);
}

} // namespace

REFLECT_RECORD(CampEnemy, FIELDS(Enemy, InitialDamageToHealth));
REFLECT(DynamicDummy, Component);
REFLECT(Dummy_Single, DynamicDummy, FIELDS(DynamicTemplate, TransferComponents));
REFLECT(Dummy_Single_Adjusted, Dummy_Single, FIELDS(Enemy));
REFLECT(Dummy_Camp, DynamicDummy, FIELDS(CanReaggro, AggroDistance, CampEnemies));
REFLECT(DummyCamp_Adjusted, Dummy_Camp, FIELDS(CampEnemiesAsStructArray));
REFLECT(Dummy_Group, Component);

void DynamicDummy::ReportKillToIsland(BrinkoAIEntity& enemy) const {
    if (MyIslandTrigger)
        enemy.OnKill().Add(MyIslandTrigger.Get(), &IslandTrigger::OnEnemyDefeated);
}

Ref<SceneObject> Dummy_Single::Spawn() {
    return SpawnFrom(DynamicTemplate, std::nullopt);
}

// Without an enemy it passes null, for which SpawnFrom makes nothing and returns null.
Ref<SceneObject> Dummy_Single_Adjusted::Spawn() {
    return SpawnFrom(Enemy.Enemy ? &Enemy.Enemy->Self() : nullptr, Enemy.InitialDamageToHealth);
}

Ref<SceneObject> Dummy_Single::SpawnFrom(const SceneObject* kind, std::optional<int> initialDamage) {
    if (!kind)
        return nullptr;
    SceneObject& made = SpawnAt(*kind, Self().Position(), Self().Rotation(), Self().Parent());
    if (TransferComponents)
        for (const Component* component : Self().Components())
            if (component != this)
                CopyComponent(*component, made);

    // Props and ships outside the enemy layers, or without a BrinkoEnemy on the root, are returned
    // as they are, with no wound and no kill report.
    if (BrinkoEnemy* enemy = IsInEnemyLayerMask(made) ? made.Get<BrinkoEnemy>() : nullptr) {
        ReportKillToIsland(*enemy);
        if (initialDamage)
            Wound(*enemy, *initialDamage);
    }
    return made;
}

Ref<SceneObject> Dummy_Camp::Spawn() {
    std::vector<CampEnemy> members;
    for (const Ref<BrinkoEnemy>& kind : CampEnemies)
        members.push_back({.Enemy = kind});
    return SpawnCamp(members, false);
}

Ref<SceneObject> Dummy_Camp::SpawnCamp(const std::vector<CampEnemy>& members, bool damaged) {
    // One missing enemy cancels the whole camp, not just that member. An empty list ends here too,
    // which front() below relies on.
    if (members.empty() || std::ranges::any_of(members, [](const CampEnemy& member) { return !member.Enemy; }))
        return nullptr;

    SceneObject& camp = SceneObject::Create(members.front().Enemy->Self().Name, Self().Parent());
    camp.SetPose(Flat(Self().Position()), Self().Rotation());
    SphereCollider& trigger = camp.Add<SphereCollider>();
    trigger.IsTrigger = true;
    trigger.Radius = AggroDistance;
    AIEntityCampZone& zone = camp.Add<AIEntityCampZone>();
    zone.CanReaggro = CanReaggro;
    // Each member lies at a child of the placeholder; one without a place is left out rather than guessed at.
    const int placed = std::min(CountOf(members), Self().ChildCount());
    if (placed < CountOf(members))
        Log::Error("{}: a camp of {} enemies has places for {}", Self().Path(), CountOf(members), placed);
    // Sized before the loop so that entry i belongs to member i and marker i. With five members
    // and three children, three are placed and the last two are dropped after the error.
    zone.Entities.resize(placed);

    for (int i = 0; i < placed; ++i) {
        const SceneObject& marker = Self().Child(i);
        BrinkoEnemy& enemy =
            SpawnAt(members[i].Enemy->Self(), Flat(marker.Position()), marker.Rotation(), &camp).Require<BrinkoEnemy>();
        // Such an object still stands in the camp, but its entry in Entities stays unset, and it
        // is neither wounded nor reported.
        if (!IsInEnemyLayerMask(enemy.Self()))
            continue;
        zone.Entities[i] = enemy;
        if (damaged)
            Wound(enemy, members[i].InitialDamageToHealth);
        ReportKillToIsland(enemy);
    }
    return camp;
}

// A plain Dummy_Single without a template stands for nothing, so it is destroyed instead of being
// handed on. In the end only the group component is destroyed, not the object it sits on.
void Dummy_Group::UnparentAllChildren() {
    for (SceneObject* child : Self().ChildList()) {
        child->SetParent(Self().Parent());
        child->SetPosition(Flat(child->Position()));
        if (const Dummy_Single* single = child->Get<Dummy_Single>(); single && !single->DynamicTemplate)
            Destroy(child);
    }
    Destroy(this);
}

} // namespace skerrow
