/*
 * Plays the later story chapters in a built sea and checks that they can be finished, pay out once
 * and survive a restart. The LaterChapters helpers make up the usual path: Give swaps the running
 * story chapter for a named one, Arrive moors the ship at its island, SinkAll destroys the listed
 * enemies, and Restart saves, builds the sea again and returns the restored chapter. A restart
 * carries state over through the saved missions and the profile, so objects of the old sea have to
 * be looked up again after it. Chapters can vanish as they end, so tests take a Ref beforehand and
 * pass it to Ended.
 */
#include "engine/animation/SplineMover.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/scene/Scene.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/camera/InGameCamera.h"
#include "game/hud/InGameHUD.h"
#include "game/items/ShipItem.h"
#include "game/items/kinds/StatItems.h"
#include "game/menus/modals/UIDabloonReward.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/missions/MissionManager.h"
#include "game/missions/story/BatSpawner.h"
#include "game/missions/story/FishMonsterChapters.h"
#include "game/missions/story/ItemRewardChapters.h"
#include "game/missions/story/NecromancerChapters.h"
#include "game/missions/story/Story_KillEvilTower.h"
#include "game/missions/story/Story_VisitChapters.h"
#include "game/missions/zones/MissionKillZone.h"
#include "game/progression/barges/Barge.h"
#include "game/progression/quests/UIQuestRewards.h"
#include "game/progression/rewards/UIOpenChest_Game.h"
#include "game/screens/story/UIStoryTowerMenus.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/ShipLookupTable.h"
#include "game/weapons/animation/UndeadIslandAnimController.h"
#include "game/world/OpenWater.h"
#include "game/world/chunks/Island.h"
#include "game/world/map/UIMapManager.h"
#include "game/world/pickups/CollectableItem_Chest.h"
#include "game/world/triggers/ContactComponents.h"
#include "game/world/volumes/EntityActivationTrigger.h"
#include "tests/game/world/WorldTest.h"

namespace skerrow {
namespace {

/// The whole sea, with the story moved on to one of its later chapters. The captain is of a level that a chapter's
/// pay does not raise, so that no level-up screen pauses the game.
class LaterChapters : public WorldTest {
protected:
    static constexpr int CaptainLevel = 12;

    void SetUp() override {
        WorldTest::SetUp();
        Build(CaptainLevel);
        DropAnchor();
        Player().GodMode = true;
    }

    // Removes the running story chapter first, so that the named one takes its place. T may be a
    // base class: the item tests ask for Story_KillEnemyInChunk and so cover three chapters with
    // one body.
    template <class T>
    static T& Give(std::string_view id) {
        MissionManager& manager = *MissionManager::Instance;
        if (const Ref<StoryMission> running = manager.GetLoadedStoryMission())
            manager.RemoveMission(running.Get());
        manager.GiveStoryMission(id);
        T* chapter = manager.HasActiveMission<T>().Get();
        EXPECT_TRUE(chapter) << id;
        return *chapter;
    }

    /// Saves the run as it stands and starts the next from the save, as a restart does.
    template <class T>
    static T& Restart() {
        // The missions are saved before the profile, so that the profile written next carries
        // their latest state.
        MissionManager::SaveActiveMissions();
        PlayerProfile::SaveProfile();
        Build(CaptainLevel);
        DropAnchor();
        Player().GodMode = true;
        // Gives the restored chapter time to set itself up, which takes about a second. The escort
        // test depends on this length, since its vultures start moving as soon as they are placed.
        RunSeconds(1.2f);
        T* chapter = MissionManager::Instance->HasActiveMission<T>().Get();
        EXPECT_TRUE(chapter);
        return *chapter;
    }

    // Moors twelve units from the island's trigger unless told otherwise. Callers count on 1.1
    // seconds being enough for HasFoundTarget to be set and the enemies to be listed.
    static void Arrive(const Story_KillEnemyInChunk& chapter, Vec3 offset = {0, 0, -12}) {
        MoorAt(chapter.GetIslandTrigger()->Self().Position() + offset);
        RunSeconds(1.1f);
    }

    static void SinkAll(const Story_KillEnemyInChunk& chapter) {
        // Without this an empty list would pass as a cleared island.
        ASSERT_FALSE(chapter.Enemies.empty());
        // Walks a copy, as a kill may change the chapter's own list, and skips references whose
        // enemy is already gone.
        for (const Ref<BrinkoEnemy>& enemy : std::vector(chapter.Enemies))
            if (enemy)
                Sink(*enemy);
    }

