/*
 * Gives scripts their words for missions, as constants that pair a name and help text with a
 * function. The probes read the mission manager and the scene and change nothing; the commands
 * write to the profile or move the ship. What is lacking is reported by throwing: `Missing` for
 * the mission manager, `Failure` for the ship or a hut.
 */
#include "Playthrough.h"
#include "Vocabulary.h"
#include "engine/base/Lists.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/InGameCamera.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

namespace skerrow::playtest {
namespace {

MissionManager& Manager() {
    // `Missing` rather than `Failure`, because `Playthrough::WaitOut` takes it as a reason to run
    // another frame, where a `Failure` would end the wait at once.
    if (!MissionManager::Instance)
        throw Missing("there is no mission manager");
    return *MissionManager::Instance;
}

const Probe story("story", "The id of the running story chapter, or none.", [](Arguments&) -> Reading {
    const Ref<StoryMission> chapter = Manager().GetLoadedStoryMission();
    return chapter ? chapter->ID : std::string("none");
});

const Probe chapters("chapters", "How many story chapters run.", [](Arguments&) -> Reading {
    return std::ranges::count_if(Manager().ActiveMissions, [](Mission* mission) { return As<StoryMission>(mission); });
});

const Probe sideMissions("side-missions", "How many side missions run.", [](Arguments&) -> Reading {
    // The null test keeps an empty entry out of the count, which the negated cast alone could let
    // in.
    return std::ranges::count_if(Manager().ActiveMissions,
                                 [](Mission* mission) { return mission && !As<StoryMission>(mission); });
});

const Probe busyHuts("busy-huts", "How many mission huts call the player or own a mission.", [](Arguments&) -> Reading {
    // Called only for its throw: without a manager the probe reports that, not a count of huts.
    Manager();
    return std::ranges::count_if(Scene::FindAll<MissionGiver>(), [](const Ref<MissionGiver>& hut) {
        return hut->State() == E_MISSION_GIVER_STATE::MISSION;
    });
});

const Command unlockSideMissions("unlock-side-missions", "Lets the story allow side missions, as a later chapter does.",
                                 [](Playthrough&, Arguments&) {
                                     PlayerProfile::LoadedProfile->SavedStory.CanStartMissions = true;
                                 });

const Command moorByHut("moor-by-hut DISTANCE", "Puts the ship that far south of the nearest idle hut of its locale.",
                        [](Playthrough&, Arguments& arguments) {
                            const float distance = static_cast<float>(arguments.Number());
                            const Ref<Ship> ship = GameManager::GetPlayer();
                            if (!ship)
                                throw Failure("there is no ship");
                            const auto huts = MissionGiver::FindNearestInRange(ship->Self().Position(), {0, 1e6f});
                            // Points into `huts`, so it must not outlive that list; null means
                            // that the list was empty. Of two huts equally far off, the first
                            // listed stays.
                            const Ref<MissionGiver>* nearest = nullptr;
                            for (const Ref<MissionGiver>& hut : huts)
                                if (!nearest || DistanceTo(hut->Self().Position(), ship->Self().Position()) <
                                                    DistanceTo((*nearest)->Self().Position(), ship->Self().Position()))
                                    nearest = &hut;
                            if (!nearest)
                                throw Failure("there is no idle hut in this locale");
                            // South is towards smaller z: for a hut at z 100 and a distance of 15,
                            // the ship is put at z 85.
                            ship->Self().SetPosition(Flat((*nearest)->Self().Position()) + Vec3(0, 0, -distance));
                            InGameCamera::Instance()->SetToTargetPosition();
                        });

} // namespace
} // namespace skerrow::playtest
