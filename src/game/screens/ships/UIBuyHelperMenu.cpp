/*
 * Runs the shop for mercenaries and holds the helpers that copy a model into a menu and shrink it
 * to fit. On its first frame the shop makes one card for each entry of Entities, has the
 * inspection build its carousel from them, and shows the page of cards. From then on the page and
 * the inspection take turns: a card's click passes its index to OpenInspectionMenu, and
 * OpenShipLayoutMenu leads back. That index is the position in Entities, so cards and inspection
 * must keep the same order. UIHelperPurchased shows the hired unit with the same copying helper.
 */
#include "game/screens/ships/UIBuyHelperMenu.h"

#include "engine/animation/Tweens.h"
#include "engine/base/Lists.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/helpers/ColorExtensions.h"
#include "game/core/statics/Menus.h"
#include "game/hud/controller/UIBrinkoKeyNavigation.h"
#include "game/hud/layout/BrinkoWarpText.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/ships/ShipCards.h"
#include "game/screens/ships/UIHelperInspection.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UIBuyHelperMenu, Component,
        FIELDS(CardToSpawn, Entities, HelperLayoutMenu, InspectionMenu, CloseButton, BackButton, Grid),
        OPERATIONS(OpenShipLayoutMenu, OpenInspectionMenu, CloseMenu));
REFLECT(ShipCard_Helper, Component,
        FIELDS(CostInfo, LevelText, PurchaseButton, PurchaseBtnText, PurchaseBtnBGSprites, Index, MeshHolder),
        OPERATIONS(OnClick, Close));
REFLECT(UIHelperPurchased, Component, FIELDS(NameText, Spawn, GoToHide), OPERATIONS(Close));

namespace {

constexpr std::string_view ScreenName = "BuyMercenaryMenu";
/// How far a model on a card keeps from the card's edges, in interface units.
constexpr float CardModelMargin = 24;
constexpr float FullTurnDegrees = 360;

/// The box that a model's meshes fill, in the space of the given object, which must hold the model. Nothing when the
/// model has no meshes, or the space is scaled to nothing, as a window that pops in starts.
std::optional<Rect> ModelRect(const SceneObject& model, const SceneObject& space) {
    // A matrix with determinant 0 has no inverse; glm::inverse would divide by zero, and the bad
    // values would end up in the model's scale.
    if (glm::determinant(space.WorldMatrix()) == 0)
        return std::nullopt;
    const Mat4 worldToSpace = glm::inverse(space.WorldMatrix());
    // Starts empty rather than as a zero box, so that a model without vertices can be told from
    // one that was measured.
    std::optional<Rect> filled;
    // Depth is dropped after the change of space: the box is the model's flat outline as seen in
    // the plane of the given object.
    ForEachDrawnVertex(
        model, [&](const MeshRenderer&, Vec3 point) { Enclose(filled, Vec2(TransformPoint(worldToSpace, point))); });
    return filled;
}

} // namespace