    /// Also one that has not been seen yet, and so cannot be hurt.
    static void Sink(BrinkoAIEntity& unit) {
        unit.GodMode = false;
        unit.Hit(1000000, false, false, false);
    }

    /// Clearing a story island may turn up the islanders' dabloon and finish a daily quest, whose screens hold the
    /// game until they are closed.
    static void LetTheScreensPass() {
        // Each round runs a little longer than ButtonSeconds and then closes both kinds of screen.
        // One that was queued behind another gets its turn in the next round, and the loop stops
        // early once the queue is idle.
        for (int screen = 0; screen < 4; ++screen) {
            RunSeconds(UIQuestRewards::ButtonSeconds + 0.1f);
            for (const Ref<UIDabloonReward>& dabloon : Scene::FindAll<UIDabloonReward>())
                dabloon->CloseMenu();
            for (const Ref<UIQuestRewards>& quest : Scene::FindAll<UIQuestRewards>())
                quest->CloseMenu();
            RunFrames(2);
            if (!InGameHUD::Instance->IsQueueBusy())
                break;
        }
        // The chapter's own short wait, which the screens held.
        RunSeconds(0.3f);
    }

    /// Takes the chest and opens it on its screen, as the player does.
    static void Open(CollectableItem_Chest& chest) {
        // Collecting the chest only brings up its screen. The cards are dealt when they are turned
        // and collected there, and the gem chest test stops between these two steps.
        chest.OnCollected();
        RunFrames(3);
        auto* screen = Scene::Find<UIOpenChest_Game>();
        ASSERT_TRUE(screen);
        screen->OpenChest();
        TurnAndCollectCards(*screen);
    }

    static E_GAME_MUSIC Music() { return BrinkoAudioManager::BGMManager->CurrentSource.Music; }
    /// Chapters off the chain count as done only by their end.
    static bool Ended(const Ref<Mission>& chapter) { return !chapter || chapter->HasEnded(); }
};

TEST_F(LaterChapters, TheUndeadIsleKeepsOneBatAboutAndARestoredFindStartsInTheDarkAtOnce) {
    auto& chapter = Give<Story_KillUndeadEnemies>("kill_undead_enemies");
    ASSERT_TRUE(chapter.BatSpawnerGo);
    ASSERT_TRUE(chapter.SpawnedMissionZone);
    EXPECT_TRUE(chapter.SpawnedMissionZone->FinalTarget);
    BatSpawner& spawner = *chapter.BatSpawnerGo;
    // Shortens the countdown so that the bat comes within the next 0.2 seconds.
    spawner.Timer = 0.1f;
    RunSeconds(0.2f);
    ASSERT_TRUE(spawner.Enemy);
    const float distance = DistanceTo(spawner.Enemy->Self(), Player().Self());
    EXPECT_GE(distance, BatSpawner::NearRadius - 0.01f);
    EXPECT_LE(distance, BatSpawner::FarRadius + 0.01f);
    // On the circle from 144 degrees round to the x axis, counted from +x towards +z.
    const Vec3 offset = spawner.Enemy->Self().Position() - Player().Self().Position();
    // atan2 answers between -180 and 180, so clearly negative angles are moved up by a full turn:
    // -90 becomes 270 and passes, while 90 stays as it is and fails. Values just below zero are
    // rounding on the x axis and are left alone.
    float angle = Degrees(std::atan2(offset.z, offset.x));
    if (angle < -0.1f)
        angle += 360;
    EXPECT_TRUE(angle >= 143.9f || std::abs(angle) < 0.1f) << angle;
    const Ref<BrinkoEnemy> first = spawner.Enemy;
    GameManager::TogglePause(true);
    // With the bat gone a new one is due, so only the pause can be what holds the countdown.
    Sink(*first);
    const float timer = spawner.Timer;
    RunSeconds(1);
    EXPECT_EQ(spawner.Timer, timer) << "no countdown while paused";
    GameManager::TogglePause(false);
    spawner.Timer = 0.1f;
    RunSeconds(0.2f);
    ASSERT_TRUE(spawner.Enemy);
    EXPECT_GT(spawner.Enemy->Health(), 0) << "the next bat";

    Arrive(chapter);
    ASSERT_TRUE(chapter.HasFoundTarget);
    // The chapter is saved after its target was found, so the restored one must be active already,
    // with the isle's music playing.
    Story_KillUndeadEnemies& restored = Restart<Story_KillUndeadEnemies>();
    EXPECT_TRUE(restored.IsActive());
    EXPECT_EQ(Music(), E_GAME_MUSIC::UNDEAD);
    EXPECT_EQ(Scene::FindAll<BatSpawner>().size(), 1u) << "one spawner however often the chapter starts";

    // Taken while the chapter still runs. The plain reference must not be read once the chapter is
    // gone, whereas a Ref then turns false.
    const Ref<Mission> running = &restored;
    SinkAll(restored);
    RunSeconds(3.2f);
    EXPECT_TRUE(Ended(running));
    EXPECT_TRUE(Scene::FindAll<BatSpawner>().empty());
    // The combat camera outlasts the chapter: it is still in force just after the end and has been
    // let go once another 10.1 seconds have passed.
    EXPECT_EQ(InGameCamera::Instance()->HighestOffsetType(), E_CAMERA_OFFSET_TYPE::UNDEAD_COMBAT);
    RunSeconds(10.1f);
    EXPECT_NE(InGameCamera::Instance()->HighestOffsetType(), E_CAMERA_OFFSET_TYPE::UNDEAD_COMBAT);
}

// Counts each entry, so a chest that holds the same card three times gives 3. Empty entries are
// skipped.
int CardsOf(const CollectableItem_Chest& chest, std::string_view id) {
    return static_cast<int>(
        std::ranges::count_if(chest.RewardsToGive, [&](const Ref<ShipItem>& card) { return card && card->ID == id; }));
}

/// The undead isle's gem chests afloat: the black one holds the magic armour, the pink one the cooldown charm.
struct GemChests {
    Ref<CollectableItem_Chest> Pink;
    Ref<CollectableItem_Chest> Black;
    // Kept apart from the two references: a second chest of the same kind would only replace its
    // reference, but it would raise the count.
    int Count = 0;

