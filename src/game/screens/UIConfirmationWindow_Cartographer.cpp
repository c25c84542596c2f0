#include "game/screens/UIConfirmationWindow_Cartographer.h"

#include "engine/scene/Reflect.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {

REFLECT(UIConfirmationWindow_Cartographer, Component);

void UIConfirmationWindow_Cartographer::OpenWindow(int cost, const Artwork& /*icon*/, std::string_view /*description*/,
                                                   std::string_view /*name*/, Callback<> onConfirm) {
    PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!profile || !profile->PlayerInventory.HasEnoughGoldToPurchase({.Gold = cost}))
        return;
    profile->PlayerInventory.TakeCurreny({.Gold = cost});
    onConfirm();
}

} // namespace skerrow
