#pragma once

#include "game/ai/BrinkoEnemy.h"

namespace skerrow {

class BrinkoEnemy_Carrier;

/// An aircraft that waits on its carrier's deck, takes off to fight, and lands again when it is called home.
class BrinkoEnemy_Aircraft : public BrinkoEnemy {
    REFLECTED(BrinkoEnemy_Aircraft);

public:
    NESTED_ENUM(E_MOVEMENT_TYPE, TAKE_OFF, LANDING);

    float TakeoffTime = 1;
    float LandTime = 1;
    /// Its landing spot, which is made when content gives none.
    Ref<SceneObject> StartTransform;

    /// It joins the fight once it has taken off, which it does only from a living carrier.
    void Aggro() override;
    void UnAggro() override;
    void Kill() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    bool CanUseDeck() const;
    void ChangeBattleTick(E_MOVEMENT_TYPE movement, Callback<> onComplete);
    Routine BattleTick(E_MOVEMENT_TYPE movement, Callback<> onComplete);
    Routine TakeOff();
    Routine Land();
    Routine GlideLocally(Vec3 destination, float duration);
    Routine DeathSpiral();

    Ref<BrinkoEnemy_Carrier> Carrier;
    RoutineHandle BattleCoroutine;
};

/// A ship that sends the aircraft below it ahead, and follows them a little later.
class BrinkoEnemy_Carrier : public BrinkoEnemy {
    REFLECTED(BrinkoEnemy_Carrier);

public:
    void OnBehaviorChanged() override;
    void Activate() override;
    void Deactivate() override { UnAggro(); }
    void UnAggro() override;
    void Kill() override;

protected:
    void OnCreate() override;

private:
    void SetSail();
    void CallAircraftHome();

    std::vector<Ref<BrinkoEnemy_Aircraft>> Aircraft;
};

} // namespace skerrow
