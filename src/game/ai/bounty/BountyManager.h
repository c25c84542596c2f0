#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/ai/bounty/WantedStage.h"
#include "game/services/audio/SoundIds.h"

#include <optional>

namespace skerrow {

class BountyCamp;
class FloatVariable;

/// Keeps the player's wanted rating for one run. Kills raise it; at each stage's threshold that stage's hunters come
/// out, and sinking them all opens the next stage.
class BountyManager : public Component {
    REFLECTED(BountyManager);

public:
    /// The threshold of one stage.
    struct BountyInfo {
        RECORD(BountyInfo);

        E_WANTED_STAGE WantedStage = E_WANTED_STAGE::NONE;
        Ref<FloatVariable> Bounty;

        float BountyValue() const;
    };

    std::vector<BountyInfo> Bounties;
    /// What one kill adds.
    float BountyAmount = 0.1f;
    /// A stage's bar has filled.
    Event<> OnWantedLevelChanged;
    AudioClip ReduceBountyClip;

    /// The hunters of a stage are out.
    bool HasBounty = false;
    /// Progress towards the threshold of the stage after CurrentStage.
    float WantedRating = 0;
    /// False during a boss fight.
    bool EnableBounty = true;

    /// The last stage that was cleared.
    E_WANTED_STAGE CurrentStage() const { return ClearedStage; }
    bool IsBountyLocked() const { return !EnableBounty || HasBounty || ClearedStage == E_WANTED_STAGE::KRAKEN; }

    void AddBounty();
    /// By half of the threshold.
    void ReduceBounty();
    /// Builds the hidden camp of every stage.
    void SpawnBounties();
    /// Reveals the stage's camp near the player.
    void ActivateBounty(E_WANTED_STAGE stage);
    /// The hunters are gone, which clears their stage.
    void RemoveBounty();
    /// Counts the hunt under way as won, if it is of this stage, before its hunters have all gone: the kraken's is won
    /// with its head, seconds before the last of it has sunk. Its end then counts it no more.
    void CountHuntWon(E_WANTED_STAGE stage);
    /// Of the stage that is being filled or hunted.
    E_GAME_MUSIC GetBountyMusic() const;
    /// Whether the game's bounty manager has its hunters out.
    static bool ChaseIsOn();

protected:
    void OnCreate() override;

private:
    E_WANTED_STAGE NextStage() const { return static_cast<E_WANTED_STAGE>(ToInt(ClearedStage) + 1); }
    std::optional<BountyInfo> GetBounty() const;
    void ReleaseHunters(E_WANTED_STAGE stage);
    /// None before the world has built the camps, or for NONE.
    BountyCamp* CampOf(E_WANTED_STAGE stage) const;
    static void PlayWantedSFX(E_WANTED_STAGE stage);
    static void CountHunt();
    static Vec3 FindBountySpawnPosition();
    static std::vector<Vec3> FindAvailableSpawnPositions();

    E_WANTED_STAGE ClearedStage = E_WANTED_STAGE::NONE;
    /// The hunt under way is already in the profile's counters.
    bool HuntCounted = false;
    /// From SEA_PATROL on.
    std::vector<Ref<BountyCamp>> Camps;
};

} // namespace skerrow
