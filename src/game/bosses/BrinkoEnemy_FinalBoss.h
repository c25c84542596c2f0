#pragma once

#include "game/ai/BrinkoEnemy.h"

namespace skerrow {

/// The sea monster at the end of the story. Only the trident finishes it, once its health is down to half. Nothing
/// pushes it, and its state machine drives it through its phases.
class BrinkoEnemy_FinalBoss : public BrinkoEnemy {
    REFLECTED(BrinkoEnemy_FinalBoss);

public:
    static constexpr float SHOW_DEATH_MESSAGE_DELAY = 12;
    static constexpr std::string_view DeathMessage = "You defeated the final boss!";
    static constexpr std::string_view Achievement = "final_boss_defeated";

    /// Where the trident strikes and stays.
    Ref<SceneObject> TridentTransform;

    void Aggro() override;
    /// Stays awake in its arena however far the ship strays: it never moves, and each phase waits on its own volleys
    /// and summons, so a boss put to sleep mid-phase would never go on to the next.
    void Deactivate() override {}
    /// Once only: a trident landing on a boss already dead does nothing. From the kill until she is carried home, the
    /// ship cannot be sunk.
    void Kill() override;
    void AddImpulse(Vec3, Vec3) override {}
    void AddForce(Vec3, Vec3) override {}

    /// Carries the ship home and gives the camera back to the voyage; the victory's message runs it as it closes.
    void OnFinalBossKilled();
    static void ResetCamera();
    /// Carries the ship, and the units in the fight about it, to the human waters' spawn point.
    static void TeleportToHumans();

protected:
    void OnStart() override;
    float CalculateDeathAnimationDelay() override;

private:
    void FreezeBody();
};

} // namespace skerrow
