/*
 * Builds the hidden camps of hunters and runs the hunt once a camp is revealed. SpawnBounty picks
 * a stage's table and the row for the player's level, and SpawnEntities fills the camp from that
 * row. The camp stays inactive until BountyManager activates it. Hunt then rouses the children,
 * waits until none is left and reports back through RemoveBounty, which clears the stage.
 */
#include "game/ai/bounty/BountyData.h"

#include "engine/assets/Catalogue.h"
#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/ai/groups/BrinkoUnitFacade.h"
#include "game/ai/groups/EnemyShipGroup.h"
#include "game/core/managers/GameManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"

namespace skerrow {
namespace {

Catalogue<BountyData> tables("Bounties/");

} // namespace

REFLECT(BountyCamp, Component);

Routine BountyCamp::Hunt() {
    for (BrinkoAIEntity* hunter : Self().GetAllInChildren<BrinkoAIEntity>(Inactive::Include))
        hunter->GodMode = true;
    Self().Broadcast("Activate");
    co_await NextFrame();
    // Goes by the number of children, so a hunter moved to another parent counts as gone too. A
    // camp built without hunters passes here after the one frame and clears its stage.
    co_await Until([this] { return Self().ChildCount() == 0; });

    GameManager::BOUNTY_MANAGER->RemoveBounty();
    BrinkoAudioManager::BGMManager->UnPauseBGM();
    Destroy(Self());
}

REFLECT_RECORD(BountyInfo, FIELDS(Level, ToSpawn, Chance, ExtraToSpawn));

bool BountyInfo::PassedRandom() const {
    return Random.Value() <= Chance;
}

void BountyInfo::SpawnEntities(SceneObject& camp) const {
    // A copy, because the row belongs to a loaded asset and the extra hunter is for this camp
    // only.
    std::vector<E_POOL_ENTITY> ids = ToSpawn;
    // The roll is made while the camp is being built, so who hunts is settled long before the camp
    // is revealed.
    if (PassedRandom() && ExtraToSpawn != E_POOL_ENTITY::NONE)
        ids.push_back(ExtraToSpawn);
    std::vector<Ref<BrinkoUnitFacade>> steered;
    for (const E_POOL_ENTITY id : ids) {
        BrinkoAIEntity* hunter = BrinkoEntitySpawner::SpawnEntity<BrinkoAIEntity>(id);
        if (!hunter)
            continue;
        if (BrinkoUnitFacade* facade = hunter->Self().Get<BrinkoUnitFacade>())
            steered.emplace_back(facade);
        hunter->Self().SetParent(&camp);
        hunter->Self().SetLocalPosition({});
        hunter->Self().SetLocalScale(Vec3(1));
        hunter->GodMode = true;
        hunter->ToggleShadows();
        hunter->Self().SetActive(true);
    }
    // Those that sail through their own steering hunt as one group, and rouse one another.
    if (!steered.empty())
        EnemyGroupingStrategy().Group(steered);
}

REFLECT(BountyData, Asset, FIELDS(BountyStage, Info));

const std::vector<Ref<BountyData>>& BountyData::AllBounties() {
    return tables.All();
}

BountyCamp& BountyData::SpawnBounty(E_WANTED_STAGE stage) {
    SceneObject& camp = SceneObject::Create(fmt::format("{}_Bounty_Camp", stage));
    // Inactive before BountyCamp is added, so that OnEnable does not start the hunt yet.
    camp.SetActive(false);
    if (const BountyData* table = tables.Find([&](const BountyData& each) { return each.BountyStage == stage; })) {
        const int level = PlayerProfile::LoadedProfile->PlayerLevel;
        // The first row whose Level is not below the player's, which is why Info must rise. With
        // rows for 5 and 10, a player at level 7 gets the row for 10, and one at level 11 gets an
        // empty camp.
        if (const BountyInfo* row = FindIf(table->Info, [&](const BountyInfo& each) { return each.Level >= level; }))
            row->SpawnEntities(camp);
    }
    return camp.Add<BountyCamp>();
}

} // namespace skerrow
