/*
 * Holds three separate kinds of transaction button. The first prices itself: UpdateButton stores a
 * cost, compares it with the loaded profile's purse and passes the outcome to Show, and a currency
 * event repeats this with the stored cost. The other two are told their state by a caller and
 * spread it over label, button and effects. All of them skip parts that were not found.
 */
#include "game/screens/widgets/UITransactionButton.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "game/core/helpers/ColorExtensions.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {
namespace {

/// The first that is active, below the object or on it.
template <class T>
T* FirstActiveBelow(const SceneObject& object) {
    return object.GetInChildren<T>(Inactive::Skip);
}

} // namespace

REFLECT(UITransactionButton, Component, FIELDS(ButtonComponent, GlowSprites, TextComponent));
REFLECT(UIInventoryTransactionButton, Component,
        FIELDS(ActiveColor, InactiveColor, ParticleSystemComponent, BtnText, BtnSprite, Col2D, Button),
        OPERATIONS(Activate, Deactivate, SetParticleState, SetColliderState, SetAlpha));
REFLECT(UIBuyCurrencyTransactionButton, Component, FIELDS(CheckMark, GlowHolder, ActiveColor, InactiveColor),
        OPERATIONS(SetButtonState, SetText));

// Parts already assigned are kept; the search only fills the gaps.
void UITransactionButton::OnCreate() {
    if (!ButtonComponent)
        ButtonComponent = Self().Get<Button>();
    if (!TextComponent)
        TextComponent = Self().GetInChildren<Label>(Inactive::Include);
}

void UITransactionButton::OnEnable() {
    // The callback holds a bare this, so OnDisable has to remove it before the button goes away.
    Inventory::OnCurrencyUpdated.Add(this, [this] { UpdateButton(); });
}

void UITransactionButton::OnDisable() {
    Inventory::OnCurrencyUpdated.RemoveAll(this);
}

// The argument may be Cost itself, when the currency event calls, so Cost must not be cleared
// before it is read here.
void UITransactionButton::UpdateButton(const Currency& cost) {
    Cost = cost;
    // Taken once only; a later reading could pick up "Need More" text and show it as the button's
    // own.
    if (OriginalText.empty() && TextComponent)
        OriginalText = TextComponent->Text;
    // The cost is stored by now, so an update after a profile loads can still use it.
    const PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!profile)
        return;
    const Inventory& purse = profile->PlayerInventory;
    // Gold is tested before gems, so a player short of both is told about gold first. When no case
    // fits, the button keeps its last look.
    if (purse.HasEnoughCurrencyToPurchase(cost))
        Show(true, OriginalText, Color_Can_Purchase);
    else if (!purse.HasEnoughGoldToPurchase(cost))
        Show(false, NeedMoreGold, Color_Cannot_Purchase);
    else if (cost.HasAnyGems())
        Show(false, NeedMoreGems, Color_Cannot_Purchase);
}

void UITransactionButton::Show(bool available, std::string_view text, Color glow) {
    if (ButtonComponent)
        ButtonComponent->SetAvailable(available);
    if (TextComponent)
        TextComponent->Text = std::string(text);
    for (const Ref<Sprite>& sprite : GlowSprites)
        if (sprite)
            sprite->Tint = glow;
}

void UIInventoryTransactionButton::OnCreate() {
    // Only a label and hit box that are active at creation are found; for others, the text and
    // collider setters do nothing. The sprite below is found even when hidden, the object's own
    // coming first.
    BtnText = FirstActiveBelow<Label>(Self());
    Col2D = FirstActiveBelow<HitBox>(Self());
    BtnSprite = Self().Get<Sprite>() ? Self().Get<Sprite>() : Self().GetInChildren<Sprite>(Inactive::Include);
    // The member named Button hides the class inside this scope, hence the qualified name.
    Button = Self().Get<skerrow::Button>();
}

void UIInventoryTransactionButton::Activate() {
    SetColliderState(true);
    SetTextColor(ActiveColor);
    SetButtonState(ButtonState::Normal);
    SetParticleState(true);
}

// Undoes each step of Activate, so a part added to one belongs in the other as well.
void UIInventoryTransactionButton::Deactivate() {
    SetColliderState(false);
    SetTextColor(InactiveColor);
    SetButtonState(ButtonState::Disabled);
    SetParticleState(false);
}

void UIInventoryTransactionButton::SetParticleState(bool state) {
    if (!ParticleSystemComponent)
        return;
    SceneObject& sparkle = ParticleSystemComponent->Self();
    if (state) {
        // A sparkle already showing is left to play on, so repeated Activate calls do not make it
        // jump back to its start.
        if (sparkle.IsActiveInScene())
            return;
        // Stopped first so that Play begins from a halted emitter once its object is active.
        ParticleSystemComponent->Stop();
        sparkle.SetActive(true);
        ParticleSystemComponent->Play();
    } else {
        ParticleSystemComponent->Stop();
        sparkle.SetActive(false);
    }
}

void UIInventoryTransactionButton::SetTextColor(Color color) {
    if (BtnText)
        BtnText->Tint = color;
}

void UIInventoryTransactionButton::SetButtonState(ButtonState state) {
    if (Button)
        Button->SetState(state);
}

void UIInventoryTransactionButton::SetColliderState(bool active) {
    if (Col2D)
        Col2D->SetEnabled(active);
}

void UIInventoryTransactionButton::SetText(std::string_view text) {
    if (BtnText)
        BtnText->Text = std::string(text);
}

void UIInventoryTransactionButton::SetAlpha(float alpha) {
    if (BtnSprite)
        BtnSprite->Alpha = alpha;
}

void UIBuyCurrencyTransactionButton::OnCreate() {
    ButtonComp = Self().Get<Button>();
    ButtonText = Self().GetInChildren<Label>(Inactive::Include);
}

// Availability, label colour, tick and glow change together, so no caller has to keep them in
// step.
void UIBuyCurrencyTransactionButton::SetButtonState(bool state) {
    if (ButtonComp)
        ButtonComp->SetAvailable(state);
    if (ButtonText)
        ButtonText->Tint = state ? ActiveColor : InactiveColor;
    if (CheckMark)
        CheckMark->SetActive(state);
    if (GlowHolder)
        GlowHolder->SetActive(state);
}

void UIBuyCurrencyTransactionButton::SetText(const std::string& text) {
    if (ButtonText)
        ButtonText->Text = text;
}

} // namespace skerrow
