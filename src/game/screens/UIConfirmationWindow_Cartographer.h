#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/images/Atlas.h"

namespace skerrow {

/// Asks the player to confirm a look bought at a cartographer, takes the gold and calls back.
// PENDING: the window itself, which shows the gold before and after and waits for the player; until then a purchase
// that the player can pay for is confirmed at once.
class UIConfirmationWindow_Cartographer : public Component {
    REFLECTED(UIConfirmationWindow_Cartographer);

public:
    static void OpenWindow(int cost, const Artwork& icon, std::string_view description, std::string_view name,
                           Callback<> onConfirm);
};

} // namespace skerrow
