/*
 * Fills the cards of the ship page and holds small helpers for its columns, prices and carousels.
 * ShipCard::Setup must come first: it stores the ship, copies its model under the holder, then
 * fits the model and refreshes the texts. Enabling the card repeats the last two steps, so a model
 * that could not be measured gets another chance and ownership is read afresh from the loaded
 * profile. A click goes up to the page around the card with the stored index. The carousel helpers
 * share one convention: an index of -1 stands for no child.
 */
#include "game/screens/ships/ShipCards.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/hud/cards/UICenterOnChild.h"
#include "game/hud/layout/BrinkoWarpText.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/ships/UIBuyHelperMenu.h"
#include "game/screens/ships/UIShipMenu.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/ship/Ship.h"

namespace skerrow {

REFLECT(ShipFrameData, Asset, FIELDS(HeaderSpriteName, HeaderText, InfoText, FrameSprite));
REFLECT(UIShipFrame, Component, FIELDS(FrameData, Caption));
REFLECT(UIShipCostInfo, Component,
        FIELDS(CurrencyGrid, ShipNameText, CostHolderGo, GoldCost, EmeraldCost, SapphireCost, RubyCost, DiamondCost));
REFLECT(ShipCard, Component, FIELDS(OwnedShip, Index, ShipGO, IsShipMenu, MeshHolder, CostInfo, PadlockGO),
        OPERATIONS(OnClick));
REFLECT(UIShipLevelOverlay, Component, FIELDS(MinLevel));
REFLECT(UIShipRotate, Component, FIELDS(Speed, StartRotation, Child));

namespace {

// Both limits belong to the band they open, so level 10 is already in band 1 and level 20 in band
// 2.
constexpr int FirstLevelOfSecondBand = 10;
constexpr int FirstLevelOfThirdBand = 20;
/// Degrees a ship turns for each unit the pointer drags across it.
constexpr float TurnPerDragUnit = -0.5f;
/// How far a card's model keeps inside its stage, in interface units: room for the hull's rocking as she sails.
constexpr float StageMargin = 10;

} // namespace

// Frames.

int ShipFrameData::BandOfLevel(int shipLevel) {
    // The higher limit is tested first, since level 25 would pass the lower one too. Whatever is
    // below 10, zero and negative levels included, falls into band 0, so the result is at all
    // times a valid index below NumBands.
    if (shipLevel >= FirstLevelOfThirdBand)
        return 2;
    return shipLevel >= FirstLevelOfSecondBand ? 1 : 0;
}

void UIShipFrame::OnCreate() {
    // The caption is written once, at creation. Code that swaps FrameData later has to set the
    // caption itself.
    if (Caption)
        Caption->Text = FrameHeaderText();
}

// Like the three getters after it, this gives an empty string for a frame without data, so callers
// need no null test of their own.
std::string UIShipFrame::FrameSpriteName() const {
    return FrameData ? FrameData->HeaderSpriteName : std::string();
}

std::string UIShipFrame::FrameHeaderText() const {
    return FrameData ? FrameData->HeaderText : std::string();
}

std::string UIShipFrame::FrameInfoText() const {
    return FrameData ? FrameData->InfoText : std::string();
}

std::string UIShipFrame::FrameSprite() const {
    return FrameData ? FrameData->FrameSprite : std::string();
}

// The price.

void UIShipCostInfo::SetupText(std::string_view shipName, Currency cost, const CurveProperties& curve) {
    if (ShipNameText)
        ShipNameText->SetText(std::string(shipName), curve);
    // Gold is written even when it is 0, and its row is left as it is; the gem rows below are
    // switched by their amounts.
    if (GoldCost)
        GoldCost->Text = std::to_string(cost.Gold);
    const std::array<std::pair<Label*, int>, 4> gems{{{EmeraldCost, cost.Emerald},
                                                      {SapphireCost, cost.Sapphire},
                                                      {RubyCost, cost.Ruby},
                                                      {DiamondCost, cost.Diamond}}};
    // What is hidden is the label's parent, which takes the gem's icon or any other sibling with
    // it. A price of 500 gold and 3 rubies leaves the ruby row on and turns the emerald, sapphire
    // and diamond rows off. Two gems under one parent would overrule each other, the later in the
    // list winning.
    for (const auto& [label, amount] : gems) {
        if (!label)
            continue;
        label->Text = std::to_string(amount);
        if (SceneObject* row = label->Self().Parent())
            row->SetActive(amount > 0);
    }
    // Comes after the rows are switched, so that the layout works from the final set.
    if (CurrencyGrid)
        CurrencyGrid->Reposition();
}

void UIShipCostInfo::SetOwnedState(bool isOwned) {
    if (CostHolderGo)
        CostHolderGo->SetActive(!isOwned);
}

// The card.

void ShipCard::Setup(Ship& ship, int index) {
    OwnedShip = &ship;
    Index = index;
    Self().Name = fmt::format("Ship_{}", ship.ID);
    // The copy takes the holder's layer and is switched on, whatever the source model had. A new
    // copy has its own size, so ModelFitted is cleared and the fitting below starts over.
    if (const Ref<SceneObject> mesh = Ship::GetShipMesh(&ship); mesh && MeshHolder) {
        SceneObject& copy = SpawnCopy(*mesh, MeshHolder.Get());
        copy.SetLayerOfTree(MeshHolder->Layer());
        copy.SetActive(true);
        ShipGO = &copy;
        ModelFitted = false;
    }
    FitModelOnStage();
    Refresh();
}

void ShipCard::OnEnable() {
    FitModelOnStage();
    Refresh();
}

void ShipCard::FitModelOnStage() {
    SceneObject* stage = MeshHolder ? MeshHolder->Parent() : nullptr;
    const Widget* stageWidget = stage ? stage->Get<Widget>() : nullptr;
    // Once fitted, the model is left alone. Until then this returns or fails quietly and OnEnable
    // tries again, for instance when the card was set up inside a window still scaled to nothing.
    if (ModelFitted || !ShipGO || !stageWidget)
        return;
    Rect room = stageWidget->LocalRect();
    // Moves each edge inwards: a stage from -100 to 100 leaves the model -90 to 90.
    room.Min += Vec2(StageMargin);
    room.Max -= Vec2(StageMargin);
    ModelFitted = FitModelWithin(*ShipGO, *stage, room);
}

void ShipCard::Refresh() {
    if (!CostInfo)
        CostInfo = Self().GetInChildren<UIShipCostInfo>(Inactive::Include);
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    // Without a ship or a loaded profile the card keeps what it showed before, rather than guess
    // at ownership.
    if (!OwnedShip || !profile)
        return;
    const bool owned = profile->OwnsShip(OwnedShip->ID);
    if (PadlockGO)
        PadlockGO->SetActive(!owned);
    if (SceneObject* mark = Self().FindChild("Owned"))
        mark->SetActive(owned);
    if (!CostInfo)
        return;
    // The name shows on every card; the price only on those of ships still to buy.
    CostInfo->SetupText(OwnedShip->ShipName, OwnedShip->ShipCost,
                        IsShipMenu ? OwnedShip->CurveConfigShipMenu : OwnedShip->CurveConfig);
    CostInfo->SetOwnedState(owned);
}

void ShipCard::OnDisable() {
    // The carousel swells the card in the middle.
    Self().SetLocalScale(Vec3(1));
}

void ShipCard::OnClick() {
    if (UIShipMenu* menu = Self().GetInParents<UIShipMenu>(Inactive::Include))
        menu->OpenInspectionMenu(Index);
    if (OwnedShip)
        BrinkoAnalyticsManager::StoreItemClick(OwnedShip->ID, OwnedShip->ShipName, "ShipMenu");
}

// Small parts.

void UIShipLevelOverlay::OnCreate() {
    MeshRendComp = Self().Get<MeshRenderer>();
}

void UIShipLevelOverlay::OnEnable() {
    // The test is strict: with a MinLevel of 10 the overlay covers the model at player level 9 and
    // is gone at 10. It runs on enabling, so a level gained while the overlay is on show appears
    // at its next enabling.
    if (MeshRendComp && PlayerProfile::LoadedProfile)
        MeshRendComp->SetEnabled(PlayerProfile::LoadedProfile->PlayerLevel < MinLevel);
}

void UIShipRotate::SetChild(SceneObject* child) {
    // Null is accepted and leaves nothing to turn. The new child keeps the rotation it came with;
    // StartRotation is applied when it is let go.
    if (Child)
        Child->SetLocalEuler(StartRotation);
    Child = child;
}

void UIShipRotate::OnDrag(Vec2 delta) {
    // Vertical movement is ignored. At Speed 1 a drag of 10 units to the right turns the model by
    // -5 degrees about its own upright axis.
    if (Child)
        Child->RotateAround(Child->Position(), Axis::Up, delta.x * TurnPerDragUnit * Speed);
}

void ShowOnlyModelAt(SceneObject& carousel, int index) {
    // An index that no child has, such as -1, hides the models under each child.
    for (int i = 0; i < carousel.ChildCount(); ++i)
        for (SceneObject* model : carousel.Child(i).Children())
            model->SetActive(i == index);
}

int StepRound(int index, int step, int count) {
    if (count <= 0)
        return -1;
    // In C++ the remainder of a negative number is negative, hence the second round. From 0 with
    // step -1 among 5: -1 % 5 is -1, plus 5 is 4, and 4 % 5 stays 4. From 4 with step 1 the result
    // is 0.
    return ((index + step) % count + count) % count;
}

SceneObject* CentreCarouselOn(UICenterOnChild* carousel, int index) {
    if (!carousel || index < 0 || index >= carousel->Self().ChildCount())
        return nullptr;
    SceneObject& child = carousel->Self().Child(index);
    carousel->CenterOn(&child);
    return &child;
}

} // namespace skerrow
