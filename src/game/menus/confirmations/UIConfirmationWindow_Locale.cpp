/*
 * Sells one offer for gold and, unlike UIConfirmationWindow, takes the payment itself. Opening
 * fills the labels and stores the caller's callback; each currency update then redraws the bill
 * with the stored GoldCost. Confirming takes the gold, runs the callback and starts a timed
 * celebration that ends by destroying the window. HasAnswered links the two buttons and the bill:
 * once it is set, neither button acts and a refresh leaves the confirm button alone.
 */
#include "game/menus/confirmations/UIConfirmationWindow_Locale.h"

#include "engine/animation/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/core/statics/Menus.h"
#include "game/menus/confirmations/UIConfirmationWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UIConfirmationWindow_Locale, Component,
        FIELDS(Icon, IconCopy, NameText, DescriptionText, ProfileNameText, ProfileGoldText, GoldCostText, FinalGoldText,
               ConfirmButton, CancelButton, ScaledUI, ScalingSprites, GoldCost),
        OPERATIONS(ConfirmTransaction, CloseWindow));

Ref<UIConfirmationWindow_Locale> UIConfirmationWindow_Locale::OpenWindow(int cost, std::string_view spriteName,
                                                                         std::string_view description,
                                                                         std::string_view name, Callback<> onConfirm) {
    const Ref<UIConfirmationWindow_Locale> window =
        BrinkoStatics::GetMenu<UIConfirmationWindow_Locale>("Screen_Transaction_Locale");
    if (!window)
        return nullptr;
    window->Setup(cost, spriteName, description, name);
    window->OnConfirm = std::move(onConfirm);
    OpenOne = window;
    BrinkoStatics::EnableMenuNavigation(&window->Self());
    return window;
}

void UIConfirmationWindow_Locale::OnCreate() {
    ConfirmButton->Clicked.Set(this, &UIConfirmationWindow_Locale::ConfirmTransaction);
    CancelButton->Clicked.Set(this, &UIConfirmationWindow_Locale::CloseWindow);
    // GoldCost is read when the update arrives, so the bill is redrawn with the latest price.
    Inventory::OnCurrencyUpdated.Add(this, [this] { Setup(GoldCost); });
    if (ScaledUI)
        ScaledUI->SetActive(false);
}

void UIConfirmationWindow_Locale::Setup(int cost, std::string_view spriteName, std::string_view description,
                                        std::string_view name) {
    // Either icon may be missing, but the text labels are dereferenced and must be set in the
    // template.
    for (Sprite* icon : {Icon.Get(), IconCopy.Get()})
        if (icon)
            icon->Image = spriteName;
    NameGoldOffer(name, description, *NameText, *DescriptionText, *ProfileNameText);
    Setup(cost);
    Self().SetActive(true);
}

// Keeps the cost for later refreshes and for ConfirmTransaction's own check. With 150 gold, a cost
// of 150 leaves 0 and can be bought; a cost of 151 leaves -1 and cannot.
void UIConfirmationWindow_Locale::Setup(int cost) {
    GoldCost = cost;
    const int left = ShowGoldBill(cost, *GoldCostText, *ProfileGoldText, *FinalGoldText);
    // Once paid, the refreshes that follow only tell what is left.
    if (!HasAnswered)
        ConfirmButton->SetAvailable(left >= 0);
}

void UIConfirmationWindow_Locale::ConfirmTransaction() {
    if (HasAnswered)
        return;
    Inventory* inventory = PlayerProfile::LoadedInventory();
    // The purse is checked again at the press. The flag is not set yet, so a refused press leaves
    // the window open to another try or to cancelling.
    if (!inventory || inventory->PlayerCurrency.Gold < GoldCost)
        return;
    // Set before the gold is taken: a currency update would otherwise run Setup and could make the
    // button available again.
    HasAnswered = true;
    ConfirmButton->SetAvailable(false);
    CancelButton->SetAvailable(false);
    PlayButtonPush();
    inventory->TakeCurreny(Currency{.Gold = GoldCost});
    if (OnConfirm)
        OnConfirm();
    StartRoutine(PurchaseConfirmation());
}

Routine UIConfirmationWindow_Locale::PurchaseConfirmation() {
    if (ScaledUI)
        ScaledUI->SetActive(true);
    PlayDedicatedSound(E_DEDICATED_GAME_SFX::MAKE_TRANSACTION);
    for (size_t i = 0; i < ScalingSprites.size(); ++i) {
        ScaleTween* tween = ScalingSprites[i].Get();
        if (!tween)
            continue;
        // The burst hangs on the last entry alone, and is attached before that tween starts. If
        // the last entry is null, the window closes without a burst.
        if (i + 1 == ScalingSprites.size())
            tween->Then({this, &UIConfirmationWindow_Locale::PlayPurchaseParticle});
        tween->PlayForward();
    }
    co_await RealSeconds(CloseDelay);
    // Another window may have been opened during the delay; its reference must not be cleared.
    if (OpenOne.Get() == this)
        OpenOne = nullptr;
    Destroy(Self());
}

// Borrows a pooled effect and places it by parenting it to the last scaling sprite for a moment.
void UIConfirmationWindow_Locale::PlayPurchaseParticle() {
    if (ScalingSprites.empty() || !ScalingSprites.back() || !BrinkoObjectManager::Instance)
        return;
    const Ref<PoolObject> effect = BrinkoObjectManager::Instance->GetUI<PoolObject>(E_POOL_UI::PURCHASE_NEW_ITEM);
    if (!effect)
        return;
    SceneObject& burst = effect->Self();
    burst.SetParent(&ScalingSprites.back()->Self());
    ResetTransform(burst, true);
    burst.SetLayerOfTree(Self().Layer());
    burst.SetActive(true);
    if (ParticleEmitter* particles = burst.GetInChildren<ParticleEmitter>())
        if (!particles->IsPlaying())
            particles->Play();
    // It stays where it is on screen, and outlives the window.
    burst.SetParent(Self().Parent());
    burst.SetLocalScale(Vec3(1));
    // A pooled effect may still carry this component from an earlier use, so it is not added
    // twice.
    burst.GetOrAdd<StashAfterDelay>();
}

// Does nothing once a purchase is accepted, as PurchaseConfirmation then closes the window.
// Cancelling does not run OnConfirm.
void UIConfirmationWindow_Locale::CloseWindow() {
    if (std::exchange(HasAnswered, true))
        return;
    PlayButtonPush();
    Destroy(Self());
}

} // namespace skerrow
