#pragma once

#include "engine/input/Bindings.h"
#include "engine/scene/Component.h"

namespace skerrow {

/// Lets named inputs click its object, as long as the mouse could. Of several on one key, the topmost wins.
class Shortcut : public Component {
    REFLECTED(Shortcut);

public:
    std::vector<ActionName> Actions;

    /// Clicks the winner among those whose key went down, uses up that press, and answers whether there was one.
    static bool RunPressed();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace skerrow
