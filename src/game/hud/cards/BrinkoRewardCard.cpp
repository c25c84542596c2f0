/*
 * Runs a reward card from face down to collected. SetupCard fills it, and enabling it starts a
 * delay before its hit box accepts input. A tap then runs TurnOver, which ends in OnCardRevealed,
 * where the reward particles start and dragging is allowed. An upward or downward drag high enough
 * on the screen calls MoveCard, which lifts the card away and sets DoneMoving at the end.
 * Revealed, Turning and CanDrag guard these steps, so each is accepted only in its turn.
 */
#include "game/hud/cards/BrinkoRewardCard.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/cards/UIBrinkoDragDrop.h"
#include "game/hud/cards/UIUpdateItemCardUpgrade.h"
#include "game/hud/layout/BrinkoWarpText.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

namespace {

// Half of a turn: the reveal sounds come at 0.5 seconds, and the card counts as revealed after 1
// second.
constexpr float TurnHalfSeconds = 0.5f;
constexpr float CollectRise = 5;
constexpr float CollectSeconds = 0.5f;
constexpr int RevealedIconDepth = 100;

E_GAME_SFX RevealSound(const ShipItem& item) {
    // A consumable brings its own sound whatever its rarity. For other items, each rarity without
    // a case of its own gets the common sound.
    if (item.ItemType == E_ITEM_TYPE::CONSUMABLE)
        return item.OnRewardSFX;
    switch (item.ItemRarity) {
    case E_ITEM_RARITY::LEGENDARY: return E_GAME_SFX::NEW_ITEM_LEGENDARY;
    case E_ITEM_RARITY::RARE: return E_GAME_SFX::NEW_ITEM_RARE;
    default: return E_GAME_SFX::NEW_ITEM_COMMON;
    }
}

int TotalCount(const ShipItem& item) {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    return profile ? profile->PlayerInventory.GetTotalItemCount(item.ID) : 0;
}

} // namespace

REFLECT(BrinkoRewardCard, ItemCard,
        FIELDS(RewardTransform, ColliderComp, ColliderActiveDelay, MinDragDist, AnimationComponent,
               CardUpgradeCounter));
REFLECT(BrinkoCard, Component, FIELDS(Icon, BackgroundImage, Name, Description));

void BrinkoCard::SetupCard(const ShipItem* item) {
    if (!item)
        Log::Error("The item being passed in is null!");
}

void BrinkoRewardCard::OnCreate() {
    ItemCard::OnCreate();
    // References that are already assigned are kept; only empty ones are filled from the card's
    // own object, and a missing hit box is added.
    if (!AnimationComponent)
        AnimationComponent = Self().Get<ClipPlayer>();
    if (!ColliderComp)
        ColliderComp = Self().GetOrAdd<HitBox>();
    SetColliderEnabled(false);
}

void BrinkoRewardCard::OnEnable() {
    ItemCard::OnEnable();
    Revealed = false;
    StartRoutine(ActivateColliderLater());
    if (Item()) {
        // Besides consumables and legendaries, an item glows when the inventory holds exactly one.
        // A rare item with a total of 3 gets no glow, with a total of 1 it does. The item must be
        // set before enabling, or the glow is left as it was.
        const bool special = Item()->ItemType == E_ITEM_TYPE::CONSUMABLE ||
                             Item()->ItemRarity == E_ITEM_RARITY::LEGENDARY || TotalCount(*Item()) == 1;
        SetGlowState(special);
    }
    if (NameText)
        NameText->StartWarpText();
}

void BrinkoRewardCard::OnDisable() {
    ItemCard::OnDisable();
    Revealed = false;
    SetColliderEnabled(false);
}

void BrinkoRewardCard::OnUpdate() {
    // Set again every frame, so a different alignment given to the stats text lasts only until the
    // next update.
    if (Item() && StatsText)
        StatsText->Align = WidgetPivot::Top;
}

void BrinkoRewardCard::SetColliderEnabled(bool enabled) {
    if (ColliderComp)
        ColliderComp->SetEnabled(enabled);
}

Routine BrinkoRewardCard::ActivateColliderLater() {
    // Switched off here as well, so every run of the routine begins with a card that takes no
    // input, whatever state it was left in.
    SetColliderEnabled(false);
    co_await Seconds(ColliderActiveDelay);
    SetColliderEnabled(true);
}