bool FitModelWithin(SceneObject& model, const SceneObject& space, const Rect& room, int turns) {
    // Scaling leaves the model's own origin where it is, so the room and the model are both
    // measured from that point. Turning about the same point does not move it either, so it holds
    // for the whole loop.
    const Vec2 foot(space.ToLocal(model.Position()));
    const Quat rotation = model.LocalRotation();
    float factor = 1;
    // Keeps the smallest ratio found on any side. With 100 units of room above the origin and a
    // model reaching 125, the factor falls to 0.8; a side with 90 of room and 150 of model then
    // takes it to 0.6. A side where the origin lies on or beyond the room's edge is passed over,
    // since shrinking towards the origin cannot bring the model inside there.
    const auto limit = [&factor](float roomFromFoot, float modelFromFoot) {
        if (modelFromFoot > roomFromFoot && roomFromFoot > 0)
            factor = std::min(factor, roomFromFoot / modelFromFoot);
    };
    bool measured = false;
    // Measures the model in several headings, so that one that will be turned fits in each of
    // them. The first pass takes it as it stands and each later one adds an equal step: 4 turns
    // measure at 0, 90, 180 and 270 degrees. With turns of 0 or 1 there is a single pass, and the
    // division is never reached.
    for (int turn = 0; turn < std::max(turns, 1); ++turn) {
        if (turn > 0)
            model.RotateAround(model.Position(), Axis::Up, FullTurnDegrees / static_cast<float>(turns));
        const std::optional<Rect> filled = ModelRect(model, space);
        if (!filled)
            continue;
        measured = true;
        limit(room.Max.y - foot.y, filled->Max.y - foot.y);
        limit(foot.y - room.Min.y, foot.y - filled->Min.y);
        limit(room.Max.x - foot.x, filled->Max.x - foot.x);
        limit(foot.x - room.Min.x, foot.x - filled->Min.x);
    }
    // The passes have left the model turned, so its first rotation is put back before the scale is
    // touched.
    model.SetLocalRotation(rotation);
    // The model is only ever made smaller, and in proportion to the scale it already has.
    if (factor < 1)
        model.SetLocalScale(model.LocalScale() * factor);
    // Tells whether there was anything to measure, not whether the scale changed. A caller that
    // gets false can try again later, as ShipCard does when it is next enabled.
    return measured;
}

SceneObject& CopyModelInto(const SceneObject& model, SceneObject& parent, Vec3 position, Vec3 rotation, float scale) {
    SceneObject& copy = SpawnCopy(model, &parent);
    // Position, rotation and scale are local to the parent and replace those of the source, which
    // itself stays unchanged.
    copy.SetLocalPosition(position);
    copy.SetLocalEuler(rotation);
    copy.SetLocalScale(Vec3(scale));
    copy.SetLayerOfTree(parent.Layer());
    // A wake or a muzzle flash means nothing in a menu.
    for (const Ref<ParticleEmitter>& effect : copy.GetAllInChildren<ParticleEmitter>(Inactive::Include))
        Destroy(effect->Self());
    // Done last, because the source may be switched off, and by now the effects have been marked
    // for removal.
    copy.SetActive(true);
    return copy;
}

// The shop.

void UIBuyHelperMenu::OpenMenu() {
    PlayButtonPush();
    // HelperMenu is the shared reference to the open shop; CloseMenu clears it.
    BrinkoStatics::OpenMenuOnce(HelperMenu, "Screen_BuyHelper");
}

void UIBuyHelperMenu::OnEnable() {
    BrinkoAnalyticsManager::ScreenVisit(ScreenName);
}

void UIBuyHelperMenu::OnFirstFrame() {
    RespawnCards();
    // The carousel is built from the cards, so it can only come after them, and before the first inspection.
    if (InspectionMenu)
        InspectionMenu->SpawnTemplates();
    OpenShipLayoutMenu();
}

void UIBuyHelperMenu::RespawnCards() {
    // Checked before anything is removed, so a shop lacking its grid or template keeps the cards
    // it has.
    if (!Grid || !CardToSpawn)
        return;
    for (SceneObject* child : Grid->Self().Children())
        Destroy(*child);
    // The cards are collected first and linked in a second pass, because a card's right neighbour
    // does not exist yet while the card is being made.
    std::vector<Ref<ShipCard_Helper>> cards;
    for (int i = 0; i < CountOf(Entities); ++i) {
        ShipCard_Helper& card = SpawnCopy(*CardToSpawn, &Grid->Self());
        card.Self().SetActive(true);
        // The position in Entities becomes the card's index, which comes back through
        // OpenInspectionMenu.
        card.SetupCard(this, Entities[i], i);
        cards.push_back(&card);
    }
    Grid->Reposition();
    for (size_t i = 0; i < cards.size(); ++i) {
        auto* navigation = cards[i]->Self().GetInChildren<UIBrinkoKeyNavigation>(Inactive::Include);
        if (!navigation)
            continue;
        auto neighbour = [&](size_t at) -> SceneObject* {
            auto* other = cards[at]->Self().GetInChildren<UIBrinkoKeyNavigation>(Inactive::Include);
            // A neighbour without key navigation gives null, so the link ends there instead of
            // skipping to the next card.
            return other ? &other->Self() : nullptr;
        };
        // The row does not go round. Of three cards the first has no left neighbour and the last
        // no right one. The test of i also matters for the type: it is unsigned, and 0 - 1 would
        // be a huge index.
        navigation->Left = i > 0 ? neighbour(i - 1) : nullptr;
        navigation->Right = i + 1 < cards.size() ? neighbour(i + 1) : nullptr;
    }
}

