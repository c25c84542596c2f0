/*
 * Runs one island slot: it finds the island under it, shows and hides it, turns placeholders into
 * real entities and counts enemies for the reward. Activate and Deactivate look the island up
 * through FindIsland, which runs Setup when none is known yet. IsInitialized keeps spawning to one
 * pass until ResetTrigger clears it. The thinning methods work on placeholders, so after
 * SpawnDummies they find little or nothing to remove.
 */
#include "game/world/volumes/IslandTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/kinds/BrinkoLootEntity.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/hud/InGameHUD.h"
#include "game/profile/PlayerProfile.h"
#include "game/world/chunks/Island.h"
#include "game/world/chunks/Placeholders.h"

namespace skerrow {
namespace {

/// Below this level even a thinned island keeps its gold ship.
constexpr int FirstLevelWithFewGoldShips = 2;

template <class Placeholder>
void SpawnEvery(IslandTrigger& slot) {
    for (const Ref<Placeholder>& placeholder : TryGetComponentsInChildren<Placeholder>(slot.Self())) {
        // The slot is handed over before Spawn, so it is already there for Spawn to use. The
        // placeholder goes last, once it has done its work.
        placeholder->MyIslandTrigger = slot;
        placeholder->Spawn();
        Destroy(placeholder->Self());
    }
}

// With a distance of 8, a placeholder at 7.9 stays and one at exactly 8 goes; with 0 they all go,
// as no distance is negative. A single inside a camp is left to the camp's own distance, and
// singles that do not stand for an AI entity are kept.
void DestroyEnemyPlaceholders(IslandTrigger& slot, float fromDistance) {
    const auto destroyIfFar = [&](SceneObject& placeholder) {
        if (DistanceTo(slot.Self(), placeholder) >= fromDistance)
            Destroy(placeholder);
    };
    for (Dummy_Camp* camp : TryGetComponentsInChildren<Dummy_Camp>(slot.Self()))
        destroyIfFar(camp->Self());
    for (Dummy_Single* single : TryGetComponentsInChildren<Dummy_Single>(slot.Self()))
        if (single->StandsFor<BrinkoAIEntity>() && !TryGetComponentInParent<Dummy_Camp>(single->Self()))
            destroyIfFar(single->Self());
    slot.SetEnemyTotals();
}

} // namespace

REFLECT(IslandTrigger, Component,
        FIELDS(IslandLocale, IslandModifier, MapNameIndex, IslandRarity, CanGiveDabloonReward));

void IslandTrigger::Initialize() {
    Setup();
    // Comes before the spawning below, so the island is already hidden when a modified one fills
    // up.
    Deactivate();
    if (IslandModifier != E_ISLAND_MODIFIER::NONE)
        SpawnDummies();
}

void IslandTrigger::Setup() {
    Self().Require<Collider>().SetEnabled(true);
    IslandGO = Self().ChildCount() > 0 ? &Self().Child(0) : nullptr;
    if (Island* island = IslandGO ? IslandGO->Get<Island>() : nullptr)
        island->InitMapSetup();
}

Ref<SceneObject> IslandTrigger::FindIsland() {
    if (!IslandGO)
        Setup();
    return IslandGO;
}

// Before Setup has run, this asks the first child directly, because a const query cannot store the
// island. A slot without children is inactive.
bool IslandTrigger::IsActive() const {
    return IslandGO ? IslandGO->IsActiveInScene() : Self().ChildCount() > 0 && Self().Child(0).IsActiveInScene();
}

void IslandTrigger::Activate() {
    if (const Ref<SceneObject> island = FindIsland()) {
        // Spawning comes before showing, so the island appears with its inhabitants. On later
        // visits the call returns at once and the island is just shown again.
        SpawnDummies();
        island->SetActive(true);
    }
}

void IslandTrigger::Deactivate() {
    const Ref<SceneObject> island = FindIsland();
    if (!island)
        return;
    // When the ship leaves in one jump, a tower may be hidden before it hears that the ship has gone.
    for (BrinkoAIEntity* unit : island->GetAllInChildren<BrinkoAIEntity>())
        if (unit->IsAggro() && unit->GetTargetType() == E_TARGETABLE_TYPE::TOWER)
            unit->Deactivate();
    island->SetActive(false);
}

void IslandTrigger::SpawnDummies() {
    if (std::exchange(IsInitialized, true))
        return;
    for (Dummy_Group* group : TryGetComponentsInChildren<Dummy_Group>(Self()))
        group->UnparentAllChildren();
    SpawnEvery<Dummy_Camp>(*this);
    SpawnEvery<Dummy_Single>(*this);
    SetEnemyTotals();
}

// Towers count in both totals: two ships and one tower give TotalEnemies 3 and TotalTowers 1.
void IslandTrigger::SetEnemyTotals() {
    const std::vector<Ref<BrinkoEnemy>> enemies = TryGetComponentsInChildren<BrinkoEnemy>(Self());
    TotalEnemies = CountOf(enemies);
    TotalTowers = static_cast<int>(std::ranges::count_if(
        enemies, [](const BrinkoEnemy* enemy) { return enemy->GetTargetType() == E_TARGETABLE_TYPE::TOWER; }));
}

// TotalTowers is not lowered here, so it keeps marking the island as one with towers. With 3
// enemies, 1 of them a tower, the defeats leave 2, 1 and 0, and the third pays. A further call
// stops at the guard, so the reward is not paid twice.
void IslandTrigger::OnEnemyDefeated() {
    if (TotalTowers < 1 || TotalEnemies < 1)
        return;
    if (--TotalEnemies == 0 && CanGiveDabloonReward)
        GiveDabloonsReward();
}

void IslandTrigger::GiveDabloonsReward() {
    // A profile must be loaded by now; the HUD and the Island component may be absent.
    PlayerProfile::LoadedProfile->GiveDabloons(1);
    if (InGameHUD::Instance)
        InGameHUD::Instance->OpenDabloonRewardMenu();
    if (const Ref<Island> island = TryGetComponentInChildren<Island>(Self()))
        island->ChangeMapColorToDefeatedColor();
}

void IslandTrigger::DestroyAllEnemiesInRange() {
    DestroyEnemyPlaceholders(*this, CloseGuardDistance);
    DestroyGoldBoat();
}

void IslandTrigger::DeleteAllButOneCampEnemies() {
    for (Dummy_Camp* camp : TryGetComponentsInChildren<Dummy_Camp>(Self()))
        if (!camp->CampEnemies.empty())
            camp->CampEnemies = {GetRandom(camp->CampEnemies)};
    SetEnemyTotals();
    DestroyGoldBoat();
}

void IslandTrigger::DestroyGoldBoat() {
    if (PlayerProfile::LoadedProfile->PlayerLevel < FirstLevelWithFewGoldShips)
        return;
    const auto singles = TryGetComponentsInChildren<Dummy_Single>(Self());
    // Takes away the first match alone; further gold ship placeholders would stay.
    if (const auto* boat = FindIf(singles, [](const Dummy_Single* one) { return one->StandsFor<BrinkoLootEntity>(); }))
        Destroy((*boat)->Self());
}

void IslandTrigger::DestroyAllEnemies() {
    DestroyEnemyPlaceholders(*this, 0);
}

void IslandTrigger::DestroyDummies() {
    for (Dummy_Group* group : TryGetComponentsInChildren<Dummy_Group>(Self()))
        Destroy(group);
    DestroyAllEnemies();
}

} // namespace skerrow
