/*
 * Carries a chest screen from the waiting chest through the dealt cards to their collection.
 * Enabling the screen makes fresh card copies, ShowWaitingChest starts the idle chest, and
 * ShowCards opens it and deals the rewards one by one. SetCloseButton keeps the button and the
 * hint in step with the cards, and CollectCards sends the cards off before it runs the closing
 * action. Derived screens decide when these steps run and supply the rewards. Most steps tolerate
 * a missing helper, grid or card, so a screen may leave those parts out.
 */
#include "game/progression/rewards/UIOpenChest.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/Navigable.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLightManager.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/cards/BrinkoRewardCard.h"
#include "game/hud/layout/BrinkoWarpText.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/progression/rewards/UIChestRarityInfo.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

REFLECT_RECORD(ChestVFXData, FIELDS(ChestAnim, IdleChestParticle, OpenChestParticle, IdleChestGlowParticle));
REFLECT(UIOpenChestHelper, Component, FIELDS(ChestData, ChestMeshCollider));
REFLECT(UIOpenChest, Component,
        FIELDS(CardGrid, SpawnCards, CloseButton, CloseButtonText, GlowSprites, Hint, ClosedHint, OpenHint, TurnedHint,
               DelayParticleStart, DelayParticleFinish, DelayNextCard, DelayMoveCardUp),
        OPERATIONS(ChestButtonClicked));

namespace {

void Play(const Ref<ParticleEmitter>& particles) {
    if (particles) {
        particles->Self().SetActive(true);
        particles->Play();
    }
}

void Stop(const Ref<ParticleEmitter>& particles) {
    if (particles)
        particles->Stop();
}

} // namespace

// A negative rarity turns into a huge index and so also gets the first chest. The list must not be
// empty, because at(0) would throw; the callers here test for that first.
ChestVFXData& UIOpenChestHelper::DataFor(E_ITEM_RARITY rarity) {
    const size_t index = static_cast<size_t>(ToInt(rarity));
    return ChestData.at(index < ChestData.size() ? index : 0);
}

void UIOpenChestHelper::SetOpenChestCallbak(Callback<> callback) {
    if (ChestMeshCollider)
        ChestMeshCollider->Clicked.Set(this, [callback = std::move(callback)] { callback(); });
}

void UIOpenChestHelper::SetColliderState(bool active) {
    if (ChestMeshCollider)
        ChestMeshCollider->SetAvailable(active);
}

void UIOpenChest::OnCreate() {
    if (CloseButton)
        CloseButton->Clicked.Set(this, &UIOpenChest::ChestButtonClicked);
    if (!Helper)
        Helper = Self().GetInChildren<UIOpenChestHelper>(Inactive::Include);
    if (Helper)
        Helper->SetOpenChestCallbak({this, &UIOpenChest::OpenChest});
    // This has to follow the search for the helper, since it does nothing without one.
    DisableChestAnims();
}

void UIOpenChest::OnEnable() {
    BrinkoLightManager::OnLightToggledEvent.Raise(E_LIGHT_TYPE::CHEST_REWARD);
    SpawnCardCopies();
    // The links point at the copies, so the copies must be made first.
    LinkNavigation();
    // No button state is known after a reopening, so the next SetCloseButton applies its look
    // whatever was shown before.
    ShownButtonKey = -1;
}

void UIOpenChest::OnDisable() {
    BrinkoLightManager::OnLightToggledEvent.Raise(E_LIGHT_TYPE::NONE);
    HideCards();
    DisableChestAnims();
}

// Rebuilds Cards from the templates. A null template leaves no gap: templates A, null, B give two
// cards. Without a grid the list stays empty, and the loops over it do nothing.
void UIOpenChest::SpawnCardCopies() {
    Cards.clear();
    if (!CardGrid)
        return;
    DestroyChildren(CardGrid->Self());
    for (const Ref<BrinkoRewardCard>& spawn : SpawnCards) {
        if (!spawn)
            continue;
        // The template is hidden so that it does not show beside its copy.
        spawn->Self().SetActive(false);
        SceneObject& copy = SpawnCopy(spawn->Self(), &CardGrid->Self());
        copy.SetLayerOfTree(CardGrid->Self().Layer());
        ResetTransform(copy, true);
        // A copy without the card component leaves a null entry, which is why the users of Cards
        // test each one.
        Cards.push_back(copy.Get<BrinkoRewardCard>());
    }
}

