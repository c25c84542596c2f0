/*
 * Adds script words for development runs, cheats, jumps along the story and readings of the ship,
 * the profile and the scene. Each word is a constant whose constructor enters it in the table of
 * its kind, so nothing here calls them by name; the script finds them there. Commands change the
 * game and then play frames or wait, so that the next line of a script sees the result. Probes
 * only read, and throw Missing where waiting may help and Failure where it would not. The story
 * words share LoadedChapter, in which an empty id means that no chapter is loaded.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/debug/DevelopmentRun.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "game/items/ShipItem.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"
#include "game/world/volumes/ShopAccessVolume.h"

#include <limits>
#include <memory>

namespace skerrow::playtest {
namespace {

// A bound on the jumps, so that an id that the chain never reaches ends in a failure and not in an
// endless loop.
constexpr int MostStoryJumps = 40;
constexpr double ChapterPatience = 10;

/// The script's own front end: one instance of each command class for as long as the script runs.
BrinkoCheats::CommandSet& ScriptCommands() {
    // Built at the first use and then kept, since story-jump holds on to one of its commands while
    // many frames go by.
    static std::unique_ptr<BrinkoCheats::CommandSet> commands;
    if (!commands)
        commands = std::make_unique<BrinkoCheats::CommandSet>();
    return *commands;
}

// Turns a caption that matches no command into a Failure that quotes it, so callers always get a
// command to invoke.
const BrinkoCheats::Command& CommandCaptioned(const std::string& caption) {
    const BrinkoCheats::Command* command = ScriptCommands().Find(caption);
    if (!command)
        throw Failure(fmt::format("no cheat is captioned \"{}\"", caption));
    return *command;
}

// The empty string covers both a missing mission manager and a manager with no chapter loaded.
// Callers that must tell a chapter from none test for it.
std::string LoadedChapter() {
    const Ref<StoryMission> chapter =
        MissionManager::Instance ? MissionManager::Instance->GetLoadedStoryMission() : nullptr;
    return chapter ? chapter->ID : std::string();
}

const Command develop("develop", "Makes the run a development run, as `skerrow --develop` does. It comes first.",
                      [](Playthrough& play, Arguments&) {
                          // The launch hook below has to be in place before the game starts, so a
                          // game already running is refused.
                          if (play.IsRunning())
                              throw Failure("develop comes before any other command, start included");
                          // Handed over as a launch action and not done here, because no game is
                          // running yet when the word is read. The flag is set before Begin is
                          // called.
                          play.OnEveryLaunch([] {
                              BrinkoDebug::IsDevelopmentRun = true;
                              DevelopmentRun::Begin();
                          });
                      });

const Command cheat("cheat \"CAPTION\"", "Runs the cheat of that caption, as its button in the console does.",
                    [](Playthrough& play, Arguments& arguments) {
                        const BrinkoCheats::Command& command = CommandCaptioned(arguments.Text());
                        command.Invoke();
                        // One frame goes by before the next line of the script, so that the game
                        // can act on what the cheat changed.
                        play.Frame();
                    });

const Command storyJump(
    "story-jump ID", "Runs \"Next Story Mission\" until the chapter of that id is loaded, at most 40 times.",
    [](Playthrough& play, Arguments& arguments) {
        const std::string wanted = arguments.Text();
        const BrinkoCheats::Command& next = CommandCaptioned("Next Story Mission");
        // The function returns what is still in the way, and an empty text once a chapter is
        // loaded. Jumping before that would leave no chapter to compare with.
        play.WaitOut([] { return LoadedChapter().empty() ? std::string("no story chapter is loaded") : std::string(); },
                     ChapterPatience);
        // No jump is made when the wanted chapter is loaded already. The limit is tested before
        // each jump, so a chapter reached by the 40th jump still counts, and only the need for a
        // 41st fails.
        for (int jumps = 0; LoadedChapter() != wanted; ++jumps) {
            if (jumps == MostStoryJumps)
                throw Failure(fmt::format("{} jumps did not reach {}; the story stands at {}", MostStoryJumps, wanted,
                                          LoadedChapter()));
            // Noted before the cheat runs, as a change from this id is the only sign that the jump
            // has worked.
            const std::string before = LoadedChapter();
            next.Invoke();
            // The next chapter may come a few frames later, behind its reward's screens.
            play.WaitOut(
                [&] {
                    // Both texts are reasons to go on waiting. No chapter at all may be just the
                    // gap between two, so it is not taken for the end of the story until the
                    // patience runs out.
                    const std::string now = LoadedChapter();
                    if (now.empty())
                        return fmt::format("the story ended after {} without reaching {}", before, wanted);
                    return now == before ? fmt::format("the story stays at {}", before) : std::string();
                },
                ChapterPatience);
        }
    });

// Chapters out of the chain are reached as a save made on them would hold them: written as the current chapter, and
// given in place of the running one.
const Command storySet("story-set ID", "Makes the chapter of that id the current one, in place of the running chapter.",
                       [](Playthrough& play, Arguments& arguments) {
                           const std::string wanted = arguments.Text();
                           MissionManager* missions = MissionManager::Instance.Get();
                           if (!missions || !PlayerProfile::LoadedProfile)
                               throw Missing("no mission manager or profile");
                           // Checked before anything is changed, so an unknown id leaves the
                           // running chapter and the profile as they were.
                           if (!StoryMission::GetStoryMission(wanted))
                               throw Failure(fmt::format("no story chapter has the id {}", wanted));
                           // The running chapter is cancelled before the new one is given, so that
                           // the new one takes its place and does not join it.
                           if (const Ref<StoryMission> running = missions->GetLoadedStoryMission())
                               missions->CancelMission(running.Get());
                           PlayerProfile::LoadedProfile->SaveStory(wanted, false);
                           missions->GiveStoryMission(wanted);
                           play.Frame();
                           // Giving the mission is not taken as proof: the loaded chapter is read
                           // back after a frame, and the command fails if it is another.
                           if (LoadedChapter() != wanted)
                               throw Failure(fmt::format("the story stands at {}, not {}", LoadedChapter(), wanted));
                       });

// A ship without a rigid body is treated like no ship at all. Both throw Missing, so a script can
// wait until the ship is there.
const Probe shipSpeed("ship-speed", "How fast the ship's hull moves over the water.", [](Arguments&) {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship || !ship->RigidbodyComponent())
        throw Missing("there is no ship");
    return Length(ship->RigidbodyComponent()->Velocity);
});

// Reads the file afresh each time and leaves the loaded profile alone, so it shows what was really
// saved. A file that cannot be read throws Failure, not Missing, so `wait until` does not wait for
// it to appear.
const Probe savedLevel("saved-level NAME", "The level that a profile's file on disk holds.", [](Arguments& arguments) {
    const std::string file = PlayerProfile::ProfileFilePath(arguments.Text());
    const Held<PlayerProfile> saved = PlayerProfile::XmlToProfile(file);
    if (!saved)
        throw Failure(fmt::format("{} cannot be read", file));
    return saved->PlayerLevel;
});

const Probe unownedWeapons("unowned-weapons",
                           "How many items of the catalogue, consumables and fetch cargo aside, the profile lacks.",
                           [](Arguments&) {
                               const Inventory* inventory = PlayerProfile::LoadedInventory();
                               if (!inventory)
                                   throw Missing("no profile is loaded");
                               // Each item type but CONSUMABLE counts. Of 50 items with 8
                               // consumables and 2 pieces of fetch cargo, a profile that owns 30
                               // of the rest lacks 10.
                               return std::ranges::count_if(ShipItem::AllItems(), [&](const Ref<ShipItem>& item) {
                                   return item->ItemType != E_ITEM_TYPE::CONSUMABLE &&
                                          !ShipItem::IsFetchItem(item->ID) && !inventory->OwnsItem(item->ID);
                               });
                           });

const Probe shopDistance("shop-distance", "How far across the water the ship lies from the nearest harbour.",
                         [](Arguments&) -> Reading {
                             const Ref<Ship> ship = GameManager::GetPlayer();
                             if (!ship)
                                 throw Missing("there is no ship");
                             // Any harbour is nearer than infinity, so the first one found
                             // replaces it. In a scene without harbours the probe reports infinity
                             // and does not throw.
                             float nearest = std::numeric_limits<float>::infinity();
                             for (const Ref<ShopAccessVolume>& shop : Scene::FindAll<ShopAccessVolume>())
                                 nearest = std::min(nearest, DistanceTo(shop->Self(), ship->Self()));
                             return nearest;
                         });

// As a float the age prints with at most nine significant digits, which keeps the text of the
// reading short.
const Probe sceneAge("scene-age", "The seconds of game time since the scene loaded.",
                     [](Arguments&) -> Reading { return static_cast<float>(Scene::Age()); });

} // namespace
} // namespace skerrow::playtest
