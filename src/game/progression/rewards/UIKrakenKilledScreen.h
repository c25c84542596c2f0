#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/items/ItemEnums.h"

namespace skerrow {

class Button;
class Label;
class Sprite;

/// Cheers the kraken's death with a chest that grows finer with each kraken the player has sunk. The chest is in the
/// hold, and saved, from the moment the kill is counted; closing the screen only opens it through the HUD's queue.
class UIKrakenKilledScreen : public Component {
    REFLECTED(UIKrakenKilledScreen);

public:
    static constexpr float RevealDelay = 0.25f;

    Ref<Label> TitleText, RewardsText;
    Ref<Sprite> IconSprite;
    Ref<Button> CloseButton;
    E_ITEM_RARITY Rarity = E_ITEM_RARITY::COMMON;

    /// Common for the first kraken, legendary from the fourth.
    static E_ITEM_RARITY RarityForKills(int krakensKilled);
    /// The chest for the krakens that the loaded profile has sunk.
    static E_ITEM_RARITY EarnedRarity();
    static std::string ChestSpriteName(E_ITEM_RARITY rarity);
    void CloseMenu();

protected:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(Reveal()); }

private:
    Routine Reveal();
    bool IsClosing = false;
};

} // namespace skerrow
