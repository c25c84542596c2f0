/*
 * Tests the diagnostic displays, the autoplay timer, the profile page and the drag pieces, each in
 * the smallest setting that will do: a bare engine for most, and the sea's fixture without a
 * launch for the profile. Checks of the profile page mostly read the profile back from its file,
 * so they hold only if the button really saved. Where chance plays a part, the global random
 * stream is seeded anew, which makes each run repeat the same draws.
 */
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/debug/DebugProfile.h"
#include "game/debug/diagnostics/FPSCounterOurs.h"
#include "game/debug/diagnostics/ShipAutoPlay.h"
#include "game/hud/cards/BrinkoDragContainers.h"
#include "game/items/ShipItem.h"
#include "game/progression/rewards/BossItemReward.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "tests/support/SeaTest.h"

#include <map>
#include <set>

namespace skerrow {
namespace {

class FrameCounter : public EngineTest {};

TEST_F(FrameCounter, ReadsFiftyFramesWithTheEmptyOnesAsNothing) {
    Screen::Resize(1920, 1080);
    FPSCounterOurs& counter = SceneObject::Create("FPSCounter").Add<FPSCounterOurs>();
    EXPECT_EQ(counter.style.FontSize, 43);
    EXPECT_EQ(counter.rect.Height, 21);
    EXPECT_EQ(counter.rect.Y, 300);
    EXPECT_EQ(counter.rect.Width, 1920);
    // After one frame the other 49 of the fifty places still hold zero, yet all fifty are counted:
    // 50 / (1/60) gives 3000. Once every place is filled the sum is 50/60 of a second, and the
    // reading settles at 60.
    RunFrames(1, 1.f / 60);
    EXPECT_THAT(counter.Text(), testing::StartsWith("FPS 3000\nQuality "));
    RunFrames(FPSCounterOurs::FrameCount, 1.f / 60);
    EXPECT_THAT(counter.Text(), testing::StartsWith("FPS 60\n"));
    // Three line breaks mean four lines of text.
    EXPECT_EQ(std::ranges::count(counter.Text(), '\n'), 3);
    EXPECT_THAT(counter.Text(), testing::HasSubstr("\nScore "));
    EXPECT_EQ(FPSCounterOurs::QualityName(1), "Medium");
    // Levels without a name of their own, negative ones included, fall back to the same word.
    EXPECT_EQ(FPSCounterOurs::QualityName(4), "Default");
    EXPECT_EQ(FPSCounterOurs::QualityName(-1), "Default");
}

class TestScenes : public EngineTest {};

TEST_F(TestScenes, TheResolutionTestKeepsTheDisplayAwakeAndMeasuresTwiceWithoutAnError) {
    // Starting from another setting makes it certain that the value found later was set by the
    // scene.
    Screen::SetSleep(Screen::Sleep::AsTheSystemSays);
    ASSERT_TRUE(Scene::LoadNow("ResolutionTest"));
    RunFrames();
    EXPECT_EQ(Screen::SleepSetting(), Screen::Sleep::Never);
    // Looks the label up afresh on each call, because the texts change between frames.
    const auto text = [](std::string_view path) {
        return Scene::FindNamed("Screen")->FindChild(path)->Require<Label>().Text;
    };
    EXPECT_EQ(text("Before/Screen"), "Screen Before w 1280 h 720");
    // The second column is still empty after the first frame and gets its text during the next
    // three.
    EXPECT_EQ(text("After/Screen"), "");
    RunFrames(3);
    // Measured again, and worded as the first column.
    EXPECT_EQ(text("After/Screen"), "Screen Before w 1280 h 720");
    EXPECT_THAT(text("After/Real"), testing::StartsWith("Real Res  "));
    EXPECT_THAT(Messages, testing::Contains(testing::StartsWith("Path ")));
}

class AutoPlay : public EngineTest {};

TEST_F(AutoPlay, HalfTheLegsSailStraightForFiveSecondsAndAQuarterTurnEachWay) {
    ShipAutoPlay& pilot = SceneObject::Create("Pilot").Add<ShipAutoPlay>();
    std::map<std::pair<int, float>, int> legs;
    constexpr int Draws = 8000;
    // Forty seeds with 200 draws each make the 8000, so the shares do not hang on the luck of a
    // single stream.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Random = RandomStream(seed);
        for (int draw = 0; draw < Draws / 40; ++draw) {
            pilot.ResetTimer();
            EXPECT_EQ(pilot.AutoPlayTimer, pilot.CurrentAutoPlayTimer);
            // Direction and length are counted as a pair. Finding exactly three pairs shows that a
            // straight leg never gets the turning time, nor a turn the straight one.
            ++legs[{pilot.AutoPlayDirection, pilot.AutoPlayTimer}];
        }
    }
    ASSERT_EQ(legs.size(), 3u);
    // About 4000 straight legs and 2000 turns to each side are expected, each within 320. The
    // float in the key has to match exactly, which works because the leg takes the constant
    // itself. The inner parentheses keep the macro from splitting the key at its comma.
    EXPECT_NEAR((legs[{0, ShipAutoPlay::StraightSeconds}]), Draws / 2, Draws / 25);
    EXPECT_NEAR((legs[{1, ShipAutoPlay::TurnSeconds}]), Draws / 4, Draws / 25);
    EXPECT_NEAR((legs[{-1, ShipAutoPlay::TurnSeconds}]), Draws / 4, Draws / 25);
}

// Nothing is launched here: the page works on the profile and its file, and needs no ship at sea.
class TestCaptain : public SeaTest {
protected:
    TestCaptain() : SeaTest(Launch::Later) {}