void BrinkoRewardCard::SetupCard(const ShipItem* item) {
    if (!item) {
        Log::Error("BrinkoRewardCard: Trying to pass in null item!");
        return;
    }
    // The card keeps the entry found by id, while the texts and icon below come from the argument.
    // This has to come first, because UpdateOwnedAmount reads the item from the card.
    SetCardItem(ShipItem::GetItemById(item->ID));
    UpdateOwnedAmount();
    UpdateCardBgColor();
    InitStatusEffects();
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    // Without a profile the card stops half filled: item, owned amount, background and status
    // effects are set, but the icon, mesh, texts and upgrade counter are not.
    if (!profile) {
        Log::Error("The profile or inventory is NULL!");
        return;
    }
    // The icon is for display only here, so its own dragging, interaction and collider are all
    // turned off; drags are handled by the card's OnDrag.
    if (DragIcon) {
        DragIcon->SetSprite(item->IconName);
        DragIcon->SetAlpha(1);
        DragIcon->ToggleDraggable(false);
        DragIcon->interactable = false;
        DragIcon->SetEnabled(false);
        DragIcon->SetColliderState(false);
        if (DragIcon->Icon)
            DragIcon->Icon->Depth = RevealedIconDepth;
    }
    SetupCardMesh(E_INVENTORY_TYPE::SELL);
    SetupDragIcon();
    if (NameText && NameText->Self().IsActiveInScene())
        NameText->SetText(item->ItemName, item->CurveConfig);
    ShowTexts(*item);
    // OnCreate looked on the card itself only; this second search covers its children too,
    // including inactive ones.
    if (!AnimationComponent)
        AnimationComponent = Self().GetInChildren<ClipPlayer>(Inactive::Include);
    if (AnimationComponent)
        AnimationComponent->SetEnabled(true);
    if (CardUpgradeCounter) {
        CardUpgradeCounter->OnItemUpdated(item->ID, false);
        CardUpgradeCounter->UpdateGlow(item->ID, profile->PlayerInventory.CollectedDabloons);
    }
}

void BrinkoRewardCard::UpdateOwnedAmount() {
    const auto show = [this](int count, bool shown) {
        if (NumOwnedText)
            NumOwnedText->Text = std::to_string(count);
        if (NumOwnedHolder)
            NumOwnedHolder->SetActive(shown);
        if (OwnedHolder)
            OwnedHolder->SetActive(shown);
    };
    // Consumables never show an owned count; their label is reset to 0 and hidden.
    if (!Item() || Item()->ItemType == E_ITEM_TYPE::CONSUMABLE)
        return show(0, false);
    const int count = TotalCount(*Item());
    // One copy writes "1" into the label but keeps it hidden; from two copies on it is visible.
    show(count, count >= 2);
}

void BrinkoRewardCard::TurnOnGlowIfNewOrConsumable() {
    if (!Item())
        return;
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    // The result is passed on either way, so this also turns the glow off for an item that is
    // neither new nor consumable.
    SetGlowState(Item()->ItemType == E_ITEM_TYPE::CONSUMABLE ||
                 (profile && profile->PlayerInventory.IsItemNew(Item()->ID)));
}

void BrinkoRewardCard::StopCardAudio() {
    // The sound of one card ends the others', as the chest screen does.
    for (const Ref<ItemCard>& card : Scene::FindAll<ItemCard>())
        card->StopAudio();
}

void BrinkoRewardCard::OnClick() {
    // Taps on a card that is already face up, or still turning, are ignored.
    if (!Revealed && !Turning && Item())
        StartRoutine(TurnOver());
}

