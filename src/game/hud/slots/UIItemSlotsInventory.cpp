/*
 * Moves, resizes and unlocks the item bar as the inventory opens and closes and as cards are
 * dragged. ShopToggled switches the whole bar between its place at sea and its ghost, and between
 * the starting and the shop-opened sizes. Drag events come in through ListenToDrags, which passes
 * on those of the bar's own type to OnDragStart; the active and passive bars answer it through
 * ResizeForDrag. Where the cards change size, the grid's cell width is changed with them.
 */
#include "game/hud/slots/UIItemSlots.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetRoot.h"
#include "game/core/data/Variable.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/hud/controller/UIBrinkoKeyNavigation.h"

namespace skerrow {

namespace {

// Local height of the passive bar's glow during a drag.
constexpr float GlowY = -60;
/// Nearer than this to its ghost, a bar is left where it stands.
constexpr float GhostReach = 0.01f;

} // namespace

void UIItemSlots::ShopToggled(bool open, bool canInteract) {
    // Following is switched before the bar moves: on closing, a later layout can then no longer
    // pull the bar from StartPosition back to the ghost. A bar without a ghost stays where it is
    // and only changes size.
    OnGhost = GhostBG && open;
    FollowWindowOnGhost(OnGhost);
    if (OnGhost)
        StandOnGhost();
    else if (GhostBG)
        Self().SetLocalPosition(StartPosition);
    GlowBG->Self().SetActive(false);
    for (const Ref<UIBrinkoDragDropItem>& slot : ItemSlots) {
        slot->ToggleDraggable(open && canInteract);
        if (open) {
            slot->SetToShopOpenedSize();
            slot->ToggleCollider(true);
            slot->SetColliderToShopOpenedSize();
        } else {
            slot->SetToStartingSize();
            slot->SetColliderToStartingSize();
        }
    }
    LayOut(open ? *GridSizeInfo.ShopOpenedGridSize : *GridSizeInfo.DefaultGridSize);
}

void UIItemSlots::StandOnGhost() {
    // The holder's anchors first, so that the frame's layout finds nothing left to move the bar by.
    if (Widget* holder = Self().GetInParents<Widget>(Inactive::Include))
        holder->LayOutNow();
    // The ghost is laid out after its holder, so that the position read next is up to date.
    GhostBG->LayOutNow();
    const Vec3 ghost = GhostBG->Self().Position();
    // This runs again after layouts of the root, and a bar already in place is not moved: one
    // 0.005 away stays, one 0.5 away is set.
    if (Distance(ghost, Self().Position()) > GhostReach)
        Self().SetPosition(ghost);
}

// Only a new shape of the window moves the ghost while the bar stands on it, and the bar's own anchors would carry the
// bar off it: the bar stands on it again after each layout in which the interface's root changed.
void UIItemSlots::FollowWindowOnGhost(bool follow) {
    WidgetRoot* root = WidgetRoot::Of(Self());
    if (!root)
        return;
    // Removing first leaves one subscription at most, even if the shop is opened twice without
    // closing.
    root->Placed.Remove(this, &UIItemSlots::StandOnGhost);
    if (follow)
        root->Placed.Add(this, &UIItemSlots::StandOnGhost);
}

// Changes only dragging and the colliders; card sizes and the grid stay as they are, unlike in
// ShopToggled.
void UIItemSlots::ToggleItemsDraggable(bool state) {
    for (const Ref<UIBrinkoDragDropItem>& slot : ItemSlots) {
        slot->ToggleDraggable(state);
        if (state)
            slot->SetColliderToShopOpenedSize();
        else
            slot->SetColliderToStartingSize();
    }
}

// Turns the colliders on but keeps the cards locked; opening the inventory unlocks them through
// ShopToggled.
void UIItemSlots::ShopInRange() {
    for (const Ref<UIBrinkoDragDropItem>& slot : ItemSlots) {
        slot->ToggleDraggable(false);
        slot->ToggleCollider(true);
    }
    GlowBG->Self().SetActive(false);
}

void UIItemSlots::AddKeyNavigation() {
    for (const Ref<UIBrinkoDragDropItem>& slot : ItemSlots) {
        // RemoveKeyNavigation only disables the component, so a later opening enables it again
        // instead of adding a second one.
        if (const auto navigation = TryGetComponentInChildren<UIBrinkoKeyNavigation>(slot->Self()))
            navigation->SetEnabled(true);
        else
            slot->Self().Add<UIBrinkoKeyNavigation>();
    }
}

void UIItemSlots::RemoveKeyNavigation() {
    for (const Ref<UIBrinkoDragDropItem>& slot : ItemSlots)
        if (const auto navigation = TryGetComponentInChildren<UIBrinkoKeyNavigation>(slot->Self()))
            navigation->SetEnabled(false);
}

void UIItemSlots::ListenToDrags() {
    InGameHUD::OnItemDragStart.Add(this, [this](bool dragging, E_SLOT_TYPE type) {
        if (type == SlotType.Type)
            OnDragStart(dragging);
    });
    // Leaving a slot goes back to InitGridSize, not to the shop size, because the card is still
    // being dragged. The end of the drag restores the shop size in ResizeForDrag.
    InGameHUD::OnItemDraggedOver.Add(this, [this](bool isOver, E_SLOT_TYPE type) {
        if (type == SlotType.Type)
            LayOut(isOver ? *GridSizeInfo.ItemDragGridSize : *GridSizeInfo.InitGridSize);
    });
}

void UIItemSlots::ResizeForDrag(bool dragging) {
    for (const Ref<UIBrinkoDragDropItem>& slot : ItemSlots) {
        if (dragging) {
            slot->SetToInitSize();
        } else {
            slot->ToggleGlowSprite(false);
            slot->SetToShopOpenedSize();
        }
    }
    LayOut(dragging ? *GridSizeInfo.InitGridSize : *GridSizeInfo.ShopOpenedGridSize);
}

void UIItemSlots_Active::OnDragStart(bool dragging) {
    // The getter is needed because the list is private to the base class.
    if (!GetItemSlots().empty())
        ResizeForDrag(dragging);
    else if (GhostBG)
        GhostBG->Self().SetActive(dragging);
}

void UIItemSlots_Passive::OnDragStart(bool dragging) {
    ResizeForDrag(dragging);
    SceneObject& glow = GlowBG->Self();
    glow.SetActive(dragging);
    // The glow is placed anew for each drag because the bar may have moved to its ghost. With the
    // bar at a local x of 120, the glow goes to x 120 and y -60 and keeps its own z.
    if (dragging)
        glow.SetLocalPosition({Self().LocalPosition().x, GlowY, glow.LocalPosition().z});
}

} // namespace skerrow
