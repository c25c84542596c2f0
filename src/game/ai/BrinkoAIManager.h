#pragma once

#include "game/ai/IBrinkoAI.h"
#include "game/core/managers/BrinkoLayerManager.h"

#include <algorithm>

namespace skerrow {

class BrinkoEnemy_FinalBoss;
class PlayerPerk;

/// Runs every unit that is in the fight: its movement and attacks each frame, and its target search each second.
class BrinkoAIManager : public Component {
    REFLECTED(BrinkoAIManager);

public:
    /// The length of the cycle that movement behaviours time their occasional work by.
    static constexpr float BEHAVIOUR_TIME_SCALE = 1;
    static constexpr int SORT_TARGETS_INTERVAL = 1;
    // How many mercenaries the player may have: in all, and of one kind.
    static constexpr int MaxFriendlyCount = 4;
    static constexpr int MaxFriendlyCountPerType = 2;

    bool CanTick = true;
    /// Set while the last fight is on.
    Ref<BrinkoEnemy_FinalBoss> FinalBoss;

    /// Does nothing for a unit that is registered already.
    void RegisterAI(IBrinkoAI* ai);
    void UnregisterAI(IBrinkoAI* ai);
    /// UnregisterAI without the target search, for a unit that is being destroyed.
    void Dismiss(IBrinkoAI& ai);
    /// One pass of the target search.
    void SortTargets();
    void StopTickThenResumeTick();
    /// For the rest of the run.
    void EndBattle();
    void ResetMoveBehaviors();

    /// In the order of their registration. It changes whenever a unit aggroes or dies.
    const UnitList& GetBattleAIs() const { return BattleAIs; }
    int GetNumEntities() const { return static_cast<int>(BattleAIs.size()); }
    // The living units of one side.
    UnitList FriendlyAIs() const;
    UnitList EnemyAIs() const;
    /// Whether a living enemy passes the test, which is put to them in order until one does.
    template <class Test>
    bool AnyEnemy(Test test) const {
        return std::ranges::any_of(BattleAIs,
                                   [&](IBrinkoAI* unit) { return IsLivingOn(unit, LAYER_ENEMY) && test(*unit); });
    }

    /// The T of every living unit, with an empty entry for one that has none.
    template <class T>
    std::vector<Ref<T>> GetAIsOfType() const {
        std::vector<Ref<T>> found;
        for (IBrinkoAI* unit : BattleAIs)
            if (unit && unit->Health() > 0)
                found.push_back(unit->GetTransform().Get<T>());
        return found;
    }

    template <class T>
    Ref<T> GetAIOfType() const {
        for (const Ref<T>& found : GetAIsOfType<T>())
            if (found)
                return found;
        return nullptr;
    }

    bool CanSpawnMercenary(const std::vector<std::string>& shipNames) const;
    bool CanSpawnMercenaryWithName(const std::string& aiShipName) const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override { ResetMoveBehaviors(); }

private:
    Routine StartSearching();
    void Step(IBrinkoAI& unit) const;
    static bool IsLivingOn(const IBrinkoAI* unit, int layer);
    UnitList LivingOnLayer(int layer) const;
    int CountMercenaries(const std::vector<std::string>& shipNames) const;
    void OnPerkRegistered(PlayerPerk& perk);
    void OnPerkUnregistered(PlayerPerk& perk);

    UnitList BattleAIs;
    bool HasBattleEnded = false;
    /// Seconds into the cycle.
    float CurrentTime = 0;
    /// The same in whole hundredths.
    float TimeScale = 0;
};

} // namespace skerrow