void UIBuyHelperMenu::OpenShipLayoutMenu() {
    PlayButtonPush();
    if (InspectionMenu)
        InspectionMenu->Self().SetActive(false);
    if (HelperLayoutMenu)
        HelperLayoutMenu->SetActive(true);
    if (CloseButton)
        CloseButton->Self().SetActive(true);
    if (BackButton)
        BackButton->Self().SetActive(false);
    // Key navigation moves to the page now on show, as OpenInspectionMenu does for the other one.
    BrinkoStatics::EnableMenuNavigation(HelperLayoutMenu.Get());
}

void UIBuyHelperMenu::OpenInspectionMenu(int index) {
    if (HelperLayoutMenu)
        HelperLayoutMenu->SetActive(false);
    if (InspectionMenu) {
        InspectionMenu->Self().SetActive(true);
        // The inspection is switched on before it is asked to centre on a ship.
        InspectionMenu->OpenAndCenterOnShip(index);
    }
    if (CloseButton)
        CloseButton->Self().SetActive(false);
    if (BackButton)
        BackButton->Self().SetActive(true);
    BrinkoStatics::EnableMenuNavigation(InspectionMenu ? &InspectionMenu->Self() : nullptr);
}

void UIBuyHelperMenu::CloseMenu() {
    PlayButtonPush();
    // Clears the shared reference only when it points to this shop, so closing one shop does not
    // lose track of another.
    if (HelperMenu.Get() == this)
        HelperMenu = nullptr;
    Destroy(Self());
}

// A card.

void ShipCard_Helper::SetupCard(UIBuyHelperMenu* menu, E_POOL_ENTITY entityId, int index) {
    BuyHelperMenu = menu;
    Index = index;
    // Must come first: it sets OwnedEntity, from which the level, price and button below are
    // filled. If the unit is not found, the card stops after this step and its button stays
    // unwired.
    SpawnHelperMesh(entityId);
    if (!CostInfo)
        CostInfo = Self().GetInChildren<UIShipCostInfo>(Inactive::Include);
    if (!OwnedEntity)
        return;
    if (LevelText)
        LevelText->Text = std::to_string(OwnedEntity->Level);
    if (CostInfo)
        CostInfo->SetupText(OwnedEntity->EntityName, OwnedEntity->ShipCost, OwnedEntity->CurveConfig);
    SetupPurchaseButton();
}

void ShipCard_Helper::SpawnHelperMesh(E_POOL_ENTITY entityId) {
    // The model of an earlier setup goes at once, so that two never stand on the card together.
    if (ShipMeshGo)
        DestroyNow(*ShipMeshGo);
    OwnedEntity = BrinkoEntitySpawner::GetEntity<BrinkoFriend>(entityId);
    if (!OwnedEntity || OwnedEntity->Self().ChildCount() == 0)
        return;
    // The first child of the unit is its model. A card without a holder takes the copy directly.
    ShipMeshGo = &CopyModelInto(OwnedEntity->Self().Child(0), MeshHolder ? *MeshHolder : Self(), ModelPosition,
                                ModelRotation, ModelScale);
    if (const Widget* card = Self().Get<Widget>()) {
        // The room is that of the whole card, whichever object holds the model, and so the fitting
        // is done in the card's space. A card from -150 to 150 leaves -126 to 126.
        Rect room = card->LocalRect();
        room.Min += Vec2(CardModelMargin);
        room.Max -= Vec2(CardModelMargin);
        FitModelWithin(*ShipMeshGo, Self(), room);
    }
}

