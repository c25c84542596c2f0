#include "engine/base/Text.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/debug/DebugButtons.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/items/ShipItem.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/missions/StoryMissionGiver.h"
#include "game/world/pickups/CollectableItem_Chest.h"
#include "game/world/volumes/IslandTrigger.h"
#include "game/world/volumes/ShopAccessVolume.h"
#include "tests/game/world/WorldTest.h"

namespace skerrow {
namespace {

/// The real sea, built, with the commands of one front end.
class CheatsAtSea : public WorldTest {
protected:
    CheatsAtSea() { Build(); }

    void Run(std::string_view caption) {
        const BrinkoCheats::Command* command = Commands.Find(caption);
        ASSERT_NE(command, nullptr) << caption;
        command->Invoke();
        RunFrames(2);
    }

    static ShipItem& AddItem(std::string_view yaml) {
        ShipItem& item = BuildAsset<ShipItem>(yaml);
        const_cast<std::vector<Ref<ShipItem>>&>(ShipItem::AllItems()).push_back(&item);
        return item;
    }

    static float FromShip(Vec3 place) { return DistanceTo(Player().Self(), place); }

    BrinkoCheats::CommandSet Commands;
};

TEST_F(CheatsAtSea, MovesLandOnTheWaterBesideTheirPlaceAndStopTheShip) {
    Player().RigidbodyComponent()->Velocity = Vec3(0, 0, 2);
    Commands.Find("Teleport To Human")->Invoke();
    EXPECT_EQ(Player().RigidbodyComponent()->Velocity, Vec3(0));
    RunFrames(2);
    const Ref<IslandTrigger> start = World().GetStartIslandTrigger(E_WORLD_LOCALE::HUMAN);
    ASSERT_TRUE(start);
    EXPECT_LT(FromShip(start->Self().Position()), 25);

    const std::pair<std::string_view, E_ISLAND_MODIFIER> bosses[] = {
        {"Teleport To Broadside", E_ISLAND_MODIFIER::BOSS_BROADSIDE},
        {"Teleport To Bullet", E_ISLAND_MODIFIER::BOSS_BULLET},
        {"Teleport To Crab", E_ISLAND_MODIFIER::BOSS_CRAB},
        {"Teleport To Mortar", E_ISLAND_MODIFIER::BOSS_MORTAR},
        {"Teleport To Snake", E_ISLAND_MODIFIER::BOSS_SNAKE},
        {"Teleport To Dragon", E_ISLAND_MODIFIER::BOSS_DRAGON_FLYING},
        {"Teleport To Serpent", E_ISLAND_MODIFIER::BOSS_DRAGON_WATER}};
    for (const auto& [caption, modifier] : bosses) {
        SCOPED_TRACE(caption);
        const ChunkManager::SlotList slots = World().GetIslandTriggers(modifier);
        ASSERT_FALSE(slots.empty());
        Run(caption);
        EXPECT_LT(FromShip(slots.front()->Self().Position() + Vec3(0, 0, -15)), 20);
    }

    const std::pair<std::string_view, E_WORLD_LOCALE> homes[] = {{"Teleport To Dwarves", E_WORLD_LOCALE::DWARF},
                                                                 {"Teleport To Orcs", E_WORLD_LOCALE::ORC},
                                                                 {"Teleport To Vikings", E_WORLD_LOCALE::VIKING},
                                                                 {"Teleport To Elves", E_WORLD_LOCALE::ELF}};
    for (const auto& [caption, locale] : homes) {
        SCOPED_TRACE(caption);
        const Ref<IslandTrigger> home = World().GetStartIslandTrigger(locale);
        ASSERT_TRUE(home);
        Run(caption);
        EXPECT_LT(FromShip(home->Self().Position()), 25);
    }

    Run("Teleport To Nearest Shop");
    float nearest = 1e9f;
    for (const Ref<ShopAccessVolume>& shop : Scene::FindAll<ShopAccessVolume>())
        nearest = std::min(nearest, FromShip(shop->Self().Position()));
    EXPECT_LT(nearest, 20);

    Player().TeleportTo(Vec3(0, 0, -148));
    RunFrames(2);
    Messages.clear();
    Run("Get Island Enemies Left");
    EXPECT_EQ(Messages.size(), 1u);
}

TEST_F(CheatsAtSea, EachHutInTurnAndThenTheFirstAgain) {
    const std::vector<Ref<StoryMissionGiver>> huts = Scene::FindAll<StoryMissionGiver>();
    ASSERT_FALSE(huts.empty());
    std::vector<size_t> visited;
    for (int visit = 0; visit < 4; ++visit) {
        Run("Spawn At Next Story Mission Hut");
        size_t nearest = 0;
        for (size_t hut = 0; hut < huts.size(); ++hut)
            if (FromShip(huts[hut]->Self().Position()) < FromShip(huts[nearest]->Self().Position()))
                nearest = hut;
        visited.push_back(nearest);
    }
    std::vector<size_t> expected;
    for (size_t visit = 0; visit < 4; ++visit)
        expected.push_back(visit % huts.size());
    EXPECT_EQ(visited, expected);
    // The panel's list counts apart from this one.
    EXPECT_EQ(BrinkoCheats::CommandSet().Instance<MissionCheats>().hutIndex, 0);
}

TEST_F(CheatsAtSea, AChestComesToThePlayerWithItsCards) {
    Run("Spawn Un Common Chest");
    const CollectableItem_Chest* chest = Scene::Find<CollectableItem_Chest>();
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->RewardsToGive.size(), 3u);
    EXPECT_EQ(chest->SpawnType, E_COLLECTABLE_SPAWN_TYPE::ARC_TOWARDS_PLAYER);
}

TEST_F(CheatsAtSea, TheNextStoryMissionPaysItsChapterAndGivesTheNext) {
    const Ref<StoryMission> chapter = MissionManager::Instance->GetLoadedStoryMission();
    ASSERT_TRUE(chapter);
    const std::string first = chapter->ID;
    Run("Next Story Mission");
    EXPECT_TRUE(RunUntil([&] {
        const Ref<StoryMission> now = MissionManager::Instance->GetLoadedStoryMission();
        return now && now->ID != first;
    }));
}

TEST_F(CheatsAtSea, TheLastFightRefusesTheItemsItCannotUse) {
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        item->ItemRarity = E_ITEM_RARITY::COMMON;
    AddItem("{type: ShipItem, ID: Wrecking_Ball_Iron, ItemType: PASSIVE_WEAPON, ItemRarity: LEGENDARY}");
    const Ref<StoryMission> chapter =
        MissionManager::Instance ? MissionManager::Instance->GetLoadedStoryMission() : nullptr;
    ASSERT_TRUE(chapter);
    const std::string ownId = chapter->ID;
    const auto passiveItems = [] {
        std::vector<std::string> ids;
        for (const Ref<UIBrinkoDragDropItem>& slot : InGameHUD::Instance->ItemSlots())
            if (slot->Slot.Type == E_SLOT_TYPE::PASSIVE)
                ids.push_back(slot->Item ? slot->Item->ID : "");
        return ids;
    };
    const std::vector<std::string> before = passiveItems();
    chapter->ID = StoryMission::FinalMissionId;
    Run("Give Legendary Weapons");
    EXPECT_EQ(passiveItems(), before);
    chapter->ID = ownId;
    Run("Give Legendary Weapons");
    EXPECT_THAT(passiveItems(), testing::Each("Wrecking_Ball_Iron"));
}

TEST_F(CheatsAtSea, GiveBountyEndsOnceHuntedOrWhenARaiseChangesNothing) {
    BountyManager& bounty = *GameManager::BOUNTY_MANAGER;
    bounty.EnableBounty = false;
    Run("Give Bounty");
    RunFrames(5);
    EXPECT_FALSE(bounty.HasBounty);
    // The loop has given up: switching the bounty on later raises nothing by itself.
    bounty.EnableBounty = true;
    const float rating = bounty.WantedRating;
    RunFrames(5);
    EXPECT_EQ(bounty.WantedRating, rating);

    Run("Give Bounty");
    EXPECT_TRUE(RunUntil([&] { return bounty.HasBounty; }, 30));
}

TEST_F(CheatsAtSea, ThePanelsBountyButtonAlsoGivesUpWhenTheBountyIsOff) {
    DebugButtons& panel = SpawnWith<DebugButtons>();
    BountyManager& bounty = *GameManager::BOUNTY_MANAGER;
    bounty.EnableBounty = false;
    panel.IncreaseBounty();
    RunFrames(3);
    bounty.EnableBounty = true;
    const float rating = bounty.WantedRating;
    RunFrames(3);
    EXPECT_EQ(bounty.WantedRating, rating);
    panel.IncreaseBounty();
    EXPECT_TRUE(RunUntil([&] { return bounty.HasBounty; }, 30));
}

} // namespace
} // namespace skerrow