// Links the cards in a row for moving the focus. With three cards, the first has nothing to its
// left, the second leads to both others and the third has nothing to its right; down from each
// leads to the close button.
void UIOpenChest::LinkNavigation() {
    for (size_t i = 0; i < Cards.size(); ++i) {
        auto* navigation = Cards[i] ? Cards[i]->Self().GetInChildren<Navigable>(Inactive::Include) : nullptr;
        if (!navigation)
            continue;
        navigation->Left = i > 0 && Cards[i - 1] ? &Cards[i - 1]->Self() : nullptr;
        navigation->Right = i + 1 < Cards.size() && Cards[i + 1] ? &Cards[i + 1]->Self() : nullptr;
        navigation->Down = CloseButton ? &CloseButton->Self() : nullptr;
    }
    // Up from the button goes to the second card, the middle one of three.
    if (CloseButton && Cards.size() > 1 && Cards[1])
        if (auto* navigation = CloseButton->Self().Get<Navigable>())
            navigation->Up = &Cards[1]->Self();
}

// Missing cards count as revealed, and so does an empty list, so neither can block the way to
// closing.
bool UIOpenChest::AllCardsRevealed() const {
    return std::ranges::all_of(Cards, [](const Ref<BrinkoRewardCard>& card) { return !card || card->IsRevealed(); });
}

bool UIOpenChest::AllCardsDeactivated() const {
    return std::ranges::none_of(
        Cards, [](const Ref<BrinkoRewardCard>& card) { return card && card->Self().IsActiveInScene(); });
}

bool UIOpenChest::AllCardsDoneTweening() const {
    return std::ranges::all_of(Cards,
                               [](const Ref<BrinkoRewardCard>& card) { return !card || card->DoneTweeningPos(); });
}

void UIOpenChest::ChangeCloseButtonState(const std::string& text, CloseLook look, Callback<> onClick) {
    if (!CloseButton)
        return;
    if (CloseButtonText)
        CloseButtonText->Text = text;
    // The Disabled look still answers a tap, with the reason why it cannot go on yet.
    CloseButton->SetState(look == CloseLook::Disabled ? ButtonState::Disabled : ButtonState::Normal);
    CloseButton->Clicked.Set(this, [onClick = std::move(onClick)] {
        PlayButtonPush();
        onClick();
    });
}

// With three cards showing and two turned, the hint is still OpenHint; the third turn brings
// TurnedHint. An opened chest whose cards are not out yet also reads OpenHint, because ChestOpened
// rules out ClosedHint.
void UIOpenChest::ShowHint() {
    Label* hint = Hint ? Hint->Get<Label>() : nullptr;
    if (!hint)
        return;
    const std::string& text = AllCardsDeactivated() && !ChestOpened          ? ClosedHint
                              : AllCardsDeactivated() || !AllCardsRevealed() ? OpenHint
                                                                             : TurnedHint;
    // This runs on each SetCloseButton call, so the label is written only when its text differs.
    if (hint->Text != text)
        hint->Text = text;
}

// The key alone stands for the button's text, look and action. A caller must use a new key
// whenever one of them changes, or the old button stays: with key 2 shown, another call with 2
// changes nothing and a call with 3 applies. Since -1 marks a fresh screen, it must not be used as
// a key. The hint is refreshed either way.
void UIOpenChest::SetCloseButton(const std::string& text, CloseLook look, Callback<> onClick, int key) {
    ShowHint();
    if (std::exchange(ShownButtonKey, key) != key)
        ChangeCloseButtonState(text, look, std::move(onClick));
}

void UIOpenChest::SetGlowState(bool on) {
    for (const Ref<SceneObject>& glow : GlowSprites)
        if (glow)
            glow->SetActive(on);
}

void UIOpenChest::ChestButtonClicked() {
    if (!AllCardsRevealed())
        return ShowMessage(RevealFirstText);
    StartRoutine(CollectCards({this, &UIOpenChest::OnMenuClosed}));
}

// When the cards have already finished moving, or there are none, the end action runs at once.
// Otherwise it waits until they have been sent off and hidden.
Routine UIOpenChest::CollectCards(Callback<> then) {
    if (!AllCardsDoneTweening()) {
        PlaySoundEffect(E_GAME_SFX::EQUIP_SAIL);
        for (const Ref<BrinkoRewardCard>& card : Cards)
            if (card)
                card->MoveCard();
        co_await Seconds(DelayMoveCardUp);
        HideCards();
    }
    then();
}

void UIOpenChest::StopAllCardAudio() {
    for (const Ref<BrinkoRewardCard>& card : Cards)
        if (card)
            card->StopAudio();
}

void UIOpenChest::DisableChestAnims() {
    if (!Helper)
        return;
    for (const ChestVFXData& chest : Helper->ChestData) {
        if (chest.ChestAnim)
            chest.ChestAnim->Self().SetActive(false);
        Stop(chest.IdleChestParticle);
        Stop(chest.IdleChestGlowParticle);
        Stop(chest.OpenChestParticle);
    }
}