void ShipCard_Helper::SetupPurchaseButton() {
    if (!PurchaseButton)
        return;
    // Wired before the profile is looked at, and to the inspection: the card's button opens the
    // closer view and does not itself take any payment.
    PurchaseButton->Clicked.Set(this, &ShipCard_Helper::OnClick);
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    if (!profile || !OwnedEntity)
        return;
    const Inventory& inventory = profile->PlayerInventory;
    const Currency& cost = OwnedEntity->ShipCost;
    // The text for the case that passes none of the tests below. Level is asked first, then gold,
    // then the full price, so the player reads one obstacle at a time. At player level 12, for a
    // level 10 mercenary, with gold enough but a ruby short, the three tests fall through and this
    // text stays.
    std::string_view text = "More Gems\nNeeded";
    bool affordable = false;
    if (profile->PlayerLevel < OwnedEntity->Level) {
        text = "Higher Level\nNeeded";
    } else if (!inventory.HasEnoughGoldToPurchase(cost)) {
        text = "More Gold\nNeeded";
    } else if (inventory.HasEnoughCurrencyToPurchase(cost)) {
        text = "Purchase";
        affordable = true;
    }
    if (PurchaseBtnText)
        PurchaseBtnText->Text = text;
    PurchaseButton->SetAvailable(affordable);
    SetBtnBGColor(GetBtnBGColor(affordable));
}

void ShipCard_Helper::OnClick() {
    PlayButtonPush();
    if (BuyHelperMenu)
        BuyHelperMenu->OpenInspectionMenu(Index);
    // The unit's name is sent in both places, where a ship's card sends an ID and a name.
    if (OwnedEntity)
        BrinkoAnalyticsManager::StoreItemClick(OwnedEntity->EntityName, OwnedEntity->EntityName, ScreenName);
}

Color ShipCard_Helper::GetBtnBGColor(bool affordable) {
    return affordable ? Color_Can_Purchase : Color_Cannot_Purchase;
}

void ShipCard_Helper::SetBtnBGColor(Color color) {
    for (const Ref<Sprite>& sprite : PurchaseBtnBGSprites)
        if (sprite)
            sprite->Tint = color;
}

void ShipCard_Helper::Close() {
    PlayButtonPush();
    Destroy(Self());
}

// After a hire.

void UIHelperPurchased::Setup(const SceneObject& model, std::string_view name, const CurveProperties& curve) {
    // The popup is used again for each hire, so the model of the one before is removed first.
    if (Ship)
        DestroyNow(*Ship);
    if (Spawn) {
        // On the spot's own layer, which draws models in depth.
        Ship =
            &CopyModelInto(model, *Spawn, ModelPosition, ShipCard_Helper::ModelRotation, ShipCard_Helper::ModelScale);
    }
    if (NameText)
        NameText->SetText(std::string(name), curve);
    // Switching the popup on hides the objects in GoToHide through OnEnable. The tween is
    // restarted after that, so it plays from the beginning even when the popup was already on
    // show.
    Self().SetActive(true);
    if (!ScaleTweenComp)
        ScaleTweenComp = Self().GetInChildren<ScaleTween>(Inactive::Include);
    if (ScaleTweenComp)
        ScaleTweenComp->Restart();
}

void UIHelperPurchased::OnEnable() {
    for (const Ref<SceneObject>& object : GoToHide)
        if (object)
            object->SetActive(false);
}

void UIHelperPurchased::OnDisable() {
    // Switches each listed object on, whatever its state was before the popup, so an object meant
    // to stay hidden does not belong in GoToHide.
    for (const Ref<SceneObject>& object : GoToHide)
        if (object)
            object->SetActive(true);
}

void UIHelperPurchased::Close() {
    PlayButtonPush();
    // The popup is only hidden, which brings the hidden objects back through OnDisable and keeps
    // it ready for the next Setup.
    Self().SetActive(false);
}

} // namespace skerrow
