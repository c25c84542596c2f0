#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The preview that a menu is showing.
ENUM(E_LIGHT_TYPE, NONE = -1, QUEST, ITEM_CARD, SHIP, CHEST_REWARD);

using LightToggledEvent = Event<E_LIGHT_TYPE>;

/// Turns the main light to suit the scene or, while shadows are on, the preview in a menu.
class BrinkoLightManager : public Component {
    REFLECTED(BrinkoLightManager);

public:
    /// A menu raises it with its own type when it opens, and with NONE when it closes.
    static inline LightToggledEvent OnLightToggledEvent;

    Quat MainMenuSceneRotation;
    Quat GameSceneRotation;
    Quat QuestRotation;
    Quat ItemCardRotation;
    Quat ShipRotation;
    Quat ChestRewardRotation;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { TurnToScene(); }

private:
    void OnLightToggled(E_LIGHT_TYPE type);
    void TurnToScene();
};

} // namespace skerrow
