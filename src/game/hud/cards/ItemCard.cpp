/*
 * Fills a large card from an item id and keeps its body, texts, icons and effects in step.
 * SetupCard resolves the item first, since the later steps read CardItem, then fetches a body by
 * rarity, lays out the texts and raises the two events last, when listeners can read the finished
 * card. The body is borrowed from a pool, or copied where there are no pools, and is given back
 * before another is taken. Afterwards OnCentered moves the card between its resting and selected
 * states, and drags anywhere in the UI close the effects' panel.
 */
#include "game/hud/cards/ItemCard.h"

#include "engine/assets/Resources.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/UIBrinkoDragDrop.h"
#include "game/hud/displays/UIStatusEffect.h"
#include "game/hud/layout/BrinkoWarpText.h"
#include "game/items/ItemStats.h"
#include "game/items/Item_Fetch.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {

namespace {

// The effects' icons stand at a depth of -12, and the lower z is the nearer one, so the body at
// -1.4 stays behind them.
constexpr Vec3 BodyPosition{0, 0, -1.4f};
constexpr Vec3 BodyScale{1.3f, 1.33f, 1};
constexpr float EffectRowWidth = 463;
/// The effects' icons stand in front of the body, with the texts.
constexpr float EffectIconsDepth = -12;
/// Between the description's last line and the first row of stats.
constexpr float TextsGap = 2;
/// Above a text's own height in its box, so that a box made to measure never shrinks what it holds.
constexpr float FitSlack = 1.5f;
// The icon sits in the body's ring; an active item's, larger, a little lower.
constexpr float IconHeight = 47;
constexpr float ActiveIconHeight = 43;
constexpr float IconSize = 80;
constexpr float ActiveIconSize = 88;

// Consumables and fetch items are sorted out before rarity is looked at: a legendary consumable
// gets CARD_PERISHABLE, not CARD_LEGENDARY. A rarity without a case of its own falls back to
// CARD_COMMON.
E_POOL_UI BodyPool(const ShipItem& item) {
    if (item.ItemType == E_ITEM_TYPE::CONSUMABLE || ShipItem::IsFetchItem(item.ID))
        return E_POOL_UI::CARD_PERISHABLE;
    switch (item.ItemRarity) {
    case E_ITEM_RARITY::UNCOMMON: return E_POOL_UI::CARD_UNCOMMON;
    case E_ITEM_RARITY::RARE: return E_POOL_UI::CARD_RARE;
    case E_ITEM_RARITY::LEGENDARY: return E_POOL_UI::CARD_LEGENDARY;
    default: return E_POOL_UI::CARD_COMMON;
    }
}

} // namespace

REFLECT(ItemCard, Component,
        FIELDS(DragIcon, NameText, DescriptionText, StatsText, StatusEffectStatsContainer, StatusEffectIconContainer,
               GlowParentGo, GlowSprite, GlowAnimatedSprite, OwnedHolder, NumOwnedHolder, NumOwnedText),
        OPERATIONS(ShowStatusEffectInfo, ToggleInfoOnOff, CloseInfo));

// These listeners last from creation to destruction, unlike the one in OnEnable, so a card that is
// disabled when a drag ends still gets its icons' hit box switched back on.
void ItemCard::OnCreate() {
    UIBrinkoDragDrop::OnDragStarted.Add(this, [this] { SetEffectIconsClickable(false); });
    UIBrinkoDragDrop::OnDragEnded.Add(this, [this] { SetEffectIconsClickable(true); });
}

void ItemCard::OnDestroy() {
    UIBrinkoDragDrop::OnDragStarted.RemoveAll(this);
    UIBrinkoDragDrop::OnDragEnded.RemoveAll(this);
}

void ItemCard::OnEnable() {
    UiInput::OnAnyDrag.Add(this, &ItemCard::OnDragCallback);
}

