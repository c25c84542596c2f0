#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/TimedActions.h"

namespace skerrow {

class BrinkoAIEntity;

/// The shark that leaps from the sea, swallows one enemy and drags it under. Its clip opens the mouth and then kills
/// the prey, by the events EnableTrigger and KillTarget; the mouth's trigger makes the catch.
class SharkBiteAnimController : public Component {
    REFLECTED(SharkBiteAnimController);

public:
    static constexpr float SecondsAfterBite = 5;

    Event<> OnBite;
    Ref<Collider> MouthTrigger;
    /// The prey, once caught.
    Ref<BrinkoAIEntity> Target;

    void EnableTrigger();
    void KillTarget();
    /// Takes the shark away, and first sinks a prey that is still afloat in its jaws, as a kill.
    void Remove();

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    void OnDestroy() override { RemovePauseableEvent(RemoveEvent); }

private:
    bool CanCatch(const Collider& other, const BrinkoAIEntity* unit) const;
    void Disarm(BrinkoAIEntity& prey) const;

    TimedAction RemoveEvent;
};

} // namespace skerrow