// Needs a helper with at least one chest; callers test for both beforehand.
ChestVFXData& UIOpenChest::GetCurrentChestData(E_ITEM_RARITY rarity) {
    return Helper->DataFor(rarity);
}

void UIOpenChest::ShowWaitingChest(E_ITEM_RARITY rarity) {
    if (!Helper || Helper->ChestData.empty())
        return;
    const ChestVFXData& chest = GetCurrentChestData(rarity);
    if (chest.ChestAnim) {
        chest.ChestAnim->Self().SetActive(true);
        chest.ChestAnim->Play("Move");
    }
    if (auto* info = Self().GetInChildren<UIChestRarityInfo>(Inactive::Include))
        info->Show(rarity);
    Play(chest.IdleChestParticle);
    Play(chest.IdleChestGlowParticle);
}

// The model is switched on so that "Hide" can play on it, and it stays on afterwards;
// DisableChestAnims is what switches it off.
void UIOpenChest::HideChest(E_ITEM_RARITY rarity) {
    if (!Helper || Helper->ChestData.empty())
        return;
    const ChestVFXData& chest = GetCurrentChestData(rarity);
    if (chest.ChestAnim) {
        chest.ChestAnim->Self().SetActive(true);
        chest.ChestAnim->Play("Hide");
    }
}

void UIOpenChest::RepositionGrid() {
    if (CardGrid)
        CardGrid->Reposition();
}

// Goes by the grid's children rather than by Cards, so anything else placed under the grid is
// hidden too.
void UIOpenChest::HideCards() {
    if (CardGrid)
        for (SceneObject* card : CardGrid->Self().Children())
            card->SetActive(false);
}

// Takes the rewards by value, because the routine outlives the call and a reference could dangle
// across its waits. With the default delays, three cards take 0.1 + 0.5 + 3 × 0.35 = 1.65 seconds,
// plus two frame ends for each card.
Routine UIOpenChest::ShowCards(ChestRewardsData data) {
    RepositionGrid();
    HideCards();
    if (Helper && !Helper->ChestData.empty()) {
        // Copied, so that the waits below do not depend on the helper's list staying as it is.
        const ChestVFXData chest = GetCurrentChestData(data.ChestRarity);
        Stop(chest.IdleChestParticle);
        Stop(chest.IdleChestGlowParticle);
        if (chest.ChestAnim) {
            chest.ChestAnim->Self().SetActive(true);
            chest.ChestAnim->Play("Open");
        }
        PlaySoundEffect(E_GAME_SFX::CHEST_OPEN_UI);
        co_await Seconds(DelayParticleStart);
        Play(chest.OpenChestParticle);
        co_await Seconds(DelayParticleFinish);
    }
    // Stops at the shorter of the two lists. An empty reward leaves its card hidden and costs no
    // delay: rewards A, null, C show the first and third cards.
    for (size_t i = 0; i < Cards.size() && i < data.Rewards.size(); ++i) {
        const Ref<BrinkoRewardCard> card = Cards[i];
        if (!card || !data.Rewards[i])
            continue;
        // The card is filled while still hidden and switched on a frame later, so it does not
        // appear with old contents.
        card->SetupCard(data.Rewards[i].Get());
        co_await EndOfFrame();
        card->Self().SetActive(true);
        // The bent name is laid out only on a card that is showing.
        if (card->NameText && card->Item())
            card->NameText->SetText(card->Item()->ItemName, card->Item()->CurveConfig);
        co_await EndOfFrame();
        if (card && card->Item())
            card->OnItemCardUpdated.Raise(card->Item()->ID, false);
        PlaySoundEffect(E_GAME_SFX::ITEM_CARDS_CHEST);
        co_await Seconds(DelayNextCard);
    }
    // Derived screens get this call even when no card was dealt.
    OnAllCardsSetup();
    // The idle effects are stopped again, as a ShowWaitingChest during the waits would have
    // restarted them.
    if (Helper && !Helper->ChestData.empty()) {
        Stop(GetCurrentChestData(data.ChestRarity).IdleChestParticle);
        Stop(GetCurrentChestData(data.ChestRarity).IdleChestGlowParticle);
    }
}

void UIOpenChest::ShowMessage(std::string_view text) {
    UIModalWindow::OpenWindow(text, false, true);
}

// The sea scene is recognised by its having a GameManager.
bool UIOpenChest::InSeaScene() {
    return GameManager::Instance() != nullptr;
}

} // namespace skerrow
