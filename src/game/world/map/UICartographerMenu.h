#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "game/profile/Currency.h"

namespace skerrow {

class Button;
class Label;
class MissionAudioLookup;
class Picture;
class UITransactionButton;

/// The cartographer's two offers, a basic and an advanced look, and a basic one for an advert. Opening it pauses the
/// game; the reveal itself is the cartographer's.
class UICartographerMenu : public Component {
    REFLECTED(UICartographerMenu);

public:
    struct CartographerData {
        RECORD(CartographerData);

        bool IsAdvanced = false;
        std::string Name;
        Ref<Picture> Icon;
        Ref<Button> PurchaseButton;
        Ref<UITransactionButton> TransactionButton;
        Ref<Label> CostText;
        Currency Cost;
        std::string Description;

        void Setup() const;
    };

    CartographerData BasicData;
    CartographerData AdvancedData;
    Ref<Button> WatchAdButton;
    Ref<Button> CloseButton;
    Ref<MissionAudioLookup> AudioLookup;
    /// The cartographer's reveal, given whether it is the advanced one. Emptied after each reveal.
    Callback<bool> OnRevealCallback;

    void TryPurchase(const CartographerData& offer);
    void OnPurchased(const CartographerData& offer);
    void RevealTarget(bool isAdvanced);
    void WatchAdStuff();
    void CloseMenu();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};

} // namespace skerrow