    static GemChests Afloat() {
        GemChests found;
        for (const Ref<CollectableItem_Chest>& chest : Scene::FindAll<CollectableItem_Chest>()) {
            // A chest that exists but is not active in the scene is not afloat yet.
            if (!chest->Self().IsActiveInScene())
                continue;
            if (CardsOf(*chest, ShipItem::MAGIC_ARMOR_ID) > 0)
                found.Black = chest;
            else if (CardsOf(*chest, ShipItem::COOLDOWN_MODIFIER_ID) > 0)
                found.Pink = chest;
            else
                continue;
            ++found.Count;
        }
        return found;
    }
};

// Cleared, the isle goes down into its black hole and sets a gem chest on the sea at each of two moments. A chest
// counts as dealt only in the save that gives its cards: a game that stops before finds it afloat again by the sunk
// isle, and one that stops after never sees it again.
TEST_F(LaterChapters, TheClearedUndeadIsleSinksAndDealsEachOfItsGemChestsOnceAcrossRestarts) {
    auto& chapter = Give<Story_KillUndeadEnemies>("kill_undead_enemies");
    Arrive(chapter);
    const Ref<IslandTrigger> slot = chapter.GetIslandTrigger();
    const Ref<UndeadIslandAnimController> island =
        slot->Self().GetInChildren<UndeadIslandAnimController>(Inactive::Include);
    ASSERT_TRUE(island);
    const Ref<SceneObject> hole = island->BlackHoleParticleGo;
    const SceneObject& land = *island->Self().FindChild("Land");
    ASSERT_TRUE(hole);
    EXPECT_FALSE(hole->IsActiveInScene());
    // Counted before anything is dealt, so that the later checks measure what the chest added,
    // whatever the profile owned already.
    const int cooldownCharms = Profile().PlayerInventory.GetTotalItemCount(ShipItem::COOLDOWN_MODIFIER_ID);

    SinkAll(chapter);
    // She stands off while the isle goes down, so that no chest that comes out towards her falls into her hold.
    const Vec3 sea = slot->Self().Position() + Vec3(0, 0, -12);
    const auto standOff = [&] {
        // The activation trigger stays behind at the isle, so that the isle keeps running while
        // the ship lies forty units further off.
        GameManager::ACTIVATION_TRIGGER->ShouldFollow = false;
        MoorAt(sea + Vec3(0, 0, -40));
    };
    standOff();
    RunSeconds(3.2f);
    ASSERT_TRUE(island->HasSunk()) << "the chapter's clearing starts the sinking";
    EXPECT_TRUE(hole->IsActiveInScene());
    // The hole no longer hangs under the island, so it does not go down with the land.
    EXPECT_EQ(hole->Parent(), nullptr);
    EXPECT_EQ(GemChests::Afloat().Count, 0);
    // Counted from the last kill, there is no chest at 3.2 seconds, the pink one is out at 5.8 and
    // both are out at 7.8. At 10.3 the sinking is over and the count must still be two.
    RunSeconds(2.6f);
    EXPECT_TRUE(GemChests::Afloat().Pink);
    EXPECT_FALSE(GemChests::Afloat().Black);
    RunSeconds(2);
    EXPECT_EQ(GemChests::Afloat().Count, 2);
    RunSeconds(2.5f);
    EXPECT_LT(land.LocalPosition().y, -2.4f) << "the land lies under the sea";
    EXPECT_FALSE(hole) << "the black hole closes with the clip";
    EXPECT_EQ(GemChests::Afloat().Count, 2) << "each chest is placed once";
    EXPECT_FALSE(island->Self().FindChild("Wisp")->IsActiveInScene()) << "the lantern goes out with its isle";
    const auto shownCleared = [](const UndeadIslandAnimController& sunk) {
        ASSERT_TRUE(UIMapManager::Instance);
        EXPECT_EQ(sunk.Self().Require<Island>().SpriteColor, UIMapManager::Instance->ClearedIslandMapColor)
            << "the chart shows the sunk isle as a cleared one";
    };
    shownCleared(*island);

    // Taken, but the game stops before its screen deals the cards.
    GemChests::Afloat().Pink->OnCollected();
    RunFrames(3);
    // Restarts into the chapter that follows, moors at the isle so that it comes up and can be
    // checked, then stands off again before the chests are counted, so that none is picked up by
    // accident.
    const auto comeBack = [&] {
        Restart<Story_FindHumanSkullHut>();
        MoorAt(sea);
        RunSeconds(0.5f);
        const auto* sunk = Scene::Find<UndeadIslandAnimController>();
        ASSERT_TRUE(sunk);
        EXPECT_TRUE(sunk->HasSunk()) << "a new run finds the isle sunk";
        EXPECT_LT(sunk->Self().FindChild("Land")->LocalPosition().y, -2.4f);
        shownCleared(*sunk);
        EXPECT_TRUE(sunk->Self().Parent()->GetAllInChildren<BrinkoEnemy>(Inactive::Include).empty())
            << "its drowned crews do not stand again";
        standOff();
        RunSeconds(3);
    };
    comeBack();
    GemChests again = GemChests::Afloat();
    ASSERT_EQ(again.Count, 2) << "the chest whose cards were never dealt floats again";

    // Read before the chest is opened. After the second return the total must still be the old
    // count plus this one, which shows that the cards were saved and not dealt again.
    const int dealt = CardsOf(*again.Pink, ShipItem::COOLDOWN_MODIFIER_ID);
    Open(*again.Pink);
    EXPECT_EQ(Profile().PlayerInventory.GetTotalItemCount(ShipItem::COOLDOWN_MODIFIER_ID), cooldownCharms + dealt);
    comeBack();
    const GemChests last = GemChests::Afloat();
    EXPECT_EQ(last.Count, 1);
    EXPECT_TRUE(last.Black) << "only the chest not yet opened is owed";
    EXPECT_EQ(Profile().PlayerInventory.GetTotalItemCount(ShipItem::COOLDOWN_MODIFIER_ID), cooldownCharms + dealt);
}

TEST_F(LaterChapters, ABatDrawnWithinAnIslandComesOnOpenWaterInstead) {
    // The same draw twice: first to learn where the bat would come, then with an island laid over that place, where
    // its keel would hold it for good and keep the next bat away.
    auto& chapter = Give<Story_KillUndeadEnemies>("kill_undead_enemies");
    ASSERT_TRUE(chapter.BatSpawnerGo);
    BatSpawner& spawner = *chapter.BatSpawnerGo;
    constexpr uint64_t seed = 8842;
    // The same seed is set right before each of the two spawns. A draw made in between cannot
    // shift the second, so both start from the same place.
    Random = RandomStream(seed);
    spawner.SpawnBat();
    ASSERT_TRUE(spawner.Enemy);
    const Vec3 drawn = Flat(spawner.Enemy->Self().Position());
    // The first bat has to go, as the spawner keeps only one about.
    Sink(*spawner.Enemy);
    Spawn(fmt::format("{{layer: Terrain, position: [{}, 0, {}], components: {{MeshRenderer: {{Model: islands/round}}, "
                      "ShoreCollider: {{}}}}}}",
                      drawn.x, drawn.z));
    // Lets the new island take effect before it is asked for, so that the next check proves the
    // drawn place is now land.
    RunFrames();
    ASSERT_TRUE(IsInLand(drawn));
    Random = RandomStream(seed);
    spawner.SpawnBat();
    ASSERT_TRUE(spawner.Enemy);
    const Vec3 place = Flat(spawner.Enemy->Self().Position());
    EXPECT_TRUE(IsOpenWater(place, BatSpawner::Clearance)) << place.x << "," << place.z;
    // Avoiding the land must not carry the bat out of its ring: it still has to lie between
    // NearRadius and FarRadius of the ship.
    const float distance = DistanceTo(place, Flat(Player().Self().Position()));
    EXPECT_GE(distance, BatSpawner::NearRadius - 0.01f);
    EXPECT_LE(distance, BatSpawner::FarRadius + 0.01f);
}

TEST_F(LaterChapters, TheSavedShipIsTowedToAShopAndBecomesThePlayersAcrossARestart) {
    auto& chapter = Give<Story_KillFishMonsters>("kill_fish_monsters");
    ASSERT_TRUE(chapter.SpawnedShip);
    ASSERT_TRUE(chapter.SpawnedMissionZone);
    EXPECT_EQ(chapter.SpawnedMissionZone->FinalTarget, chapter.SpawnedShip);
    EXPECT_EQ(chapter.SpawnedMissionZone->SightingText, chapter.SightingText());
    EXPECT_EQ(chapter.GetDescription(), chapter.MissionComplete) << "before the island is reached";
    // Looked up now, because once the prize is owned the first unowned ship is a different one.
    const Ref<Ship> prize = ShipLookupTable::FindFirstUnownedShip();
    ASSERT_TRUE(prize);

    Arrive(chapter);
    SinkAll(chapter);
    RunSeconds(5.2f);
    // The kills alone do not end this chapter. Even after 5.2 seconds it waits for the story menu
    // to be closed, and that event ends it at once.
    const Ref<Mission> running = &chapter;
    EXPECT_FALSE(Ended(running)) << "the first mate tells of it first";
    MissionManager::Instance->OnStoryMenuClosed.Raise();
    EXPECT_TRUE(Ended(running));
    EXPECT_FALSE(chapter.SpawnedShip->IsActive());

    auto& delivery = *MissionManager::Instance->HasActiveMission<Story_FishMonsterShipDelivery>();
    EXPECT_EQ(delivery.GetDescription(),
              "You will get the " + prize->ShipName + " Ship!\nDeliver it to the nearest Shop.");
    ASSERT_EQ(Barge::Barges().size(), 1u);
    Story_FishMonsterShipDelivery& restored = Restart<Story_FishMonsterShipDelivery>();
    ASSERT_TRUE(restored.SpawnedBarge) << "the ship is in tow again";
    // A restored delivery brings its own barge, so a second one here would mean that the tow had
    // been set up twice.
    EXPECT_EQ(Barge::Barges().size(), 1u);
    const Barge& barge = *restored.SpawnedBarge;
    EXPECT_GT(Distance(barge.Self().Position(), barge.BargeJoint->Self().Position()), 1)
        << "the model's keel sizes the hull's collider and leaves the hull a ship's length astern of the rope's end";

    const Ref<Mission> towing = &restored;
    MissionManager::OnShopMenuOpened.Raise();
    EXPECT_TRUE(Ended(towing));
    EXPECT_TRUE(Profile().OwnsShip(prize->ID));
    // The ship is owned as soon as the shop opens, while the barge is given two frames to leave
    // the sea.
    RunFrames(2);
    EXPECT_TRUE(Barge::Barges().empty());
}

// Pairs a chapter's id with the id of the item that its last kill must put into the inventory.
struct ItemChapter {
    std::string_view Id;
    std::string_view ItemId;
};

class ItemRewards : public LaterChapters, public testing::WithParamInterface<ItemChapter> {};

TEST_P(ItemRewards, TheItemIsGivenAtTheLastKillAndItsPictureTenSecondsLaterPausesTheGame) {
    const ItemChapter param = GetParam();
    auto& chapter = Give<Story_KillEnemyInChunk>(param.Id);
    const Ref<Mission> running = &chapter;
    Arrive(chapter);
    SinkAll(chapter);
    LetTheScreensPass();
    EXPECT_TRUE(Ended(running));
    EXPECT_EQ(Profile().PlayerInventory.GetTotalItemCount(param.ItemId), 1) << "owned before the picture";

    GameManager::TogglePause(true);
    // Twelve paused seconds are more than the whole wait of ten, so a wait that also counted
    // paused time would have shown the picture by now.
    RunSeconds(12);
    EXPECT_FALSE(UIModalWindow_WithGraphic::CurrentWindow) << "the wait counts only unpaused play";
    GameManager::TogglePause(false);
    // The wait began when the chapter ended, so ten seconds of unpaused play are enough to finish
    // it.
    RunSeconds(10);
    ASSERT_TRUE(UIModalWindow_WithGraphic::CurrentWindow);
    EXPECT_TRUE(GameManager::GameIsPaused());
    UIModalWindow_WithGraphic::CurrentWindow->Confirm();
    RunFrames(2);
    EXPECT_FALSE(GameManager::GameIsPaused());
}

INSTANTIATE_TEST_SUITE_P(Chapters, ItemRewards,
                         testing::Values(ItemChapter{"kill_dwarf_mech", "steel_ball"},
                                         ItemChapter{"kill_crocodile", "croc_saw_tooth"},
                                         ItemChapter{"kill_volcano_monster", "fire_spout"}));

TEST_F(LaterChapters, TheEvilEyesServantsLeaveTheirCorruptionAndItsFallBringsTheTabletsAndItsScreen) {
    auto& chapter = Give<Story_KillEvilTower>("kill_evil_tower");
    Arrive(chapter);
    ASSERT_TRUE(chapter.MusicTrigger);
    const SphereCollider* sphere = chapter.MusicTrigger->Self().Get<SphereCollider>();
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere->Radius, Story_KillEvilTower::MusicRadius);
    EXPECT_EQ(Flat(chapter.MusicTrigger->Self().Position()), Flat(chapter.Enemies.front()->Self().Position()));

