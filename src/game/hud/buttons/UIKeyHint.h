#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Label;
class Widget;

/// The cap beside a button that names the key doing the same. It names the gamepad's button instead while the player
/// is using a gamepad, and stands aside when the gamepad has no one button for it.
class UIKeyHint : public Component {
    REFLECTED(UIKeyHint);

public:
    std::string Keys;
    std::string Pad;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Show(bool gamepad);

    Ref<Label> Text;
    Ref<Widget> Cap;
    std::optional<bool> ShowsGamepad;
};

} // namespace skerrow
