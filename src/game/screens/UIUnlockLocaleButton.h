#pragma once

#include "engine/scene/Component.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class ShopAccessVolume;

/// At the shop of a locale that the player has not unlocked, offers to buy it as a place to start, for gold.
class UIUnlockLocaleButton : public Component {
    REFLECTED(UIUnlockLocaleButton);

public:
    static constexpr std::string_view UNLOCK_BIOME_DESCRIPTION =
        "Purchase this to Start at this location. You will be able to choose from the Loading Screen.";

    /// The shop the ship lies at, if any.
    Ref<ShopAccessVolume> CurrentShop() const;
    /// The picture of the shop's locale; empty for a locale without one.
    std::string GetLocaleSpriteName() const;
    void UnlockBiome();
    /// Whether the ship lies at the shop of a locked locale other than the first one.
    bool IsOffered() const;
    /// Shows the button where the unlock is offered, hides it elsewhere, and makes the offer once the page is up.
    void CheckBiomeState();

    std::string OrcSpriteName = "Map_Button_Orc";
    std::string ElfSpriteName = "Map_Button_Orc";
    std::string DwarfSpriteName = "Map_Button_Orc";
    std::string VikingSpriteName = "Map_Button_Orc";

private:
    /// The locale of the shop where the offer was made, which the ship may have left meanwhile.
    void OnUnlocked(E_WORLD_LOCALE locale);
    Routine OfferOverThePage();
};

} // namespace skerrow
