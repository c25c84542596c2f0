/*
 * Lets scripts read how the story and side missions stand, and brings the ship to a mission hut by
 * placing it there or by steering. The counts run over the mission manager's active missions and
 * tell the two kinds apart by whether an entry casts to StoryMission. The words that deal with
 * calling huts share one list of huts in the MISSION state, gathered anew from the scene at each
 * call. Without a mission manager the probes throw Missing instead of reading as zero.
 */
#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/base/Lists.h"
#include "engine/scene/Scene.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

namespace skerrow::playtest {
namespace {

// Turns an absent manager into Missing, so that a script cannot mistake it for a manager that runs
// no missions.
MissionManager& Manager() {
    if (!MissionManager::Instance)
        throw Missing("there is no mission manager");
    return *MissionManager::Instance;
}

// Takes all huts of the scene and strikes out those in another state. The order is that of the
// scene search and says nothing about distance.
std::vector<Ref<MissionGiver>> BusyHuts() {
    std::vector<Ref<MissionGiver>> busy = Scene::FindAll<MissionGiver>();
    std::erase_if(busy, [](const Ref<MissionGiver>& hut) { return hut->State() != E_MISSION_GIVER_STATE::MISSION; });
    return busy;
}

const Probe story("story", "The id of the running story chapter, or none.", [](Arguments&) -> Reading {
    // Having no chapter is a proper answer here and reads as a word that scripts can compare,
    // unlike a missing manager, which throws.
    const Ref<StoryMission> chapter = Manager().GetLoadedStoryMission();
    return chapter ? chapter->ID : std::string("none");
});

// Counts to the end of the list instead of stopping at the first chapter, so that two chapters
// running at once show up as 2.
long RunningChapters() {
    return std::ranges::count_if(Manager().ActiveMissions, [](Mission* mission) { return As<StoryMission>(mission); });
}

const Probe chapters("chapters", "How many story chapters run.",
                     [](Arguments&) -> Reading { return RunningChapters(); });

// After the story's end no chapter comes back, so a captain taken up then is back once the run holds none.
const Probe storyBack("story-back",
                      "Whether the loaded captain's story runs as her file left it: her chapter, or none once the "
                      "story is complete.",
                      [](Arguments&) -> Reading {
                          // An unfinished story needs exactly one chapter: a count of 0 reads as
                          // false and so does 2. Once DidComplete is set, only 0 reads as true.
                          const bool ended = LoadedProfile().SavedStory.DidComplete;
                          return RunningChapters() == (ended ? 0 : 1);
                      });

const Probe sideMissions("side-missions", "How many side missions run.", [](Arguments&) -> Reading {
    // The null test keeps an empty entry of the list from being counted as a side mission merely
    // because it is no story chapter.
    return std::ranges::count_if(Manager().ActiveMissions,
                                 [](Mission* mission) { return mission && !As<StoryMission>(mission); });
});

const Probe sideMissionProgress("side-mission-progress", "The running side mission's count, as its card shows it.",
                                [](Arguments&) -> Reading {
                                    // The first side mission in the manager's order answers; if
                                    // several run, the others are not read.
                                    for (Mission* mission : Manager().ActiveMissions)
                                        if (mission && !As<StoryMission>(mission))
                                            return mission->GetProgressString();
                                    throw Missing("no side mission runs");
                                });

const Probe busyHuts("busy-huts", "How many mission huts call the player or own a mission.", [](Arguments&) -> Reading {
    // Called only for its check. The huts are found through the scene, so without this line a
    // missing manager would go unnoticed and the count would be given all the same.
    Manager();
    return CountOf(BusyHuts());
});

const Command unlockSideMissions("unlock-side-missions", "Lets the story allow side missions, as a later chapter does.",
                                 [](Playthrough&, Arguments&) {
                                     // Needs a loaded profile. The flag is changed in memory, and
                                     // this word does not save it.
                                     PlayerProfile::LoadedProfile->SavedStory.CanStartMissions = true;
                                 });

const Command moorByHut("moor-by-hut DISTANCE [busy]",
                        "Puts the ship that far south of the nearest idle hut of its locale, or of the hut that calls "
                        "it or owns a mission, "
                        "facing it.",
                        [](Playthrough&, Arguments& arguments) {
                            const float distance = static_cast<float>(arguments.Number());
                            const bool busy = arguments.Take("busy");
                            Ship& ship = PlayerShip();
                            // The search for idle huts starts at the ship and reaches out to
                            // 1,000,000 units, so that distance hardly limits it.
                            const auto huts =
                                busy ? BusyHuts() : MissionGiver::FindNearestInRange(ship.Self().Position(), {0, 1e6f});
                            // Points into `huts`, which therefore has to stay alive and unchanged
                            // until the pose is set. The strict comparison below keeps the first
                            // of two huts that are equally far.
                            const Ref<MissionGiver>* nearest = nullptr;
                            for (const Ref<MissionGiver>& hut : huts)
                                if (!nearest || DistanceTo(hut->Self().Position(), ship.Self().Position()) <
                                                    DistanceTo((*nearest)->Self().Position(), ship.Self().Position()))
                                    nearest = &hut;
                            if (!nearest)
                                throw Failure(busy ? "no hut calls the player" : "there is no idle hut in this locale");
                            // South is towards negative z: for a hut at (10, 0, 200) and a
                            // distance of 30 the ship is put at (10, 0, 170). With all angles zero
                            // she then looks along positive z, towards the hut.
                            const Vec3 at = Flat((*nearest)->Self().Position()) + Vec3(0, 0, -distance);
                            ship.Self().SetPose(at, FromEuler(0, 0, 0));
                            // The remembered position moves along with the pose, so that the jump
                            // leaves no difference between the two.
                            ship.LastTransformPosition = at;
                            InGameCamera::Instance()->SetToTargetPosition();
                        });

const Command sailToBusyHut(
    "sail-to-busy-hut DISTANCE",
    "Steers with the helm keys, as a player following the summons would, until the ship is that near the hut that "
    "calls it or owns a mission; off a shore that holds it, it sheers off and tries again.",
    [](Playthrough& play, Arguments& arguments) {
        const auto distance = static_cast<float>(arguments.Number());
        // Looks up ship and huts at each call, since either may change during the voyage. It goes
        // for the first hut of the list, where `moor-by-hut` picks the nearest.
        const auto offsetToHut = [] {
            const Ship& ship = PlayerShip();
            const auto busy = BusyHuts();
            // This can also end a voyage halfway, when the hut stops calling before the ship has
            // come near.
            if (busy.empty())
                throw Failure("no hut calls the player");
            return Flat(busy.front()->Self().Position() - ship.Self().Position());
        };
        ShoreWatch shore;
        play.WaitOut(
            [&] {
                // Nearness is tested before any steering, so a ship that is close enough at the
                // start never has her helm touched.
                const Vec3 offset = offsetToHut();
                if (Length(offset) <= distance)
                    return std::string();
                // While the ship is not under way, steering would be lost on her; a reward window
                // that may be open is clicked away instead.
                if (IsUnderWay())
                    HoldHelmTowards(play, PlayerShip(), shore.Heading(offset));
                else
                    CollectQuestReward(play);
                play.Frame();
                return fmt::format("the ship is still {:.1f} from the hut", Length(offset));
            },
            SailLimit);
        // The helm keys are held from one frame to the next, so they have to be released here, or
        // the ship would sail on past the hut.
        LetGoOfTheHelm(play);
    });

} // namespace
} // namespace skerrow::playtest