Routine BrinkoRewardCard::TurnOver() {
    // Set before the first wait, so a second tap during the spin cannot start another turn.
    Turning = true;
    StopCardAudio();
    if (AnimationComponent)
        AnimationComponent->Play("3d_Card_Spin");
    PlaySoundEffect(E_GAME_SFX::CARD_TURN_OVER);
    co_await Seconds(TurnHalfSeconds);
    // A legendary item gets two sounds at the halfway point, this one and its reveal sound. The
    // item is read after the wait, so it must stay set while the card turns.
    if (Item()->ItemRarity == E_ITEM_RARITY::LEGENDARY)
        PlaySoundEffect(E_GAME_SFX::CARD_REWARD_LEGENDARY);
    PlaySoundEffect(RevealSound(*Item()));
    co_await Seconds(TurnHalfSeconds);
    // No wait lies between this and OnCardRevealed setting Revealed, so no tap can slip in between
    // the two guards.
    Turning = false;
    OnCardRevealed();
}

void BrinkoRewardCard::OnCardRevealed() {
    PlayAnimation(E_ANIM_STATE::SELECTED);
    SetupParticles(E_ANIM_STATE::SELECTED);
    CanDrag = true;
    Revealed = true;
    DoneMoving = false;
    StopAudio();
    // Kept in a member because MoveCard has to stop and hand back these same emitters later.
    RewardParticles = Item()->GetRewardParticles();
    // A card whose name contains "center", in upper or lower case, keeps its reward transform's
    // rotation; the others are turned to the camera. With no root, icon or camera the particles
    // still play, unturned.
    const bool faceCamera = !ToLowerContains(Self().Name, "center");
    const WidgetRoot* root = WidgetRoot::Of(Self());
    const Camera* camera = root && DragIcon ? root->CameraFor(DragIcon->Self().Layer()) : nullptr;
    for (const Ref<ParticleEmitter>& particles : RewardParticles) {
        if (!particles || !RewardTransform)
            continue;
        if (faceCamera && camera) {
            RewardTransform->LookAt(camera->Self().Position());
            // LookAt points the transform at the camera, and the half turn about y then presents
            // its opposite side.
            RewardTransform->SetLocalEuler(RewardTransform->LocalEuler() + Vec3(0, 180, 0));
        }
        SceneObject& effect = particles->Self();
        effect.SetParent(RewardTransform.Get());
        // Reset after parenting, so that the effect lines up with the reward transform and not
        // with its former parent.
        ResetTransform(effect, true);
        effect.SetLayerOfTree(Self().Layer());
        effect.SetActive(true);
        particles->Play();
    }
}

void BrinkoRewardCard::OnDrag(Vec2 delta) {
    // Only drags that are more vertical than horizontal count, upward or downward alike. A delta
    // of (3, 3) is a tie and is ignored.
    if (!Revealed || !CanDrag || std::abs(delta.y) <= std::abs(delta.x))
        return;
    // Counted on a screen 1080 high, so that small windows reach it too.
    const float heightFromBottom = UiInput::Current().Position.y * WidgetRoot::Height / Screen::Height();
    // With a root height of 1080, a pointer at y = 360 in a window 720 high counts as 540, the
    // same as the middle of any other window.
    if (heightFromBottom < MinDragDist)
        return;
    PlaySoundEffect(E_GAME_SFX::EQUIP_SAIL);
    // Clears CanDrag, so further events of the same drag return at the top and the sound plays
    // once.
    MoveCard();
    StopCardAudio();
}

void BrinkoRewardCard::MoveCard() {
    if (!Revealed || !CanDrag)
        return;
    // Makes a repeated call return at once, so the card is lifted and its particles handed back a
    // single time per reveal.
    CanDrag = false;
    SetColliderEnabled(false);
    // Stopped rather than paused: a paused player keeps its clip through the card's hiding, and the card that the
    // next chest deals would come up face up at the end of its last turn.
    if (AnimationComponent)
        AnimationComponent->Stop();
    if (CardEffectsComp())
        CardEffectsComp()->StopParticles();
    for (const Ref<ParticleEmitter>& particles : RewardParticles)
        if (particles)
            StashOrDestroy(particles.Get());
    // The emitters no longer belong to this card once stashed, so the references are dropped and
    // cannot be handed back twice.
    RewardParticles.clear();
    // The card rises 5 world units in half a second. DoneMoving turns true only when the tween
    // finishes, which is the signal that the card has left.
    PositionTween::StartInWorld(Self(), CollectSeconds, Self().Position() + Vec3(0, CollectRise, 0))
        .Then({this, [this] { DoneMoving = true; }})
        .ThenRemove();
}

} // namespace skerrow
