/*
 * Lets playtest scripts narrow which side missions are on offer, measure what a stretch of play
 * earned, and put or steer the ship to where side missions are. The earnings probes work as a pair
 * with a note: a noting command stores the purse, the ships and the pirate pass's progress in this
 * namespace's variables, and a later probe subtracts them from the loaded profile, along with what
 * the pass paid meanwhile. The note must therefore come before the probe. The hut words all ask
 * MissionGiver for the huts around a position, and the sailing word follows the target positions
 * of the running side missions.
 */
#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "devtools/playtest/words/saves/PassPay.h"
#include "engine/base/Lists.h"
#include "engine/scene/Scene.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/profile/Inventory.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/barges/Barge.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/map/Waypoint.h"

#include <algorithm>
#include <set>

namespace skerrow::playtest {
namespace {

const Command offerOnly("offer-only ID...",
                        "Lets huts offer only the side missions of these ids, from this launch on; the story's "
                        "chapters stay.",
                        [](Playthrough& play, Arguments& arguments) {
                            // A set drops ids given twice. With no ids at all it stays empty, and
                            // then every mission that is not a story mission is taken out below.
                            std::set<std::string> ids;
                            while (!arguments.AtEnd())
                                ids.insert(arguments.Text());
                            // The ids are captured by value because the callback outlives this
                            // handler, whose locals are gone by the next launch.
                            play.OnEveryLaunch([ids] {
                                // AllMissions hands its list out as const; the cast lets the
                                // game's own catalogue be edited in place, so whatever reads the
                                // list afterwards finds the shortened one.
                                auto& catalogue = const_cast<std::vector<Ref<Mission>>&>(Mission::AllMissions());
                                std::erase_if(catalogue, [&](const Ref<Mission>& mission) {
                                    return !As<StoryMission>(mission) && !ids.contains(mission->ID);
                                });
                            });
                        });

const Command worldSeed("world-seed N",
                        "Gives the loaded profile that world seed and saves it; the next restart builds that world.",
                        [](Playthrough&, Arguments& arguments) {
                            // Only the profile changes here, so a script has to restart before it
                            // looks at the new world.
                            PlayerProfile::LoadedProfile->WorldSeed = arguments.Integer();
                            PlayerProfile::SaveProfile();
                        });

const Command questsOutOfReach("quests-out-of-reach",
                               "Sets every daily quest of the loaded profile so far off that none is finished, and "
                               "none pops up, on a long voyage.",
                               [](Playthrough&, Arguments&) {
                                   for (const Held<DailyQuest>& quest :
                                        PlayerProfile::LoadedProfile->CurrentDailyQuests)
                                       if (quest)
                                           quest->TargetValue = 1'000'000'000;
                                   // Saved once after the loop, so the raised targets are in the
                                   // stored profile too.
                                   PlayerProfile::SaveProfile();
                               });

/// What the purse and the pirate pass held when a script last noted them.
Currency notedPurse;
// Written together with notedPurse by note-gold, so both describe the same moment. Until that
// command runs they hold their default values, and the gold and gem probes count from those.
PassProgress notedPass;

/// The currencies of the pirate pass's tiers paid since the note, which a launch pays once their rank is reached.
Currency PassPayInPurseSinceNote() {
    const PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    // Reached since the note or before it, a tier claimed since was paid since.
    PassProgress then = notedPass;
    // The rank is raised on the copy, which leaves the note as it was taken for the next reading.
    then.Rank = profile.SavedBattlePass.Rank;
    return PurseOf(PassPaidSince(then, profile));
}

const Command noteGold("note-gold",
                       "Notes the loaded profile's gold and gems, which `gold-since-note` and `gems-since-note` count "
                       "from.",
                       [](Playthrough&, Arguments&) {
                           notedPurse = PlayerProfile::LoadedProfile->PlayerInventory.GetCurrency();
                           notedPass = PassProgress::Of(*PlayerProfile::LoadedProfile);
                       });
const Probe goldSinceNote("gold-since-note",
                          "The gold gained since `note-gold`, or lost when below 0, beside the gold of the pirate "
                          "pass's tiers paid since, which a launch pays once their rank is reached.",
                          [](Arguments&) -> Reading {
                              // With 500 gold noted, 800 in the purse now and 200 of it paid by
                              // the pass, this reads 800 - 500 - 200 = 100. Gold spent since the
                              // note lowers the reading in the same way, so a purchase can take it
                              // below 0.
                              return PlayerProfile::LoadedProfile->PlayerInventory.GetCurrency().Gold -
                                     notedPurse.Gold - PassPayInPurseSinceNote().Gold;
                          });
const Probe goldSinceNoteUnboosted(
    "gold-since-note-unboosted",
    "As `gold-since-note`, with a running gold boost taken back out: the pay as it stood before the boost doubled it.",
    [](Arguments&) -> Reading {
        const Inventory& inventory = PlayerProfile::LoadedProfile->PlayerInventory;
        // A sample amount put through the boost to learn its factor, large enough that a
        // fractional factor survives in whole numbers.
        constexpr int Unit = 1000;
        const int gained = inventory.GetCurrency().Gold - notedPurse.Gold - PassPayInPurseSinceNote().Gold;
        // Boosted(1000) gives 2000 while gold is doubled, so a gain of 600 reads 600 * 1000 / 2000
        // = 300; with no boost it gives 1000 and the gain stays 600. The factor is the one in
        // force at the reading, so the probe fits a stretch on which the boost did not change. The
        // max keeps the divisor from being 0, and the division drops any fraction.
        return gained * Unit / std::max(inventory.Boosted(Unit, E_PERK_TYPE::GOLD), 1);
    });
const Probe paymentsOwed("payments-owed",
                         "How many payments the run still owes the player, such as coins swept up and not yet "
                         "counted into the purse, which closing the game makes at once.",
                         [](Arguments&) -> Reading {
                             const GameManager* game = GameManager::Instance();
                             // Without a GameManager nothing can be waiting, so the reading is 0
                             // and not a failure. Entries that are empty or carry no action are
                             // left out of the count.
                             return game ? static_cast<int>(std::ranges::count_if(
                                               game->WaitingPayments,
                                               [](const TimedAction& entry) { return entry && entry->Action; }))
                                         : 0;
                         });
const Probe gemsSinceNote("gems-since-note EMERALD|SAPPHIRE|RUBY|DIAMOND",
                          "The gems of that currency gained since `note-gold`, or lost when below 0, beside those of "
                          "the pirate pass's tiers paid since.",
                          [](Arguments& arguments) -> Reading {
                              const std::string name = arguments.Text();
                              const std::optional<E_CURRENCY_TYPE> type = ParseEnum<E_CURRENCY_TYPE>(name);
                              // A name that is no currency fails the script at once, where a
                              // reading of 0 would look like no gain.
                              if (!type)
                                  throw Failure(fmt::format("no currency {}", name));
                              return PlayerProfile::LoadedProfile->PlayerInventory.GetCurrencyAmount(*type) -
                                     notedPurse.GetCurrencyAmount(*type) -
                                     PassPayInPurseSinceNote().GetCurrencyAmount(*type);
                          });

/// The ships that the captain owned, and what the pirate pass had paid, when a script last noted them.
std::vector<std::string> notedShips;
// Kept apart from notedPass so that note-ships and note-gold can be given at different moments
// without disturbing each other's count.
PassProgress notedPassForShips;

const Command noteShips("note-ships",
                        "Notes the ships that the loaded profile owns, which `ships-since-note` counts from.",
                        [](Playthrough&, Arguments&) {
                            // Emptied first, so a second note replaces the earlier one and does
                            // not add to it.
                            notedShips.clear();
                            for (const skerrow::PlayerShip& ship : PlayerProfile::LoadedProfile->PlayerShips)
                                notedShips.push_back(ship.ShipId);
                            notedPassForShips = PassProgress::Of(*PlayerProfile::LoadedProfile);
                        });
const Probe shipsSinceNote("ships-since-note",
                           "The ships gained since `note-ships`, beside those that the pirate pass's tiers paid since.",
                           [](Arguments&) -> Reading {
                               const PlayerProfile& profile = *PlayerProfile::LoadedProfile;
                               PassProgress then = notedPassForShips;
                               // As for the gold, the note's rank is brought up to the present
                               // one, so that tiers claimed since the note count as paid whether
                               // their rank was reached before it or after.
                               then.Rank = profile.SavedBattlePass.Rank;
                               // With 2 ships noted, 4 owned now and 1 of them from the pass, the
                               // reading is 4 - 2 - 1 = 1.
                               return CountOf(profile.PlayerShips) - CountOf(notedShips) -
                                      ShipsOf(PassPaidSince(then, profile), notedShips);
                           });

const Probe barges("barges", "How many barges the ship has in tow.",
                   [](Arguments&) -> Reading { return CountOf(Barge::Barges()); });

const Probe hutsInReach("huts-in-reach", "How many idle huts of the ship's waters lie 35 to 150 from it.",
                        [](Arguments&) -> Reading {
                            return CountOf(MissionGiver::FindNearestInRange(PlayerShip().Self().Position(), {35, 150}));
                        });

// The upper bound of a million stands for no bound, so the search that huts-in-reach limits to a
// band takes in huts at any distance on the map.
const Probe idleHuts("idle-huts", "How many idle huts the ship's waters hold.", [](Arguments&) -> Reading {
    return CountOf(MissionGiver::FindNearestInRange(PlayerShip().Self().Position(), {0, 1e6f}));
});

const Probe widestReach("widest-reach", "The most idle huts of the ship's waters that lie 35 to 150 from one of them.",
                        [](Arguments&) -> Reading {
                            // Starting from 0 makes the reading 0 when the waters hold no idle
                            // hut. A hut never counts itself, as its distance of 0 is below the 35
                            // where the band begins.
                            int most = 0;
                            for (const Ref<MissionGiver>& hut :
                                 MissionGiver::FindNearestInRange(PlayerShip().Self().Position(), {0, 1e6f}))
                                most = std::max(
                                    most, CountOf(MissionGiver::FindNearestInRange(hut->Self().Position(), {35, 150})));
                            return most;
                        });

const Command moorByHutReaching(
    "moor-by-hut-reaching N DISTANCE",
    "Puts the ship that far south of the hut of its waters, idle or calling, that has the most other idle huts 35 "
    "to 150 away, facing it; fails when that is fewer than N.",
    [](Playthrough&, Arguments& arguments) {
        const int wanted = arguments.Integer();
        const auto distance = static_cast<float>(arguments.Number());
        Ship& ship = PlayerShip();
        Ref<MissionGiver> widest;
        // Below any possible count, so the first hut of the locale is taken even when it reaches
        // no other. That also means widest is set before the tie check reads its id.
        int most = -1;
        // Taken from where the ship lies before she is moved, since that decides which huts are
        // candidates.
        const E_WORLD_LOCALE locale = ChunkManager::Current->GetLocaleByPosition(ship.Self().Position());
        for (const Ref<MissionGiver>& hut : Scene::FindAll<MissionGiver>())
            if (hut && hut->Locale == locale)
                if (const int reach = CountOf(MissionGiver::FindNearestInRange(hut->Self().Position(), {35, 150}));
                    reach > most || (reach == most && hut->InstanceId() < widest->InstanceId())) {
                    // Huts with equal reach are settled by the lower instance id, so the choice
                    // does not hang on the order in which FindAll lists them.
                    most = reach;
                    widest = hut;
                }
        // With no hut in the locale most is still -1, so for an N of 0 or more this throws before
        // widest is read.
        if (most < wanted)
            throw Failure(fmt::format("no hut has {} others in reach, only {}", wanted, most));
        // South is towards lower z: for a hut at x 10, z 40 and a distance of 15 the ship goes to
        // x 10, z 25. With no turn she heads along rising z, which is towards the hut.
        const Vec3 at = Flat(widest->Self().Position()) + Vec3(0, 0, -distance);
        ship.Self().SetPose(at, FromEuler(0, 0, 0));
        // Set to the new place as moor does, so that the jump is not counted as distance sailed.
        ship.LastTransformPosition = at;
        InGameCamera::Instance()->SetToTargetPosition();
    });

/// The places that the running side mission sends the ship to, which its marks show.
std::vector<Vec3> JobPlaces() {
    // Gathered anew on each call from the active missions, which lets sail-to-job notice that a
    // place has gone. Without a mission manager, or with just story missions running, the list is
    // empty.
    std::vector<Vec3> places;
    if (MissionManager::Instance)
        for (Mission* mission : MissionManager::Instance->ActiveMissions)
            if (mission && !As<StoryMission>(mission))
                std::ranges::copy(mission->GenerateSaveData().TargetPositions, std::back_inserter(places));
    return places;
}

// Empty when no side mission names a place. Of two places equally far off, the one listed first is
// kept.
std::optional<Vec3> NearestJobPlace(const Ship& ship) {
    std::optional<Vec3> nearest;
    for (const Vec3 place : JobPlaces())
        if (!nearest || DistanceTo(place, ship.Self().Position()) < DistanceTo(*nearest, ship.Self().Position()))
            nearest = place;
    return nearest;
}

const Command sailToJob(
    "sail-to-job DISTANCE",
    "Steers with the helm keys for the place, of those that the running side mission sends the ship to, that is "
    "nearest now, as a player follows its marks, until the ship is that near it or has served it; off a shore that "
    "holds it, it sheers off and tries again.",
    [](Playthrough& play, Arguments& arguments) {
        const auto distance = static_cast<float>(arguments.Number());
        // Taken once: on the way the ship may serve another place, and that one is not sought.
        const std::optional<Vec3> mark = NearestJobPlace(PlayerShip());
        if (!mark)
            throw Failure("no side mission sends the ship anywhere");
        // The target is given for as long as the missions still list exactly that position; once
        // they do not, nullopt tells the sail that the place was served. It gets twice the usual
        // time limit.
        SailForPlace(play, [&] { return Contains(JobPlaces(), *mark) ? mark : std::nullopt; }, distance, SailLimit * 2);
    });

} // namespace
} // namespace skerrow::playtest
