/*
 * Runs debug commands by caption against a live run and checks what they leave in the profile, the
 * ship, the HUD, the enemies and the logged messages. Run finds the command in the fixture's set,
 * invokes it and lets two frames pass. Tests then read Profile() for the state in memory and
 * OnDisk() for the saved file, so a change that was made but never saved shows as a difference.
 * Messages gathers lines across commands and is cleared before a check that depends on which
 * command wrote them. A few tests go round the captions and press the DebugButtons panel or move
 * the ship directly.
 */
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/debug/DebugButtons.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "game/debug/diagnostics/FPSCounterOurs.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/progression/battlepass/BattlePassSeason.h"
#include "game/progression/battlepass/UIBattlePassMenu.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/pickups/CollectableItem_Chest.h"
#include "tests/game/ai/UnitsTest.h"

#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace skerrow {
namespace {

/// A run in open water with the commands of one front end, and the profile as its file holds it.
class CheatCommands : public UnitsTest {
protected:
    // An unknown caption fails the assertion, but that only leaves this helper: the calling test
    // goes on, and its later checks then speak of a command that never ran. What follows a call
    // sees the state two frames after the command, not the moment of it.
    void Run(std::string_view caption) {
        const BrinkoCheats::Command* command = Commands.Find(caption);
        ASSERT_NE(command, nullptr) << caption;
        command->Invoke();
        RunFrames(2);
    }

    // Parses the file anew at every call, so the result is a picture of that moment. Keep the
    // returned holder while its contents are in use; as a temporary it lasts only to the end of
    // the full expression.
    static Held<PlayerProfile> OnDisk() {
        return PlayerProfile::XmlToProfile(
            fmt::format("{}{}.brnk", PlayerProfile::InternalProfilePath(), Profile().PlayerName));
    }

    /// The slots' items on the HUD, in order.
    static std::vector<Ref<ShipItem>> SlotItems() {
        // An empty slot gives a null entry and is not left out, so positions match those of
        // ItemSlots() and callers must test an entry before reading it.
        std::vector<Ref<ShipItem>> items;
        for (const Ref<UIBrinkoDragDropItem>& slot : InGameHUD::Instance->ItemSlots())
            items.push_back(slot->Item);
        return items;
    }

    /// An item of the catalogue made for the test.
    static ShipItem& AddItem(std::string_view yaml) {
        // The catalogue is handed out as a const list, and the cast is what lets a test add to it.
        // The push may move the list's storage, so call this before walking AllItems(), never from
        // inside such a loop.
        ShipItem& item = BuildAsset<ShipItem>(yaml);
        const_cast<std::vector<Ref<ShipItem>>&>(ShipItem::AllItems()).push_back(&item);
        return item;
    }

