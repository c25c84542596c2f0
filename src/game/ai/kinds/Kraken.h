#pragma once

#include "game/ai/BrinkoEnemy.h"

namespace skerrow {

/// The head of the kraken, the last of the hunters. It rises where the ship is and dives again; its death ends the
/// fight and takes every arm with it.
class BrinkoEnemy_Kraken_Head : public BrinkoEnemy {
    REFLECTED(BrinkoEnemy_Kraken_Head);

public:
    void Kill() override;
    void GetTargets(const UnitList& units) override;
    /// Unhurtable and without shadow until its model is first seen.
    void ToggleShadows() override;

protected:
    void PlayDeathVFX() override;
    void PlayDeathSplash(float delay) override;
};

/// An arm of the kraken: it keeps by the head and strikes the ship, and dies with the head.
class BrinkoEnemy_Kraken_Arm : public BrinkoEnemy {
    REFLECTED(BrinkoEnemy_Kraken_Arm);

public:
    void GetTargets(const UnitList& units) override;
    void ToggleShadows() override;
    void OnKrakenHeadKilled();

protected:
    void OnCreate() override;
    void PlayDeathVFX() override;
    void PlayDeathSplash(float delay) override;
};

} // namespace skerrow
