#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/bosses/BossType.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class BrinkoBoss;
class SphereCollider;
class UIBossHealthbar;

/// The arena of a camp boss. Sailing in starts the fight: boss music and bars, and the bosses wake once the first of
/// them is seen. Sailing back over the line of retreat resets it, and the camp pays out and goes once they are down.
/// Only one camp fights at a time. Arenas are laid out with their way out towards lower z.
class BossCamp : public Component {
    REFLECTED(BossCamp);

public:
    float EntrySize = 3;
    /// Only its world z counts.
    Ref<SceneObject> UnaggroPoint;
    Event<> OnAggroed;
    Event<> OnUnaggroed;
    E_BOSS_TYPE BossType = E_BOSS_TYPE::BROADSIDE;
    E_GAME_MUSIC MusicToPlay = E_GAME_MUSIC::NONE;
    std::string BossName;
    Ref<SphereCollider> ColliderComponent;
    std::vector<Ref<BrinkoBoss>> Bosses;
    /// While a bounty chase is on, how long the bounty bar takes to make way for the boss bar.
    float AnimationDelay = 2.25f;

    /// Destroyed bosses count as down; so does an empty camp.
    bool AllBossesDead() const;
    /// The wide bar for a lone boss, else a narrow one.
    Ref<UIBossHealthbar> GetBossHealthbar() const;
    void DestroyCamp();

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    virtual void ResetCamp();

private:
    void CheckOnScreen();
    Routine UnaggroDistanceCheck();
    bool HasLeftArena(Vec3 ship) const;
    Vec3 GetCenterPosition() const;
    void SpawnHealth(Vec3 position) const;
    /// Tells the game once the bounty bar has had time to come back, when there is one.
    void RaiseUnaggroed() const;
    Ref<BrinkoBoss> FirstBoss() const;

    /// The boss whose coming on screen will wake the camp, until it has.
    Ref<BrinkoBoss> WatchedBoss;
};

} // namespace skerrow