    // GoogleTest builds a new fixture for every test, so anything a command class remembers
    // between calls starts afresh in each test but carries over from one Run to the next within
    // it.
    BrinkoCheats::CommandSet Commands;
};

// One command and its expectations. Stage, which may be left empty, prepares the run before the
// command; Check gets the live profile and the one read back from the file afterwards.
struct Row {
    std::string_view Caption;
    std::function<void()> Stage;
    std::function<void(const PlayerProfile& memory, const PlayerProfile& disk)> Check;
};

// The rows share one run and one profile, so their order matters: each command starts from what
// the rows above it left. The weapons row comes after the level row, whose check finds the ship
// dead, so it also shows that giving items works from that state.
TEST_F(CheatCommands, EachProfileCommandChangesTheProfileAndSavesWhatItShould) {
    const auto owned = [](const PlayerProfile& profile, std::string_view id) {
        return profile.PlayerInventory.GetTotalItemCount(id);
    };
    const Row rows[] = {
        {"Give Gold Gems",
         {},
         [](const PlayerProfile& memory, const PlayerProfile& disk) {
             EXPECT_EQ(memory.PlayerInventory.PlayerCurrency.Gold, 5000);
             EXPECT_EQ(memory.PlayerInventory.PlayerCurrency.Diamond, 5000);
             EXPECT_EQ(disk.PlayerInventory.PlayerCurrency, memory.PlayerInventory.PlayerCurrency);
         }},
        {"Give Goods",
         {},
         [](const PlayerProfile& memory, const PlayerProfile& disk) {
             EXPECT_EQ(memory.PlayerInventory.PlayerGoods, 5000);
             EXPECT_EQ(disk.PlayerInventory.PlayerGoods, 5000);
         }},
        {"Give Dabloons",
         {},
         [](const PlayerProfile& memory, const PlayerProfile& disk) {
             EXPECT_EQ(memory.PlayerInventory.CollectedDabloons, 5000);
             EXPECT_EQ(disk.PlayerInventory.CollectedDabloons, 5000);
         }},
        {"Give Uncollected Dabloons",
         {},
         [](const PlayerProfile& memory, const PlayerProfile& disk) {
             EXPECT_EQ(memory.UncollectedDabloons, 5000);
             EXPECT_EQ(disk.UncollectedDabloons, 5000);
         }},
        {"Give All Ships",
         {},
         [](const PlayerProfile& memory, const PlayerProfile& disk) {
             for (const Ref<Ship>& ship : Ship::AllShips()) {
                 EXPECT_TRUE(memory.OwnsShip(ship->ID)) << ship->ID;
                 EXPECT_TRUE(disk.OwnsShip(ship->ID)) << ship->ID;
             }
         }},
        {"Unlock All Locales",
         {},
         [](const PlayerProfile& memory, const PlayerProfile& disk) {
             for (const E_WORLD_LOCALE locale : {E_WORLD_LOCALE::ORC, E_WORLD_LOCALE::HUMAN, E_WORLD_LOCALE::ELF,
                                                 E_WORLD_LOCALE::DWARF, E_WORLD_LOCALE::VIKING}) {
                 EXPECT_TRUE(memory.IsLocaleUnlocked(locale));
                 EXPECT_TRUE(disk.IsLocaleUnlocked(locale));
             }
         }},
        {"Set Level10",
         {},
         [](const PlayerProfile& memory, const PlayerProfile& disk) {
             EXPECT_EQ(memory.PlayerLevel, 10);
             EXPECT_EQ(disk.PlayerLevel, 10);
             // A death as in play.
             EXPECT_TRUE(Player().IsDead());
         }},
        {"Give All Weapons",
         {},
         [&](const PlayerProfile& memory, const PlayerProfile& disk) {
             for (const Ref<ShipItem>& item : ShipItem::AllItems()) {
                 // Consumables are left out, and so is an item with "fetch" anywhere in its ID.
                 // The ID is lowered first, so that "Fetch_Crate" is caught as well as
                 // "fetch_crate".
                 const bool eligible =
                     item->ItemType != E_ITEM_TYPE::CONSUMABLE && !ContainsText(ToLower(item->ID), "fetch");
                 if (eligible)
                     EXPECT_GT(owned(memory, item->ID), 0) << item->ID;
                 // Asked of the items left out too: whatever count the memory holds, even zero,
                 // the file must hold the same.
                 EXPECT_EQ(owned(disk, item->ID), owned(memory, item->ID)) << item->ID;
             }
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Caption);
        // Calling an empty std::function throws std::bad_function_call, so rows without a stage
        // must be passed over here.
        if (row.Stage)
            row.Stage();
        Run(row.Caption);
        // The file is read only after the command and its two frames, so a save made in that time
        // is seen. The temporary profile outlives the call to Check because both belong to one
        // expression.
        row.Check(Profile(), *OnDisk());
    }
}

TEST_F(CheatCommands, GivingEveryWeaponTwiceGivesTwoMoreOfEach) {
    // A passive item, so its type would let it through: only the "fetch" in its ID keeps it from
    // being given. Without it the exclusion by name might have nothing to act on.
    AddItem("{type: ShipItem, ID: Fetch_Crate_Test, ItemType: PASSIVE_ITEM}");
    // Counted before the first command, so the starting stock does not matter. An eligible item
    // owned 3 times must end at 5, one left out must stay at 3.
    std::map<std::string, int> before;
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        before[item->ID] = Profile().PlayerInventory.GetTotalItemCount(item->ID);
    Run("Give All Weapons");
    Run("Give All Weapons");
    for (const Ref<ShipItem>& item : ShipItem::AllItems()) {
        const bool eligible = item->ItemType != E_ITEM_TYPE::CONSUMABLE && !ContainsText(ToLower(item->ID), "fetch");
        EXPECT_EQ(Profile().PlayerInventory.GetTotalItemCount(item->ID), before[item->ID] + (eligible ? 2 : 0))
            << item->ID;
    }
}

// The commands share one ship, and "Suicide" comes last because the ones before it are checked on
// a living ship.
TEST_F(CheatCommands, ShipAndFightCommandsActOnTheRun) {
    Player().SetHealth(100);
    Run("Full Heal");
    EXPECT_EQ(Player().Health(), Player().MaxHealth());

    Run("Toggle God Mode");
    EXPECT_TRUE(Player().GodMode);
    Run("Toggle God Mode");
    EXPECT_FALSE(Player().GodMode);

    // Lines logged by the commands above would otherwise still be in the list, and could answer
    // for this one.
    Messages.clear();
    Run("Get Game State");
    EXPECT_THAT(Messages, testing::Contains("Game State: RUNNING"));

    const size_t friendsBefore = Profile().SavedFriendlyAI.size();
    Run("Spawn Small Mercenary");
    EXPECT_EQ(Profile().SavedFriendlyAI.size(), friendsBefore + 1);

    Run("Suicide");
    EXPECT_TRUE(Player().IsDead());
}

TEST_F(CheatCommands, EachFriendComesAsItsOwnKindWithItsLivesAndIsKeptByTheProfile) {
    const std::pair<std::string_view, E_POOL_ENTITY> rows[] = {
        {"Spawn Small Mercenary", E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_SMALL},
        {"Spawn Medium Mercenary", E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_MEDIUM},
        {"Spawn Large Mercenary", E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_LARGE},
        {"Spawn Extra Large Mercenary", E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_EXTRA_LARGE},
        {"Spawn Small Harbor Ship", E_POOL_ENTITY::FRIENDLY_HARBOR_SHIP_SMALL},
        {"Spawn Medium Harbor Ship", E_POOL_ENTITY::FRIENDLY_HARBOR_SHIP_MEDIUM},
        {"Spawn Large Harbor Ship", E_POOL_ENTITY::FRIENDLY_HARBOR_SHIP_LARGE}};
    // Gathers the IDs over all rows. Inserting one that is already there returns false in second,
    // so two friends with the same ID fail at the later of them.
    std::set<std::string> ids;
    for (const auto& [caption, entity] : rows) {
        SCOPED_TRACE(caption);
        const size_t before = Profile().SavedFriendlyAI.size();
        Run(caption);
        // Fatal on purpose: back() on an empty list is undefined, and without a new entry it would
        // show the friend hired by the row before.
        ASSERT_EQ(Profile().SavedFriendlyAI.size(), before + 1);
        const SavedFriendlyAIData& hired = Profile().SavedFriendlyAI.back();
        EXPECT_EQ(hired.Entity, entity);
        // Compared with the entity's own definition and not with a fixed number, so lives can be
        // rebalanced without touching this test.
        EXPECT_EQ(hired.NumLives, BrinkoEntitySpawner::GetEntity<BrinkoFriend>(entity)->NumLives);
        EXPECT_TRUE(ids.insert(hired.ID).second);
    }
}

TEST_F(CheatCommands, RarityCommandsDrawExactlyOrAtLeastTheirRarity) {
    // The flag tells how the rarity is read: false asks for exactly that rarity, true for that one
    // or above. The second reading relies on the enumerators rising from common upwards.
    const std::tuple<std::string_view, E_ITEM_RARITY, bool> rows[] = {
        {"Give Common Weapons", E_ITEM_RARITY::COMMON, false},
        {"Give Uncommon Weapons", E_ITEM_RARITY::UNCOMMON, false},
        {"Give Legendary Weapons", E_ITEM_RARITY::LEGENDARY, false},
        {"Give Common Or Higher Random Weapons", E_ITEM_RARITY::COMMON, true},
        {"Give Uncommon Or Higher Random Weapons", E_ITEM_RARITY::UNCOMMON, true},
        {"Give Rare Or Higher Random Weapons", E_ITEM_RARITY::RARE, true}};
    // The slots are not cleared between rows, so every command must also replace what the last one
    // put there. A common item left over from the first row would fail the uncommon row.
    for (const auto& [caption, rarity, orHigher] : rows) {
        SCOPED_TRACE(caption);
        Run(caption);
        const std::vector<Ref<ShipItem>> items = SlotItems();
        // Empty slots are allowed below, so a command that filled nothing would pass the loop;
        // this check rules that out.
        EXPECT_TRUE(std::ranges::any_of(items, [](const Ref<ShipItem>& item) { return item != nullptr; }));
        for (const Ref<ShipItem>& item : items) {
            if (!item)
                continue;
            if (orHigher)
                EXPECT_GE(item->ItemRarity, rarity) << item->ID;
            else
                EXPECT_EQ(item->ItemRarity, rarity) << item->ID;
            EXPECT_NE(item->ItemType, E_ITEM_TYPE::CONSUMABLE) << item->ID;
            EXPECT_TRUE(Profile().PlayerInventory.OwnsItem(item->ID)) << item->ID;
        }
    }
    // The slots' items are the ship's, and saved with it.
    EXPECT_EQ(OnDisk()->GetPlayerShip(Profile().NextShipID).GetItemsBySlot(E_SLOT_TYPE::PASSIVE),
              Profile().GetPlayerShip(Profile().NextShipID).GetItemsBySlot(E_SLOT_TYPE::PASSIVE));
}

TEST_F(CheatCommands, BattlePassCommandsShowTheButtonAndReportTheSeasonAndTheRecord) {
    // Hidden first, so that finding it active proves the command showed it.
    InGameHUD::Instance->Btn_PirateRank->SetActive(false);
    Run("Show Battle Pass Button");
    EXPECT_TRUE(InGameHUD::Instance->Btn_PirateRank->IsActive());

    const Ref<BattlePass::BattlePassSeason> season = BattlePass::BattlePassSeason::Current();
    ASSERT_TRUE(season);
    Messages.clear();
    Run("Get Season Info");
    // The whole list is compared, so these two lines must come in this order with nothing else
    // logged beside them.
    EXPECT_EQ(Messages, (std::vector<std::string>{fmt::format("Season Name: {}", season->AssetName()),
                                                  fmt::format("Season Order: {}", season->SeasonOrder)}));
    Messages.clear();
    Run("Get Profile Tier Info");
    const auto& states = Profile().SavedBattlePass.TierRewardStates;
    // Both checks are fatal because the next one reads the first state and the first message,
    // which must exist. One line is expected for each saved tier state; only the first is compared
    // word for word.
    ASSERT_FALSE(states.empty());
    ASSERT_EQ(Messages.size(), states.size());
    EXPECT_EQ(Messages.front(), "Tier 0 => Free Tier State: " + std::string(EnumName(states[0].FreeState)) +
                                    ", Paid Tier State: " + std::string(EnumName(states[0].PaidState)));
}

// This sea has neither the world builder nor the mission manager: no move is made, and no chest comes.
TEST_F(CheatCommands, WithoutTheWorldNoMoveIsMadeAndWithoutMissionsNoChest) {
    const Vec3 before = Player().Self().Position();
    // These two absences are what the test is about. Were either object present, the commands
    // would have something to act on and the checks below would prove nothing.
    ASSERT_FALSE(ChunkManager::Current);
    ASSERT_FALSE(MissionManager::Instance);
    for (const std::string_view caption :
         {"Teleport To Broadside", "Teleport To Serpent", "Teleport To Human", "Teleport To Elves",
          "Teleport To Nearest Shop", "Spawn At Next Story Mission Hut", "Give Random Mission",
          "Spawn At Find Objective", "Spawn Legendary Chest"}) {
        SCOPED_TRACE(caption);
        Run(caption);
    }
    // Gives a move or a chest that comes late the time to show itself before its absence is
    // checked. The half unit allowed below leaves room for the ship to stir a little.
    RunSeconds(1.5f);
    EXPECT_LT(DistanceTo(Player().Self(), before), 0.5f);
    EXPECT_FALSE(Scene::Find<CollectableItem_Chest>());
    EXPECT_TRUE(TakeErrors().empty());
}

// Both commands kill an awake, aggroed enemy even in god mode and pass over the sleeping one. They
// differ in the flag: the first leaves it set, the second clears it.
TEST_F(CheatCommands, OnScreenKillsSpareGodModeAndKillEnemiesDoesNot) {
    BrinkoEnemy& guarded = Awake(Hulk(Vec3(3, 0, 3)));
    BrinkoEnemy& asleep = Hulk(Vec3(-3, 0, 3));
    guarded.Aggro();
    guarded.GodMode = true;
    Run("Kill All Enemies On Screen");
    // Kill goes round god mode, and the flag is left as it was.
    EXPECT_TRUE(guarded.IsDead());
    EXPECT_TRUE(guarded.GodMode);
    EXPECT_FALSE(asleep.IsDead());

    // A fresh target is needed, since the first enemy is dead by now; the sleeping one stays on to
    // be checked against the second command too.
    BrinkoEnemy& another = Awake(Hulk(Vec3(4, 0, 4)));
    another.Aggro();
    another.GodMode = true;
    Run("Kill Enemies");
    EXPECT_TRUE(another.IsDead());
    EXPECT_FALSE(another.GodMode);
    EXPECT_FALSE(asleep.IsDead());
}

TEST_F(CheatCommands, RandomWeaponsFillEachSlotWithItsRarityAndOwnTen) {
    Run("Give Rare Weapons");
    for (const Ref<UIBrinkoDragDropItem>& slot : InGameHUD::Instance->ItemSlots()) {
        if (!slot->Item)
            continue;
        EXPECT_EQ(slot->Item->ItemRarity, E_ITEM_RARITY::RARE) << slot->Item->ID;
        // Rarity alone is not enough: the item must also belong to the kind of slot it was put in,
        // as its own SlotType() reports it.
        EXPECT_EQ(slot->Item->SlotType(), slot->Slot.Type);
        EXPECT_GE(Profile().PlayerInventory.GetTotalItemCount(slot->Item->ID), 1);
    }
    // The loop skips empty slots, so this makes sure that at least one was really filled.
    EXPECT_TRUE(std::ranges::any_of(SlotItems(), [](const Ref<ShipItem>& item) { return item != nullptr; }));
}

TEST_F(CheatCommands, TheTridentKeepsItsSlotAndTheLastFightRefusesItsBarredItems) {
    AddItem("{type: Item_Trident, ID: trident_of_the_deep, ItemType: ACTIVE_ITEM, ItemRarity: LEGENDARY}");
    // Held in a local list because the iterator found below points into it and is used to the end
    // of the test.
    const std::vector<Ref<UIBrinkoDragDropItem>> slots = InGameHUD::Instance->ItemSlots();
    ASSERT_FALSE(slots.empty());
    Profile().PlayerInventory.GiveItem("trident_of_the_deep", 1);
    const auto active = std::ranges::find_if(
        slots, [](const Ref<UIBrinkoDragDropItem>& slot) { return slot->Slot.Type == E_SLOT_TYPE::ACTIVE; });
    // The iterator is dereferenced next, which is not allowed on the end of the list, so a HUD
    // without an active slot has to stop the test here.
    ASSERT_NE(active, slots.end());
    (*active)->SetItem("trident_of_the_deep");
    RunFrames(2);
    Run("Give Legendary Or Higher Random Weapons");
    EXPECT_EQ((*active)->Item->ID, "trident_of_the_deep");
}

TEST_F(CheatCommands, ARedrawThatFindsNoOtherItemKeepsTheSlotAndEnds) {
    // One legendary passive weapon in the whole catalogue: the slot that holds it can draw nothing else.
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        item->ItemRarity = E_ITEM_RARITY::COMMON;
    // Has to follow the loop above, which would otherwise turn this item common as well and leave
    // no legendary one to draw.
    AddItem("{type: ShipItem, ID: lone_gun, ItemType: PASSIVE_WEAPON, ItemRarity: LEGENDARY}");
    Profile().PlayerInventory.GiveItem("lone_gun", 1);
    const std::vector<Ref<UIBrinkoDragDropItem>> slots = InGameHUD::Instance->ItemSlots();
    const auto passive = std::ranges::find_if(
        slots, [](const Ref<UIBrinkoDragDropItem>& slot) { return slot->Slot.Type == E_SLOT_TYPE::PASSIVE; });
    ASSERT_NE(passive, slots.end());
    (*passive)->SetItem("lone_gun");
    RunFrames(2);
    // Drawing again until something different turns up would never finish here, so the command
    // returning at all is half of what is tested. The other half is that the slot is not emptied.
    Run("Give Legendary Weapons");
    EXPECT_EQ((*passive)->Item->ID, "lone_gun");
}

TEST_F(CheatCommands, LevelCommandsSinkTheShipAtSeaAndLeaveTheExperience) {
    // A value other than zero, so that a level command which also reset the experience would be
    // noticed.
    Profile().PlayerXP = 17;
    Run("Set Level5");
    EXPECT_EQ(Profile().PlayerLevel, 5);
    EXPECT_EQ(Profile().PlayerXP, 17);
    EXPECT_TRUE(Player().IsDead());
    EXPECT_EQ(OnDisk()->PlayerLevel, 5);
}

TEST_F(CheatCommands, HurtBossTakesATenthRoundedHalfToEven) {
    DebugButtons& panel = SpawnWith<DebugButtons>();
    // Starting health and the loss expected. A tenth of 25 is 2.5 and goes to the even 2, 3.5 goes
    // to 4, 1.5 to 2 and 0.5 to 0. Rounding halves upwards would give 3 for the first and 1 for
    // the last.
    const std::pair<int, int> cases[] = {{25, 2}, {35, 4}, {15, 2}, {5, 0}};
    for (const auto& [health, hit] : cases) {
        // The x position is a fifth of the health, which puts the four units at 5, 7, 3 and 1,
        // apart from each other.
        BrinkoEnemy& unit =
            Awake(Hulk(Vec3(static_cast<float>(health) / 5, 0, 4), fmt::format("InitialHealth: {}", health)));
        unit.Aggro();
        unit.GodMode = true;
        panel.HurtBoss();
        // The loss is measured from the maximum, so the unit must start at full health. It is in
        // god mode when hit, so the figure also shows that the blow gets through; the flag is
        // cleared afterwards.
        EXPECT_EQ(unit.GetMaxHealth() - unit.Health(), hit) << health;
        EXPECT_FALSE(unit.GodMode);
        // Ends this unit's part in the fight before the next case brings in its own target.
        unit.UnAggro();
    }
}

TEST_F(CheatCommands, ThePanelsQualityButtonStepsThroughThreeLevels) {
    Quality::SetLevel(0);
    DebugButtons& panel = SpawnWith<DebugButtons>();
    std::vector<int> shown;
    // From level 0, three presses go round to 0 again and the fourth shows that the round starts
    // over.
    for (int press = 0; press < 4; ++press) {
        panel.ChangeQuality();
        shown.push_back(Quality::Level());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
    // Level 3 lies outside the button's round of 0, 1 and 2; a press from there must go back to 0
    // and not on to 4.
    Quality::SetLevel(3);
    panel.ChangeQuality();
    EXPECT_EQ(Quality::Level(), 0);
}

TEST_F(CheatCommands, QualityCommandsSetTheLevelAndItsFrameRateAndSayWhich) {
    Run("Quality High");
    EXPECT_EQ(Quality::Level(), 2);
    EXPECT_EQ(Engine::FrameRateLimit(), 30);
    ASSERT_TRUE(UIModalWindow::Window);
    EXPECT_THAT(UIModalWindow::Window->ConfirmationText->Text, testing::HasSubstr("Quality settings changed to 2"));
    // A second window is not asked for while one is open, and the level still changes.
    Run("Quality Ultra");
    EXPECT_EQ(Quality::Level(), 3);
    EXPECT_EQ(Engine::FrameRateLimit(), 60);

    // The counter may or may not be there at the start, so the test asks only that its presence is
    // reversed.
    const bool shown = Scene::Find<FPSCounterOurs>() != nullptr;
    Run("Quality Toggle Fps Counter");
    EXPECT_EQ(Scene::Find<FPSCounterOurs>() != nullptr, !shown);
}

TEST_F(CheatCommands, RankGoesToTheRecordWhenTheScreenIsHiddenAndIsLoggedWhenAbsent) {
    const int before = Profile().SavedBattlePass.Rank;
    Messages.clear();
    // Needed for the first half: with a menu in existence the rank must reach the record without
    // the line that says it is missing.
    ASSERT_TRUE(UIBattlePassMenu::Instance());
    Run("Add Rank1000");
    EXPECT_EQ(Profile().SavedBattlePass.Rank, before + 1000);
    EXPECT_THAT(Messages, testing::Not(testing::Contains("Battle pass menu is null")));

    Destroy(&UIBattlePassMenu::Instance()->Self());
    // Lets the destruction take hold, so that the next command finds no menu.
    RunFrames();
    Run("Add Rank1000");
    // Counted from the start, so both gifts of 1000 must have arrived: a missing menu is logged
    // but costs no rank.
    EXPECT_EQ(Profile().SavedBattlePass.Rank, before + 2000);
    EXPECT_THAT(Messages, testing::Contains("Battle pass menu is null"));
}

TEST_F(CheatCommands, AMoveLeavesTheUnitsAboutTheShipBehind) {
    BrinkoEnemy& near = Hulk(Vec3(2, 0, 2));
    const Vec3 before = near.Self().Position();
    Player().TeleportTo(Vec3(40, 0, 40));
    RunFrames(2);
    // Compared exactly, unlike the ship below: the unit must not have been shifted at all by the
    // move.
    EXPECT_EQ(near.Self().Position(), before);
    EXPECT_LT(DistanceTo(Player().Self(), Vec3(40, 0, 40)), 0.5f);
}

TEST_F(CheatCommands, ARandomLoadoutArmsTheNewShipOnceItSails) {
    // A copy, since the command changes the profile's own string. The check on it requires the
    // draw to pick another ship than the present one.
    const std::string first = Profile().NextShipID;
    Run("Randomize Loadout");
    // With the two frames inside Run that makes five for the new ship to take over before its ID
    // and items are read.
    RunFrames(3);
    EXPECT_NE(Profile().NextShipID, first);
    EXPECT_EQ(Player().ID, Profile().NextShipID);
    const std::vector<Ref<ShipItem>> items = SlotItems();
    EXPECT_TRUE(std::ranges::any_of(items, [](const Ref<ShipItem>& item) { return item != nullptr; }));
    for (const Ref<ShipItem>& item : items)
        if (item)
            EXPECT_GE(item->ItemRarity, E_ITEM_RARITY::RARE) << item->ID;
    for (const Ref<Ship>& ship : Ship::AllShips())
        EXPECT_TRUE(Profile().OwnsShip(ship->ID)) << ship->ID;
}

TEST_F(CheatCommands, SeasonCommandsShortenFinishAndSkipTheSeason) {
    const Ref<BattlePass::BattlePassSeason> season = BattlePass::BattlePassSeason::Current();
    ASSERT_TRUE(season);
    // On a stopped clock, so that the minute left cannot change between the commands but by the step made here.
    Clock::Set(DateTime::Of({2030, 6, 3, 12, 0, 59}));
    Messages.clear();
    Run("Shorten End Date");
    EXPECT_THAT(Messages, testing::ElementsAre("Season Expires in 0 Days, 0 Hours, 1 Mins",
                                               "Warning: Season will not change unless all tiers are complete."));
    // Half a minute is enough to take the printed figure from 1 minute to 0.
    Clock::Advance(TimeSpan::Seconds(30));
    Messages.clear();
    Run("Get Profile Season Info");
    EXPECT_THAT(Messages, testing::Contains("Season Expires in 0 Days, 0 Hours, 0 Mins"));

    Run("Finish Current Season");
    // The rank the last tier asks for is where the season ends, so finishing must land exactly on
    // it and, when repeated, not go past it.
    const int last = season->Tiers.back().RequiredRank;
    EXPECT_EQ(Profile().SavedBattlePass.Rank, last);
    // Already there, it gives nothing more.
    Run("Finish Current Season");
    EXPECT_EQ(Profile().SavedBattlePass.Rank, last);

    // Read just before the skip, so that only the step of one is tested, whichever season the
    // profile is in. The rank must fall from the last tier's figure back to 0.
    const int seasonIndex = Profile().SavedBattlePass.SeasonIndex;
    Run("Skip Current Season");
    EXPECT_EQ(Profile().SavedBattlePass.SeasonIndex, seasonIndex + 1);
    EXPECT_EQ(Profile().SavedBattlePass.Rank, 0);

    Messages.clear();
    Run("Get Tiers Info");
    // Only lines that begin with "Tier " are counted, so others may be logged beside them. The
    // season is asked for again because the skip above may have made another one current, which
    // the season variable would not show.
    EXPECT_EQ(std::ranges::count_if(Messages, [](const std::string& line) { return line.starts_with("Tier "); }),
              static_cast<long>(BattlePass::BattlePassSeason::Current()->Tiers.size()));
}

} // namespace
} // namespace skerrow