void ItemCard::OnDisable() {
    UiInput::OnAnyDrag.RemoveAll(this);
}

// Reacts to a drag of any object, not just this card's icon: the panel closes and the body, which
// a clip may have turned, faces front again.
void ItemCard::OnDragCallback(SceneObject*, Vec2) {
    if (!IsEnabled())
        return;
    if (StatusEffectStatsContainer)
        StatusEffectStatsContainer->Self().SetActive(false);
    if (Body)
        Body->Self().SetLocalRotation(Quat(1, 0, 0, 0));
}

Ref<HitBox> ItemCard::EffectIconsBox() const {
    return StatusEffectIconContainer ? StatusEffectIconContainer->Get<HitBox>() : nullptr;
}

void ItemCard::SetEffectIconsClickable(bool clickable) {
    if (const Ref<HitBox> box = EffectIconsBox())
        box->SetEnabled(clickable);
}

Ref<Sprite> ItemCard::ItemSprite() const {
    return DragIcon ? DragIcon->Icon : nullptr;
}

// False without a loaded profile or an item, so a PREVIEW card then counts as not owned and goes
// dark.
bool ItemCard::OwnsItem() const {
    return PlayerProfile::LoadedProfile && CardItem &&
           PlayerProfile::LoadedProfile->PlayerInventory.OwnsItem(CardItem->ID);
}

// On an empty or unknown id CardItem ends up null and the method returns early: the former body
// and texts stay on the card and neither event is raised. Code that reads Item() after a setup
// must therefore expect null.
void ItemCard::SetupCard(const std::string& itemId, E_INVENTORY_TYPE inventoryType) {
    if (itemId.empty()) {
        Log::Error("{}.SetupCard: The item name being passed in is null!", ClassName());
        CardItem = nullptr;
        return;
    }
    CardItem = ShipItem::GetItemById(itemId);
    if (!CardItem) {
        Log::Error("{}.SetupCard: No item is called {}", ClassName(), itemId);
        return;
    }
    UpdateCardBgColor();
    InitStatusEffects();
    if (DragIcon) {
        // Consumables show their own icon even when the player has none; other items that are not
        // owned show Item_Cannon in its place.
        const bool shown = OwnsItem() || CardItem->ItemType == E_ITEM_TYPE::CONSUMABLE;
        DragIcon->SetSprite(shown ? CardItem->IconName : "Item_Cannon");
    }
    // Must come before OnItemCardUpdated, which reports the overlay state that this call sets on
    // the new body.
    SetupCardMesh(inventoryType);
    if (DragIcon)
        DragIcon->SetAlpha(1);
    if (NameText)
        NameText->SetText(CardItem->ItemName, CardItem->CurveConfig);
    ShowTexts(*CardItem);
    if (StatsText && As<Item_Fetch>(CardItem.Get()))
        StatsText->Align = WidgetPivot::Center;
    OnItemUpdated.Raise(itemId);
    OnItemCardUpdated.Raise(itemId, Body && Body->DarkOverlayEnabled());
}

void ItemCard::ShowTexts(const ShipItem& item) {
    ItemStats::CardTexts texts = ItemStats::SplitForCard(item.GetItemDescriptionForCard(), item.GetItemStatsForCard());
    if (DescriptionText)
        DescriptionText->Text = std::move(texts.Description);
    if (StatsText)
        StatsText->Text = std::move(texts.Stats);
    ShareTextRoom();
}

