#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The battle pass.
// PENDING: the screen.
class UIBattlePassMenu : public Component {
    REFLECTED(UIBattlePassMenu);

public:
    static inline Ref<UIBattlePassMenu> Instance;

    void Initialize() {}
};

} // namespace skerrow