    // Parses the saved file into a separate profile and takes only the player's name from the one
    // in memory. A change that was never saved is therefore missing from the result.
    static Held<PlayerProfile> OnDisk() {
        return PlayerProfile::XmlToProfile(
            fmt::format("{}{}.brnk", PlayerProfile::InternalProfilePath(), Profile().PlayerName));
    }
};

TEST_F(TestCaptain, ARandomLoadoutFillsEverySlotWithADistinctRareChestItemThatNoBossGives) {
    DebugProfile& page = SpawnWith<DebugProfile>();
    std::set<std::string> bossItems;
    for (const Ref<ShipItem>& item : BossItemReward::GetAllBossItems())
        bossItems.insert(item->ID);
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        Random = RandomStream(seed);
        page.RandomLoadout();
        const Held<PlayerProfile> disk = OnDisk();
        const Ref<Ship> ship = Ship::GetPlayerShip(disk->NextShipID);
        ASSERT_TRUE(ship);
        EXPECT_EQ(ship->ShipLevel, 20);
        // Shared by both slot types, so an item repeated across passive and active slots is caught
        // as well as one repeated within a type.
        std::set<std::string> seen;
        for (const E_SLOT_TYPE type : {E_SLOT_TYPE::PASSIVE, E_SLOT_TYPE::ACTIVE}) {
            for (const std::string& id : disk->GetPlayerShip(ship->ID).GetItemsBySlot(type)) {
                const Ref<ShipItem> item = ShipItem::GetItemById(id);
                // An ID that leads to no item is skipped, since it has no rarity or type to check.
                if (!item)
                    continue;
                EXPECT_TRUE(seen.insert(id).second) << id;
                EXPECT_GE(item->ItemRarity, E_ITEM_RARITY::RARE) << id;
                EXPECT_TRUE(item->CanBeChestReward) << id;
                EXPECT_FALSE(bossItems.contains(id)) << id;
                EXPECT_EQ(item->SlotType(), type) << id;
            }
        }
        // Without this, a loadout in which each ID was skipped would pass.
        EXPECT_FALSE(seen.empty());
        for (const E_WORLD_LOCALE locale : {E_WORLD_LOCALE::HUMAN, E_WORLD_LOCALE::ORC, E_WORLD_LOCALE::VIKING})
            EXPECT_TRUE(disk->IsLocaleUnlocked(locale));
        // The starting place is compared by its number and may be anything from ORC to VIKING,
        // both included.
        EXPECT_GE(ToInt(GameManager::SpawnStartData.Locale), ToInt(E_WORLD_LOCALE::ORC));
        EXPECT_LE(ToInt(GameManager::SpawnStartData.Locale), ToInt(E_WORLD_LOCALE::VIKING));
    }
}

// Each of its three gifts saves on its own, so that they stay when no ship of level 20 is to be had.
TEST_F(TestCaptain, ARandomLoadoutWithoutALevelTwentyShipKeepsItsSavedGiftsAndTheShip) {
    // With each ship at level 1, the search for one of level 20 has to come up empty.
    for (const Ref<Ship>& ship : Ship::AllShips())
        ship->ShipLevel = 1;
    const std::string before = Profile().NextShipID;
    SpawnWith<DebugProfile>().RandomLoadout();
    const Held<PlayerProfile> disk = OnDisk();
    EXPECT_EQ(disk->NextShipID, before);
    EXPECT_TRUE(disk->IsLocaleUnlocked(E_WORLD_LOCALE::VIKING));
    for (const Ref<Ship>& ship : Ship::AllShips())
        EXPECT_TRUE(disk->OwnsShip(ship->ID)) << ship->ID;
    // Consumables and items with "fetch" in their ID are left out of the gift, so they are not
    // asked for here.
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (item->ItemType != E_ITEM_TYPE::CONSUMABLE && !ContainsText(item->ID, "fetch"))
            EXPECT_TRUE(disk->PlayerInventory.OwnsItem(item->ID)) << item->ID;
}

