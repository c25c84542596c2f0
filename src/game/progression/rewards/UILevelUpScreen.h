#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {

class Button;
class Label;

/// Awards a new title at level 10 or 20, with its portrait and a gift of every currency, which is given before the
/// screen can be closed.
class UILevelUpScreen : public Component {
    REFLECTED(UILevelUpScreen);

public:
    static constexpr int AdmiralLevel = 20;
    static constexpr float OpeningSeconds = 0.25f, GiftSeconds = 3;

    Ref<Label> TitleText, RewardsText;
    /// Child 0 is the commodore's portrait, child 1 the admiral's.
    Ref<SceneObject> ChallengesHolder;
    /// Where the gift's showers play.
    Ref<SceneObject> CurrencyHolder;
    /// The gift that the profile pays with the title, which the screen only shows.
    static constexpr Currency CurrencyToGive = PlayerProfile::TitleGift;
    Ref<Button> CloseButton;
    /// 10 or 20, which the player may have passed by now. Set just after the screen is made; 0 reads the level.
    int TitleLevel = 0;

    /// "Commodore" below level 20, "Admiral" from it.
    static std::string TitleFor(int level);
    void CloseMenu();
    Routine PlayLevelUpEffects();

protected:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(Celebrate()); }

private:
    Routine Celebrate();
    bool IsClosing = false;
};

} // namespace skerrow
