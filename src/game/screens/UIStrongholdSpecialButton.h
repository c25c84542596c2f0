#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace skerrow {

class Button;
class Sprite;
class Structure_Stronghold;

/// The HUD's button for a stronghold's special attack, shown while the ship is in its reach.
class UIStrongholdSpecialButton : public Component {
    REFLECTED(UIStrongholdSpecialButton);

public:
    Ref<Sprite> SpriteComp;
    Ref<Button> ButtonComp;
    Ref<Structure_Stronghold> OwningStructure;

    static constexpr float RemoveDelay = 0.15f;

    void Initialize(Structure_Stronghold& inStructure, const std::string& inIconName);
    /// Usable while the stronghold has a special charge.
    void Activate();
    void Deactivate();
    void TryFireWeapon();
    void RemoveFromUI();

protected:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace skerrow
