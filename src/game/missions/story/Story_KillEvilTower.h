#pragma once

#include "game/missions/story/Story_KillEnemyInChunk.h"

namespace skerrow {

class SceneObject;
class SendCollisionMessage;
class UIEvilTowerMenu;

/// The evil tower's island. Near the tower its fight music plays; each of its corrupted servants leaves the
/// corruption behind to fade as it sinks; the fallen tower yields the dragon tablets, a new page of the captain's
/// log and, a moment later, the tower's own screen.
class Story_KillEvilTower : public Story_KillEnemyInChunk {
    REFLECTED(Story_KillEvilTower);

public:
    static constexpr float SHOW_EVIL_TOWER_MENU_DELAY = 6;
    static constexpr std::string_view PARTICLE_NAME = "Evil_Eye_Tower_Corruption";
    static constexpr float MusicRadius = 6;
    static constexpr float CorruptionFadeSeconds = 40;
    static constexpr float SightingSeconds = 5;

    Ref<UIEvilTowerMenu> EvilTowerMenuPrefab;
    Ref<SendCollisionMessage> MusicTrigger;

    E_ISLAND_MODIFIER Modifier() const override { return E_ISLAND_MODIFIER::EVIL_TOWER; }

    void PlayMusic(Vec3 contactPoint, IDamageable& damageable);
    void PlayGameMusic(Vec3 contactPoint, IDamageable& damageable);

protected:
    void FoundTarget_DistanceCheck() override;
    void OnEnemyKilled(IDamageable& killed) override;
    void OnPostEnemyKilled() override;
    void OnPostCompletedMission() override;

private:
    void PlaceMusicTrigger();
    void OnIslandOnScreen();
    void ShowEvilTowerMenu();
    static void LeaveCorruptionBehind(const SceneObject& unit);
};

} // namespace skerrow