    // Not every enemy need carry the corruption, so the first that has the named child is used,
    // and the ASSERT keeps the end iterator from being read.
    const auto corrupted = std::ranges::find_if(chapter.Enemies, [](const Ref<BrinkoEnemy>& enemy) {
        return enemy->Self().FindChild(Story_KillEvilTower::PARTICLE_NAME) != nullptr;
    });
    ASSERT_NE(corrupted, chapter.Enemies.end());
    // Taken while it still hangs under its enemy, since it can no longer be found there after the
    // kill.
    const Ref<SceneObject> corruption = (*corrupted)->Self().FindChild(Story_KillEvilTower::PARTICLE_NAME);
    (*corrupted)->Self().SetActive(true);
    Sink(**corrupted);
    RunFrames(2);
    ASSERT_TRUE(corruption);
    EXPECT_EQ(corruption->Parent(), nullptr) << "left where it fell";
    // Nothing new is emitted from here on, so what is left can fade. The object itself must be
    // gone by the end of the test.
    EXPECT_EQ(corruption->Get<ParticleEmitter>()->Rate, 0);

    const Ref<Mission> running = &chapter;
    SinkAll(chapter);
    LetTheScreensPass();
    EXPECT_TRUE(Ended(running));
    EXPECT_TRUE(Profile().OwnsCollectable(E_STORY_COLLECTABLE::TABLETS));
    EXPECT_TRUE(Scene::FindAll<UIEvilTowerMenu>().empty());
    // The screen comes some seconds after the chapter's end, which is why none may be open just
    // before this wait.
    RunSeconds(6.1f);
    ASSERT_EQ(Scene::FindAll<UIEvilTowerMenu>().size(), 1u);
    EXPECT_TRUE(GameManager::GameIsPaused());
    Scene::FindAll<UIEvilTowerMenu>().front()->CloseMenu();
    // No frame is run after CloseMenu, so closing the screen must lift the pause at once.
    EXPECT_FALSE(GameManager::GameIsPaused());
    RunSeconds(40);
    EXPECT_FALSE(corruption) << "faded and gone";
}

TEST_F(LaterChapters, ARestoredChaseWhoseSearchWasOverStillBringsTheNecromancer) {
    auto& chapter = Give<Story_ChaseNecromancer>("chase_necromancer");
    // Marks the search as over by hand, so that the save holds a finished search although the
    // player never sailed there.
    chapter.HasFoundTarget = true;
    Story_ChaseNecromancer& restored = Restart<Story_ChaseNecromancer>();
    ASSERT_TRUE(restored.necromancerMover) << "the story would be stuck for good";
    ASSERT_TRUE(restored.path);
    EXPECT_TRUE(restored.IsActive());
    EXPECT_TRUE(restored.Point);
    SplineMover& mover = *restored.necromancerMover;
    // The restored necromancer must be in place but stay still until the ship comes near. Three
    // seconds would show one that sets off by itself.
    RunSeconds(3);
    EXPECT_FALSE(mover.IsMoving()) << "it waits for the player";
    // Three units from the start of the restored path, which is near enough to set the mover
    // going.
    MoorAt(NecromancerFleet::StartOf(*restored.path) + Vec3(0, 0, -3));
    RunSeconds(1.1f);
    EXPECT_TRUE(mover.IsMoving());
}

TEST_F(LaterChapters, TheEscortCountsAsArrivedOnlyOnceTheFleetHasAndThenRestoresWithTheVulturesAhead) {
    auto& chapter = Give<Story_Necromancer_Escort>("necromancer_escort");
    EXPECT_EQ(chapter.GetDescriptionForCaptainsLog(), "You've been summoned to the pirates cove.");
    Arrive(chapter);
    ASSERT_TRUE(chapter.HasFoundTarget);
    // HasFoundTarget is already true here, so the saved text must follow something else: it turns
    // to True only when the attack sequence starts.
    EXPECT_EQ(chapter.GenerateSaveData().MissionInfo, "False") << "a visit before the escort is no arrival";

    chapter.StartAttackSequence();
    EXPECT_EQ(chapter.GenerateSaveData().MissionInfo, "True");
    Story_Necromancer_Escort& restored = Restart<Story_Necromancer_Escort>();
    EXPECT_TRUE(restored.checkpoint);
    ASSERT_FALSE(restored.Enemies.empty());
    // The vultures are placed in a row beside the ship, one unit apart along x and three units
    // ahead in z. The third, with i = 2, is expected near x + 2 and z + 3, and the 0.6 allows for
    // the way they have already flown.
    const Vec3 ship = Player().Self().Position();
    for (int i = 0; i < CountOf(restored.Enemies); ++i) {
        const SceneObject& vulture = restored.Enemies[i]->Self();
        EXPECT_TRUE(vulture.IsActive());
        // They have had a fifth of a second to make for the ship.
        EXPECT_NEAR(vulture.Position().x, ship.x + static_cast<float>(i), 0.6f) << i;
        EXPECT_NEAR(vulture.Position().z, ship.z + 3, 0.6f) << i;
    }
    EXPECT_EQ(restored.GenerateSaveData().MissionInfo, "True") << "restored once more, still past the escort";
    const Ref<Mission> running = &restored;
    SinkAll(restored);
    RunSeconds(0.3f);
    EXPECT_TRUE(Ended(running));
}

TEST_F(LaterChapters, ASaveMadeAsAnArrivedEscortComesBackKeepsTheArrival) {
    Give<Story_Necromancer_Escort>("necromancer_escort").StartAttackSequence();
    MissionManager::SaveActiveMissions();
    PlayerProfile::SaveProfile();
    // The next launch saves before the restored chapter has been set up, as a pause or a coin picked up would.
    Build(CaptainLevel);
    const Ref<Story_Necromancer_Escort> early = MissionManager::Instance->HasActiveMission<Story_Necromancer_Escort>();
    ASSERT_TRUE(early);
    ASSERT_FALSE(early->checkpoint && early->Enemies.size() > 0) << "set up too soon for this test to show anything";
    // With the setup still to come, True can only stem from the loaded save. If the chapter wrote
    // its unfinished state instead, the save made by the next Restart would lose the arrival.
    EXPECT_EQ(early->GenerateSaveData().MissionInfo, "True");
    Story_Necromancer_Escort& restored = Restart<Story_Necromancer_Escort>();
    EXPECT_TRUE(restored.checkpoint) << "the escort would be sailed again";
    EXPECT_FALSE(restored.Enemies.empty());
}

// The charm worn in the passive slot, the two modifiers expected while the boost lasts, and the
// two expected once it is taken back.
struct Boost {
    std::string_view Charm;
    float DamageDuring, CooldownDuring, DamageAfter, CooldownAfter;
};

class EscortBoost : public LaterChapters, public testing::WithParamInterface<Boost> {};

TEST_P(EscortBoost, TheBoostKeepsTheStrongerValueAndGivesBackTheCharmsOwn) {
    const Boost param = GetParam();
    // The word empty stands for a slot without a charm, so there is nothing to put into the
    // inventory first.
    if (param.Charm != "empty")
        Profile().PlayerInventory.GiveItem(std::string(param.Charm), 1);
    Player().SetItems(E_SLOT_TYPE::PASSIVE, {std::string(param.Charm)});
    RunFrames(2);
    auto& chapter = Give<Story_Necromancer_Escort>("necromancer_escort");
    // The boost offers 1.2 for damage and 0.2 for cooldown, and the larger value wins. With the
    // damage charm, 1.5 stays 1.5 while cooldown rises from 0 to 0.2, and afterwards the values
    // are 1.5 and 0 again.
    chapter.GivePassiveBoost();
    EXPECT_FLOAT_EQ(Player().DamageModifier, param.DamageDuring);
    EXPECT_FLOAT_EQ(Player().CooldownModifier, param.CooldownDuring);
    chapter.TakePassiveBoost();
    EXPECT_FLOAT_EQ(Player().DamageModifier, param.DamageAfter);
    EXPECT_FLOAT_EQ(Player().CooldownModifier, param.CooldownAfter);
}

// The black gem charm multiplies damage by 1.5, the pink one takes a fifth off every cooldown.
INSTANTIATE_TEST_SUITE_P(Charms, EscortBoost,
                         testing::Values(Boost{"empty", 1.2f, 0.2f, 1, 0},
                                         Boost{"stat_modifier_damage", 1.5f, 0.2f, 1.5f, 0},
                                         Boost{"stat_modifier_cooldown", 1.2f, 0.2f, 1, 0.2f}));

TEST_F(LaterChapters, AnAmbushDrainsUpToTwoFifthsOfTheBarInSixthsAndAWeakBarEndsAtOnce) {
    auto& chapter = Give<Story_Necromancer_Escort>("necromancer_escort");
    struct Drain {
        int Health, Left;
    };
    // 100 gives a budget of 40 and steps of 6: seven hits, the last on a budget of 4. Below 15 a step is 0.
    for (const Drain drain : {Drain{100, 58}, Drain{10, 10}}) {
        auto& soul = SpawnAt<BrinkoAIEntity>("Units/Story/NecromancerSoul", Player().Self().Position() + Vec3(0, 0, 8));
        // Both the full and the present health are set, so that the bar starts full at the value
        // under test.
        soul.InitialHealth = drain.Health;
        soul.SetHealth(drain.Health);
        chapter.FakeHealthBarEntity = &soul;
        // Runs the drain by itself as a routine. The handle turns false when the routine ends,
        // which is how the check below tells a finished drain from one that is still waiting.
        const RoutineHandle ambush = GameManager::Instance()->StartRoutine(chapter.ReduceShipHealth());
        // Long enough for all seven hits of the larger bar: six each, 42 in all, which takes 100
        // down to 58. The drain overshoots its budget of 40 because the last hit is not cut to the
        // 4 that remain.
        RunSeconds(9);
        EXPECT_EQ(soul.Health(), drain.Left) << drain.Health;
        EXPECT_FALSE(ambush) << "ended, for " << drain.Health;
        // Removed before the next round, so that each round drains a soul of its own.
        Destroy(soul.Self());
        RunFrames(1);
    }
}

} // namespace
} // namespace skerrow