// Stats are measured first against the whole room, and the description gets the rest. Example:
// with the top at 60 and the foot at -60 the room is 120. Stats measuring 40 leave 120 - 40 - 2 =
// 78 for the description; if that needs only 50, its centre goes to 60 - 25 = 35, and the stats
// start at 60 - 50 - 2 = 8 with their centre at -12. Without either label nothing moves.
void ItemCard::ShareTextRoom() {
    if (!DescriptionText || !StatsText)
        return;
    Label& description = *DescriptionText;
    Label& stats = *StatsText;
    const auto top = [](const Label& label) { return label.Self().LocalPosition().y + label.Size.y / 2; };
    const auto foot = [](const Label& label) { return label.Self().LocalPosition().y - label.Size.y / 2; };
    const auto place = [](Label& label, float height, float topAt) {
        label.Size.y = height;
        const Vec3 at = label.Self().LocalPosition();
        label.Self().SetLocalPosition({at.x, topAt - height / 2, at.z});
    };
    // The height that a text takes when it may shrink into the given height: none for no text.
    const auto measure = [](Label& label, float height) {
        if (label.Text.empty())
            return 0.0f;
        // The height has to be set before RenderedSize is read, because the text is fitted to the
        // box. The caller's place then replaces this trial height.
        label.Size.y = height;
        return label.RenderedSize().y + FitSlack;
    };
    // Taken once only, since place overwrites the very boxes it is read from. In the example above
    // the stats' foot ends at -32, so reading it again would cut the room from 120 to 92 at the
    // next setup.
    if (!TextRoom)
        TextRoom = Vec2(top(description), foot(stats));
    const float room = TextRoom->x - TextRoom->y;
    const float statsHeight = std::min(measure(stats, room), room);
    const float gap = statsHeight > 0 ? TextsGap : 0;
    // Stats that fill the room would leave a negative height here, such as 120 - 120 - 2 = -2, so
    // at least 1 is offered.
    const float descriptionHeight = measure(description, std::max(room - statsHeight - gap, 1.0f));
    place(description, std::max(descriptionHeight, 1.0f), TextRoom->x);
    // An empty description measures 0 and drops the gap too, so the stats move up to the top of
    // the room.
    place(stats, std::max(statsHeight, 1.0f), TextRoom->x - descriptionHeight - (descriptionHeight > 0 ? gap : 0));
}

// Calling it twice is harmless, as Body is null after the first call. The pool is asked only if
// the manager exists; a body that Stash does not take is destroyed.
void ItemCard::TryStashCard() {
    // A body copied in a scene without pools has none to go back to.
    if (Body && !(BrinkoObjectManager::Instance && Stash(Body)))
        Destroy(Body->Self());
    Body = nullptr;
}

// Needs CardItem to be set, as the pool is chosen from it. The old body goes back first because
// the new item may need one from another pool, and Body would otherwise lose its only reference
// here to the old one.
void ItemCard::SetupCardMesh(E_INVENTORY_TYPE inventoryType) {
    TryStashCard();
    if (BrinkoObjectManager::Instance)
        Body = BrinkoObjectManager::Instance->GetUI<CardEffects>(BodyPool(*CardItem));
    // In a scene without pools a card gets a copy of the body's template, destroyed when put away.
    else if (const auto* original = Resources::Load<CardEffects>("Pools/UI/" + EnumName(BodyPool(*CardItem))))
        Body = &SpawnCopy(*original);
    if (Body) {
        SceneObject& body = Body->Self();
        body.SetParent(&Self());
        // The body takes the layer of the card's parent, or the card's own if it has no parent, so
        // that it is drawn with its surroundings.
        body.SetLayerOfTree(Self().Parent() ? Self().Parent()->Layer() : Self().Layer());
        // A pooled body may still carry the transform of its last card, so position, rotation and
        // scale are set anew before it is activated.
        body.SetLocalPosition(BodyPosition);
        body.SetLocalRotation(Quat(1, 0, 0, 0));
        body.SetLocalScale(BodyScale);
        body.SetActive(true);
        if (DragIcon)
            DragIcon->SetColliderSize(CardEffects::ColliderSize, CardEffects::ColliderOffset);
        if (NameText) {
            // Only the depth comes from the body; x and y stay as the card's layout has them.
            const Vec3 at = NameText->Self().Position();
            NameText->Self().SetPosition({at.x, at.y, Body->NameTextPosition().z});
        }
    }
    // Both outcomes are applied explicitly, since a reused body or icon can keep the state of an
    // earlier item. Only a PREVIEW card of an item that is not owned goes dark, which also stops
    // its icon from being dragged.
    if (inventoryType != E_INVENTORY_TYPE::PREVIEW || OwnsItem())
        HideDarkOverlay();
    else
        ShowDarkOverlay();
}

