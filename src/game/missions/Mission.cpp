#include "game/missions/Mission.h"

#include "engine/assets/Catalogue.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

namespace {

Catalogue<Mission> missions("Missions/");

const ContentRule idsSurviveSaving("Mission ids", [](ContentCheck& check) {
    for (const auto& mission : missions.All())
        check.Expect(mission->ID == ToLower(mission->ID), *mission,
                     "a mission whose id has capitals is lost on saving");
});

} // namespace

REFLECT(Mission, Asset, FIELDS(ID));

const std::vector<Ref<Mission>>& Mission::AllMissions() {
    return missions.All();
}

Ref<Mission> Mission::GetMissionById(std::string_view id) {
    if (Trim(id).empty())
        return nullptr;
    Mission* found = missions.Find([&](const Mission& mission) { return mission.ID == id; });
    if (!found)
        Log::Error("Mission:GetMissionByID no mission with id {}", id);
    return found;
}

} // namespace skerrow
