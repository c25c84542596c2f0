#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace skerrow {

class Collider;

/// The place where a tow mission's vessel waits. The first touch of the player's ship switches it off and tells the
/// missions, once.
class BargeTrigger : public Component {
    REFLECTED(BargeTrigger);

public:
    /// Its object carries what waits there.
    Ref<Collider> TriggerComp;
    /// Raised once, at the first touch of the player's ship.
    Event<> OnPlayerEnteredTriggerEvent;

    /// Turns it to the ship's heading as it first comes within a screen of the view, so the vessel lies ready to
    /// follow, and leaves any camp about it behind in the world.
    void Setup();
    /// Puts a copy of the mesh in place of what waited there.
    void AddBargeMesh(const SceneObject& mesh);

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void FaceShip();
    /// No pickup may lie inside the pick-up point.
    void ClearPickups() const;
};

} // namespace skerrow