void ItemCard::ShowDarkOverlay() {
    if (Body)
        Body->ShowDarkOverlay();
    if (DragIcon)
        DragIcon->ToggleDraggable(false);
}

void ItemCard::HideDarkOverlay() {
    if (Body)
        Body->HideDarkOverlay();
    if (DragIcon)
        DragIcon->ToggleDraggable(true);
}

void ItemCard::UpdateCardBgColor() {
    if (!CardItem)
        return;
    Color glow, animated;
    InGameHUD::SetGlowSpriteColors(CardItem->ItemRarity, glow, animated);
    if (GlowSprite)
        GlowSprite->Tint = glow;
    if (GlowAnimatedSprite)
        GlowAnimatedSprite->Tint = animated;
}

// Hides the icons first, so that those of a former item with more effects do not linger, and
// closes the panel in either case. Effects beyond the number of child icons are not shown. A NONE
// entry leaves its icon hidden without shifting the later ones, so the icon's index stays the
// effect's index.
void ItemCard::InitStatusEffects() {
    if (!StatusEffectIconContainer)
        return;
    SceneObject& icons = *StatusEffectIconContainer;
    SetChildrenActive(icons, false);
    const StatusEffectList* effects = CardItem ? &CardItem->GetDisplayStatusEffects() : nullptr;
    if (!effects || effects->empty()) {
        icons.SetActive(false);
        if (StatusEffectStatsContainer)
            StatusEffectStatsContainer->Self().SetActive(false);
        return;
    }
    icons.SetActive(true);
    if (StatusEffectStatsContainer)
        StatusEffectStatsContainer->Self().SetActive(false);
    for (int index = 0; index < static_cast<int>(effects->size()) && index < icons.ChildCount(); ++index) {
        const StatusEffectData& effect = (*effects)[index];
        if (effect.Effect == E_STATUS_EFFECT::NONE)
            continue;
        const StatusEffectInfo& info = StatusEffect::GetStatusEffectInfo(effect.Effect);
        SceneObject& icon = icons.Child(index);
        icon.SetActive(true);
        if (const Ref<UIStatusEffect> shown = icon.Get<UIStatusEffect>())
            shown->InitStatusEffect(this, info.EffectId, info.IconName, index);
    }
    PlaceEffectIcons();
}

void ItemCard::PlaceEffectIcons() {
    if (!StatusEffectIconContainer)
        return;
    SceneObject& icons = *StatusEffectIconContainer;
    if (auto* grid = icons.Get<Arrangement>())
        grid->Reposition();
    const Vec3 at = icons.LocalPosition();
    icons.SetLocalPosition({at.x, at.y, EffectIconsDepth});
}

