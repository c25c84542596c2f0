// Words that hold the loaded profile against a saved file: what a captain would miss, or find twice, if a restart
// lost or repeated something.

#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "devtools/playtest/words/saves/PassPay.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/SlotType.h"

#include <filesystem>
#include <map>

namespace skerrow::playtest {
namespace {

/// The parts of a profile that play earns and spends, each under its name.
using Record = std::map<std::string, std::string>;

/// A ship's fittings, slot by slot. An empty slot counts as none, so that a ship given and not yet fitted out, whose
/// slots are not laid out until the game loads her, reads the same once they are.
std::string FittingsOf(const skerrow::PlayerShip& ship) {
    std::string text;
    // The order of the slot types is fixed, so that equal fittings always give equal texts.
    for (const E_SLOT_TYPE slotType : {E_SLOT_TYPE::ACTIVE, E_SLOT_TYPE::PASSIVE, E_SLOT_TYPE::SUMMON}) {
        const std::vector<std::string> slots = ship.GetItemsBySlot(slotType);
        // The index counts empty slots too, though they are not printed: with only the second
        // active slot filled, the text holds [1] and not [0]. An item moved to another slot
        // therefore shows as a difference.
        for (size_t i = 0; i < slots.size(); ++i)
            if (!slots[i].empty())
                text += fmt::format("{}{}[{}] {}", text.empty() ? "" : " ", EnumName(slotType), i, slots[i]);
    }
    return text;
}

// Flattens a profile into named texts, so that two of them can be compared without knowing their
// types. Both sides of a comparison must come from here, as the texts have to match to the letter.
// What is not put in the record is not compared, so a new kind of earning needs an entry. The
// probes below look up "chapter", "level", "purse" and "ship" by name, and `at` throws if one is
// renamed.
Record RecordOf(const PlayerProfile& profile) {
    const Inventory& inventory = profile.PlayerInventory;
    const Currency purse = inventory.PlayerCurrency;
    Record record{
        {"chapter", profile.SavedStory.CurrentStoryID + (profile.SavedStory.DidComplete ? " done" : "")},
        {"level", fmt::format("{} ({} xp)", profile.PlayerLevel, profile.PlayerXP)},
        {"purse", fmt::format("{} gold, gems {} {} {} {}", purse.Gold, purse.Emerald, purse.Sapphire, purse.Ruby,
                              purse.Diamond)},
        {"goods", fmt::format("{}", inventory.PlayerGoods)},
        {"dabloons", fmt::format("{} and {} uncollected", inventory.CollectedDabloons, profile.UncollectedDabloons)},
        {"keys", fmt::format("{} {} {} {}", profile.CommonNumKeys, profile.UncommonNumKeys, profile.RareNumKeys,
                             profile.LegendaryNumKeys)},
        {"ship", profile.NextShipID},
    };
    // The prefix keeps an item, a ship and a mission apart even if they share an ID. An item held
    // with a count of 0 reads "0", which differs from having no entry.
    for (const PlayerItem& item : inventory.PlayerItems)
        record["item " + item.ID] = fmt::format("{}", item.Count);
    for (const auto& [rarity, count] : inventory.SavedChests)
        record[fmt::format("chest {}", EnumName(rarity))] = fmt::format("{}", count);
    // These chests are counted apart from the ones above, so a chest that moves from one store to
    // the other shows as two differences.
    for (const auto& [rarity, count] : inventory.SavedGameChests)
        record[fmt::format("found chest {}", EnumName(rarity))] = fmt::format("{}", count);
    for (const skerrow::PlayerShip& ship : profile.PlayerShips)
        record["ship " + ship.ShipId] = FittingsOf(ship);
    // The mission's info is part of the text, so a mission whose info changed differs even when
    // its progress is the same.
    for (const SavedMissionData& mission : profile.SavedMissions)
        record["mission " + mission.ID] =
            fmt::format("{} of {} [{}]", mission.CurrentProgress, mission.TargetProgress, mission.MissionInfo);
    return record;
}

/// What differs between the two, one "name: saved -> now" each, or an empty text.
std::string Differences(const Record& saved, const Record& now) {
    // Gathers the names of both sides, with the saved value first and the present one second. A
    // name that only one side has leaves the other value empty, so things lost and things gained
    // both come out.
    std::map<std::string, std::pair<std::string, std::string>> both;
    for (const auto& [name, value] : saved)
        both[name].first = value;
    for (const auto& [name, value] : now)
        both[name].second = value;
    std::string differences;
    // The map is sorted, so the lines come in the order of their names. Each opens with its own
    // line break, to follow the caller's heading: keys of "1 0 0 0" saved and "2 0 0 0" now give
    // "keys: 1 0 0 0 -> 2 0 0 0".
    for (const auto& [name, values] : both)
        if (values.first != values.second)
            differences += fmt::format("\n    {}: {} -> {}", name, values.first.empty() ? "none" : values.first,
                                       values.second.empty() ? "none" : values.second);
    return differences;
}

const Command expectAsSaved(
    "expect-as-saved FOLDER",
    "Fails unless the loaded profile's chapter and its counters, level, purse, ships and items are as in the file of "
    "its name in that folder of the data folder, with what the pirate pass has paid since: the tiers that the file "
    "held reached and unclaimed, which every launch pays, and which the profile now holds claimed.",
    [](Playthrough&, Arguments& arguments) {
        const PlayerProfile& profile = LoadedProfile();
        const Files::Path file =
            Files::DataFolder() / arguments.Text() / (profile.PlayerName + std::string(PlayerProfile::FileExtension));
        std::string damage;
        // The reader reports in two ways, a null profile or a text in `damage`, and either one
        // fails the command. A profile read with damage would otherwise be compared as if it were
        // whole.
        const Held<PlayerProfile> saved = PlayerProfile::XmlToProfile(file.string(), damage);
        if (!saved || !damage.empty())
            throw Failure(fmt::format("{} cannot be read: {}", file.string(), damage));
        // The pass's progress is taken from the saved profile as it was read, before the pay is
        // added to it below.
        const std::vector<BattlePass::BattlePassTierReward> paid = PassPaidSince(PassProgress::Of(*saved), profile);
        // Index counts from 0, so the first tier prints as tier 1.
        for (const BattlePass::BattlePassTierReward& reward : paid)
            fmt::print("pirate pass paid since the save: tier {}, {}\n", reward.Index + 1, reward.ToString());
        // The pay is added to the saved copy and not taken from the loaded profile, which stays
        // untouched. With 100 gold in the file and 50 paid by the pass since, the captain must now
        // hold 150. The copy is not written back to the disk.
        CreditPassPay(*saved, paid);
        if (const std::string differences = Differences(RecordOf(*saved), RecordOf(profile)); !differences.empty())
            throw Failure(fmt::format("the captain is not as saved:{}", differences));
    });

// Copies the file and not the profile in memory, so what was earned after the last save is not in
// the copy. The file keeps its name, because `expect-as-saved` looks for it by the loaded
// profile's name.
const Command keepSave("keep-save FOLDER",
                       "Copies the loaded profile's file, as it was last saved, into that folder of the data folder, "
                       "for `expect-as-saved` after a restart.",
                       [](Playthrough&, Arguments& arguments) {
                           const PlayerProfile& profile = LoadedProfile();
                           const Files::Path folder = Files::DataFolder() / arguments.Text();
                           std::filesystem::create_directories(folder);
                           // Without overwrite_existing a second `keep-save` into the same folder
                           // would throw, as copy_file refuses a target that exists.
                           std::filesystem::copy_file(
                               PlayerProfile::ProfileFilePath(profile.PlayerName),
                               folder / (profile.PlayerName + std::string(PlayerProfile::FileExtension)),
                               std::filesystem::copy_options::overwrite_existing);
                       });

const Probe savedChapter("saved-chapter NAME",
                         "The story chapter that a profile's file on disk holds, with \"done\" once it is complete.",
                         [](Arguments& arguments) {
                             const std::string file = PlayerProfile::ProfileFilePath(arguments.Text());
                             std::string damage;
                             // Reads a profile of its own from the disk, so the answer may lag
                             // behind the loaded one until the game saves.
                             const Held<PlayerProfile> saved = PlayerProfile::XmlToProfile(file, damage);
                             if (!saved || !damage.empty())
                                 throw Failure(fmt::format("{} cannot be read: {}", file, damage));
                             return RecordOf(*saved).at("chapter");
                         });

const Probe captain("captain", "The loaded profile's chapter, level, purse and ship, in one line.", [](Arguments&) {
    const Record record = RecordOf(LoadedProfile());
    // The purse needs no label here, since its text already names the gold and the gems.
    return fmt::format("chapter {}, level {}, {}, ship {}", record.at("chapter"), record.at("level"),
                       record.at("purse"), record.at("ship"));
});

} // namespace
} // namespace skerrow::playtest
