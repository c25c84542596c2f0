#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/assets/DataNode.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Reflect.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"

namespace skerrow::playtest {
namespace {

/// A small side mission that scripts can take at a hut: sink a few enemy ships. It counts each sinking, is kept over
/// a restart like any mission, and pays when the last one goes down.
class Mission_SinkShips : public Mission {
    REFLECTED(Mission_SinkShips);

public:
    std::string GetDescription() const override {
        return fmt::format("Sink {} enemy ships, any flag will do.", RequiredAmount);
    }
    void Initialize() override { Listen(); }
    void SetData(const SavedMissionData& data) override {
        Mission::SetData(data);
        Listen();
    }
    void OnMissionCancelled() override {}

private:
    void Listen() {
        MissionManager::OnEnemyKilled.Add(this, [this] {
            UpdateCurrentAmount(1);
            MissionManager::Instance->ThrowMissionProgressNotification();
            if (CurrentAmount < RequiredAmount)
                return;
            CompleteMission();
            // A kind with a deadline asks for a cancel every frame once the time is up, done or not. The finished
            // job must shrug it off and keep its pay.
            MissionManager::Instance->CancelMission(this);
        });
    }
};

REFLECT(Mission_SinkShips, Mission);

constexpr std::string_view SinkShips = R"({type: Mission_SinkShips, ID: sink_ships, Difficulty: MEDIUM,
    Amount: [3, 3], DisplayName: Sink Three Ships, IconName: Swords, MapIconName: Skull,
    Bonuses: [{Reward: EMERALD, IconName: Emerald, RangeLow: [6, 6], RangeHigh: [6, 6]},
              {Reward: RANK, IconName: Star, RangeLow: [10, 10], RangeHigh: [10, 10]}]})";

void AddToCatalogue() {
    Asset& mission = Resources::BuildAsset(DataNode::Parse(SinkShips, "sink-ships.yaml"));
    // The catalogue lists the missions under content; this one belongs to the scripts alone, and takes the place of
    // the huts' own jobs, so that a script knows what it is offered.
    auto& catalogue = const_cast<std::vector<Ref<Mission>>&>(Mission::AllMissions());
    std::erase_if(catalogue, [](const Ref<Mission>& each) { return !As<StoryMission>(each); });
    catalogue.push_back(&dynamic_cast<Mission&>(mission));
}

const Command sinkingMission("sinking-mission",
                             "Lets huts offer only a side mission to sink three ships, from this launch on.",
                             [](Playthrough& play, Arguments&) { play.OnEveryLaunch(AddToCatalogue); });

} // namespace
} // namespace skerrow::playtest