// An enabled hit box is required, so the panel stays shut during an icon drag and on a card that
// OnCentered has set to IDLE.
void ItemCard::ShowStatusEffectInfo(int) {
    const Ref<HitBox> box = EffectIconsBox();
    if (!box || !box->IsEnabled() || !StatusEffectStatsContainer || !CardItem)
        return;
    PlayButtonPush();
    SceneObject& panel = StatusEffectStatsContainer->Self();
    panel.SetActive(true);
    const StatusEffectList& effects = CardItem->GetDisplayStatusEffects();
    // The rows hang under the panel's first child. A row is filled by position: child 0 is the
    // icon, child 1 the name, child 2 the description; one with fewer than three children is shown
    // but not filled.
    SceneObject* rows = panel.ChildCount() > 0 ? &panel.Child(0) : nullptr;
    if (rows) {
        for (int index = 0; index < rows->ChildCount(); ++index) {
            SceneObject& row = rows->Child(index);
            const bool used =
                index < static_cast<int>(effects.size()) && effects[index].Effect != E_STATUS_EFFECT::NONE;
            row.SetActive(used);
            if (!used || row.ChildCount() < 3)
                continue;
            const StatusEffectInfo& info = StatusEffect::GetStatusEffectInfo(effects[index].Effect);
            if (auto* icon = row.Child(0).Get<Sprite>())
                icon->Image = info.IconName;
            if (auto* name = row.Child(1).Get<Label>())
                name->Text = info.Name;
            if (auto* description = row.Child(2).Get<Label>())
                description->Text = StatusEffect::GetStatusEffectDescription(effects[index]);
        }
        if (auto* grid = rows->Get<Arrangement>())
            grid->Reposition();
    }
    // The panel widens with the list: two effects make it 2 * 463 = 926 wide.
    StatusEffectStatsContainer->Size.x = static_cast<float>(effects.size()) * EffectRowWidth;
}

void ItemCard::ToggleInfoOnOff() {
    if (!StatusEffectStatsContainer)
        return;
    if (StatusEffectStatsContainer->Self().IsActive())
        CloseInfo();
    else
        ShowStatusEffectInfo();
}

// Also rebuilds the icons, which hides them again if the item has no effects.
void ItemCard::CloseInfo() {
    if (StatusEffectStatsContainer)
        StatusEffectStatsContainer->Self().SetActive(false);
    InitStatusEffects();
}

void ItemCard::SetGlowState(bool state) {
    if (GlowParentGo)
        GlowParentGo->SetActive(state);
}

// SELECTED rebuilds the effects' icons and starts the sound; IDLE blocks clicks, puts the icons'
// particles away and stops the sound. NONE skips both branches and leaves the emitters alone, but
// PlayAnimation still straightens the body.
void ItemCard::OnCentered(E_ANIM_STATE state) {
    if (state == E_ANIM_STATE::SELECTED) {
        SetEffectIconsClickable(true);
        InitStatusEffects();
        PlayAudio();
    } else if (state == E_ANIM_STATE::IDLE) {
        SetEffectIconsClickable(false);
        if (StatusEffectIconContainer)
            for (const Ref<UIStatusEffect>& icon :
                 TryGetComponentsInChildren<UIStatusEffect>(*StatusEffectIconContainer))
                icon->StashParticle();
        StopAudio();
    }
    PlayAnimation(state);
    SetupParticles(state);
}

// Needs the item to be set beforehand. Only height and size change: an active item's icon is 88
// wide at height 43, another's 80 at 47.
void ItemCard::SetupDragIcon() {
    if (!CardItem || !DragIcon)
        return;
    const bool active = CardItem->ItemType == E_ITEM_TYPE::ACTIVE_ITEM;
    SceneObject& icon = DragIcon->Self();
    const Vec3 at = icon.LocalPosition();
    icon.SetLocalPosition({at.x, active ? ActiveIconHeight : IconHeight, at.z});
    if (DragIcon->Icon)
        DragIcon->Icon->Size = Vec2(active ? ActiveIconSize : IconSize);
}

// This and the three methods below pass the call to the body and do nothing without one, as after
// TryStashCard, so a row may still call OnCentered on a card whose body is put away.
void ItemCard::PlayAnimation(E_ANIM_STATE state) {
    if (Body)
        Body->PlayAnimation(state);
}
void ItemCard::SetupParticles(E_ANIM_STATE state) {
    if (Body)
        Body->SetupParticles(state);
}
void ItemCard::PlayAudio() {
    if (Body)
        Body->PlayAudio();
}
void ItemCard::StopAudio() {
    if (Body)
        Body->StopAudio();
}

} // namespace skerrow