TEST_F(TestCaptain, LevelButtonsSaveAndOneLevelUpHasNoCeiling) {
    DebugProfile& page = SpawnWith<DebugProfile>();
    page.SetLevel20();
    EXPECT_EQ(OnDisk()->PlayerLevel, 20);
    // Set straight in memory, past the level the button above gives. The increase then has to save
    // 31 and not stop at a limit.
    Profile().PlayerLevel = 30;
    page.IncreaseLevel();
    EXPECT_EQ(OnDisk()->PlayerLevel, 31);
    page.GiveAllItems();
    // Counts the different items owned. The loop further down also checks the number of each,
    // which would reach 2 if a second press added another copy.
    const int owned = static_cast<int>(Profile().PlayerInventory.GetOwnedItems().size());
    // Pressed again, it gives nothing more.
    page.GiveAllItems();
    EXPECT_EQ(static_cast<int>(OnDisk()->PlayerInventory.GetOwnedItems().size()), owned);
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (item->ItemType != E_ITEM_TYPE::CONSUMABLE && !ContainsText(item->ID, "fetch"))
            EXPECT_EQ(Profile().PlayerInventory.GetTotalItemCount(item->ID), 1) << item->ID;
    // Every button sounds but this one.
    const auto playing = [] {
        auto sources = BrinkoAudioManager::SFXManager->Self().GetAll<AudioSource>();
        return std::ranges::count_if(sources, [](const AudioSource* source) { return source->IsPlaying(); });
    };
    // Sounds from the earlier buttons get time to end, so the count of playing sources can start
    // from zero.
    RunSeconds(2);
    page.ResetBosses();
    EXPECT_EQ(playing(), 0);
    page.UnlockAllBiomes();
    EXPECT_EQ(playing(), 1);
}

class DragPieces : public EngineTest {};

TEST_F(DragPieces, AnItemWithoutANameNeverMovesAndANamedOneComesHome) {
    SceneObject& root = Spawn("{base: UI/Kit/Screen, children: {Item: {components: {Sprite: {Image: Cannon, Size: 96}, "
                              "BrinkoDragItem: {}}}}}");
    RunFrames();
    BrinkoDragItem& item = root.FindChild("Item")->Require<BrinkoDragItem>();
    const Vec3 start = item.Self().LocalPosition();
    // The item has no name yet, so the drag is refused at its start, and the update that follows
    // finds no drag to carry on.
    item.OnDragBegin({});
    item.OnDragUpdate({.Delta = {40, 10}});
    EXPECT_FALSE(item.IsDragging());
    EXPECT_EQ(item.Self().LocalPosition(), start);

    item.ItemName = "Cannon";
    item.OnDragBegin({});
    EXPECT_TRUE(item.IsDragging());
    // The pointer's movement is added to the item's local position one to one, in x and y only.
    item.OnDragUpdate({.Delta = {40, 10}});
    EXPECT_EQ(item.Self().LocalPosition(), start + Vec3(40, 10, 0));
    item.OnDragEnd({});
    // Ending the drag puts the item back at the position it had before the drag began.
    EXPECT_EQ(item.Self().LocalPosition(), start);
    EXPECT_FALSE(item.IsDragging());
}

TEST_F(DragPieces, TheSelectScreenPlacesTenCardsWhateverItsColumnsAndTracksOnlyCellsThatExist) {
    SceneObject& root = Spawn(
        "{base: UI/Kit/Screen, children: {Select: {base: UI/Debug/DragSelect, components: {BrinkoDragSelectScreen: "
        "{NumOfColumns: 3}}}}}");
    RunFrames(2);
    BrinkoDragSelectScreen& screen = root.FindChild("Select")->Require<BrinkoDragSelectScreen>();
    // Three columns give three lists of three, while the table still receives ten cards: the
    // number of cards does not follow from the columns.
    ASSERT_EQ(screen.ScreenItems.size(), 3u);
    EXPECT_EQ(screen.ScreenItems.front().size(), 3u);
    EXPECT_EQ(screen.ScreenUITable->Self().ChildCount(), 10);

    screen.NumOfColumns = 5;
    // The width comes from the laid-out table, so it can only be read after the frames above have
    // run.
    const float width = screen.ScreenUITable->Self().Get<Widget>()->LocalRect().Size().x;
    // Cleared so that the cell change found below was logged by the next TrackCell.
    Messages.clear();
    // Two table widths along is column 1; ten along would be column 5, which does not exist.
    screen.ScreenScrollViewPanel->Self().SetLocalPosition(Vec3(-2 * width, 0, 0));
    screen.TrackCell();
    EXPECT_EQ(screen.CurrentExpectedColumn, 1);
    EXPECT_THAT(Messages, testing::Contains("On Cell Changed: (1,0)"));
    screen.ScreenScrollViewPanel->Self().SetLocalPosition(Vec3(-10 * width, 0, 0));
    screen.TrackCell();
    // A cell out of range leaves the last valid column in place; it is not clamped to the nearest
    // one, which would give 4.
    EXPECT_EQ(screen.CurrentExpectedColumn, 1);
    // A table without a size, as before its first layout, names no cell: back at the start is not column 0.
    screen.ScreenUITable->Self().Get<Widget>()->Size = Vec2(0);
    screen.ScreenScrollViewPanel->Self().SetLocalPosition(Vec3(0));
    screen.TrackCell();
    EXPECT_EQ(screen.CurrentExpectedColumn, 1);
}

} // namespace
} // namespace skerrow
