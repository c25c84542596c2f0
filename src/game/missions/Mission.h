#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/DateTime.h"
#include "game/core/data/Ranges.h"
#include "game/missions/MissionDifficulty.h"
#include "game/missions/MissionReward.h"
#include "game/profile/records/SavedMissionData.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class MissionGiver;
class MissionGiverBase;

/// A mission of the catalogue or, copied, a running one. The catalogue's assets never change: every offer, restore
/// and chapter is a copy, which is destroyed once it ends.
class Mission : public Asset {
    REFLECTED(Mission);

public:
    static const std::vector<Ref<Mission>>& AllMissions();
    /// Logs an error for an unknown id, unless it is blank.
    static Ref<Mission> GetMissionById(std::string_view id);
    /// A new copy of a side mission of that difficulty that can pay at that level, and be played from the hut that
    /// offers it, or none.
    static Held<Mission> GetRandomMissionByDifficulty(E_MISSION_DIFFICULTY difficulty, bool isHighReward,
                                                      const MissionGiver* giver = nullptr);

    /// In lower case, since that is how profiles save it.
    std::string ID = "mission id";
    E_MISSION_DIFFICULTY Difficulty = E_MISSION_DIFFICULTY::EASY;
    /// The range that the required amount is drawn from.
    IntRange Amount;
    /// Above 0, the seconds that a timed kind counts down.
    int Timer = 0;
    std::string DisplayName = "Mission Name";
    std::string IconName = "Icon Name";
    /// The small icons of the progress view, one for each unit still missing; none when empty.
    std::string MapIconName;
    std::vector<MissionBonusPool> Bonuses;

    /// The seconds left of a timed kind.
    Event<int> OnTimerTick;

    Color SpriteColor = Color::White;
    int CurrentAmount = 0;
    int RequiredAmount = 0;
    std::shared_ptr<MissionReward> Reward = std::make_shared<MissionReward>(false);
    Ref<MissionGiverBase> Giver;
    /// The next profile load drops a mission past this moment.
    DateTime Expiration;

    virtual std::string MessageName() const { return "Mission"; }
    /// The progress view shows a text that is not empty.
    virtual std::string MissionInfo() const { return ""; }
    virtual E_DEDICATED_GAME_SFX OnCompleteSFX() const { return E_DEDICATED_GAME_SFX::MISSION_COMPLETE; }
    /// 0: any number of running and queued missions of the kind.
    virtual int MaxCount() const { return 0; }
    virtual std::string GetDescription() const = 0;
    /// Called when the mission is given: kinds listen to the hub here.
    virtual void Initialize() = 0;
    /// Kinds stop listening and take back what they lent.
    virtual void OnMissionCancelled() = 0;
    virtual bool CanAcceptMission() const { return true; }
    /// Whether the kind can be played from that hut: some need another hut within reach.
    virtual bool CanBeOfferedBy(const MissionGiver& /*giver*/) const { return true; }
    virtual float GetProgress() const;
    virtual std::string GetProgressString() const;
    virtual SavedMissionData GenerateSaveData() const;
    virtual void SetData(const SavedMissionData& data);
    virtual bool HasLessThanMaxCount() const;
    /// Pays the reward and ends the mission. A mission ends once: later calls do nothing.
    virtual void CompleteMission();
    /// Draws the expiration, the colour, the required amount and the reward lines.
    virtual void SetMissionRewards(bool isHighReward, bool highNumberRewards);

    /// Adds to the progress, within 0 and the required amount, and saves the running missions.
    void UpdateCurrentAmount(int value);
    /// Whether it was completed or cancelled.
    bool HasEnded() const { return Ended; }
    /// Marks it ended; false when it already was.
    bool TryEnd() { return !std::exchange(Ended, true); }
    /// A story mission equals any with its id; any other only itself.
    bool Equals(const Mission& other) const;
    bool Equals(std::string_view id) const { return ID == id; }

protected:
    virtual int NumDaysToComplete() const { return 1; }
    /// Some bonus pool pays at that level.
    virtual bool DetermineIsAvailable(bool isHighReward) const;
    virtual Ref<MissionGiverBase> TryFindGiverAtPosition(Vec3 position) const;
    virtual void SetSpriteWaypointColor();

    /// Makes the failure stick: the next profile load drops the mission and takes back what it lent.
    void Expire();

    /// The giver of kind T whose hut lies at the position, else the nearest one.
    template <class T>
    static Ref<T> FindGiverAtPosition(Vec3 position);

private:
    bool Ended = false;
};

} // namespace skerrow
