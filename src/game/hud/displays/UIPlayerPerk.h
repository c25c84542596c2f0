#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Label;
class PlayerPerk;

/// The HUD's entry for a running boost, with the time that it has left.
class UIPlayerPerk : public Component {
    REFLECTED(UIPlayerPerk);

public:
    /// The time is kept up only while both are active; a row standing alone (from its pool) has neither.
    Ref<SceneObject> Hud, TopHudInfo;
    Ref<Label> PerkSprite, PerkText;
    Ref<PlayerPerk> Perk;

    virtual void Init(PlayerPerk& perk);
    void StartTextUpdater();
    void StopTextUpdater() { textUpdater.Stop(); }

protected:
    void OnEnable() override { StartTextUpdater(); }
    void OnDisable() override { StopTextUpdater(); }
    void OnFocus(bool focused) override;

private:
    Routine UpdateText();

    RoutineHandle textUpdater;
};

} // namespace skerrow
