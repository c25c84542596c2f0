#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/interaction/PointerListener.h"
#include "game/hud/CurveProperties.h"
#include "game/profile/Currency.h"

// The pieces that the ship page's cards and its inspection share.
namespace skerrow {

class Arrangement;
class BrinkoWarpText;
class Label;
class MeshRenderer;
class Ship;
class UICenterOnChild;

/// The header and picture of a group of ships: those of one band of levels.
class ShipFrameData : public Asset {
    REFLECTED(ShipFrameData);

public:
    std::string HeaderSpriteName;
    std::string HeaderText;
    std::string InfoText;
    std::string FrameSprite;

    /// Ships up to level 9 are in the first band, 10 to 19 in the second, the rest in the third.
    static int BandOfLevel(int shipLevel);
    static constexpr int NumBands = 3;
};

/// A column of the ship page, and the frame it stands in.
class UIShipFrame : public Component {
    REFLECTED(UIShipFrame);

public:
    Ref<ShipFrameData> FrameData;
    /// Heads the column with its group's name, so that every column on show says which it is, not only the centred
    /// one that the page's banner names.
    Ref<Label> Caption;

    std::string FrameSpriteName() const;
    std::string FrameHeaderText() const;
    std::string FrameInfoText() const;
    std::string FrameSprite() const;

protected:
    void OnCreate() override;
};

/// A ship's bent name and what it costs; a gem's row shows only when the price asks for it.
class UIShipCostInfo : public Component {
    REFLECTED(UIShipCostInfo);

public:
    Ref<Arrangement> CurrencyGrid;
    Ref<BrinkoWarpText> ShipNameText;
    Ref<SceneObject> CostHolderGo;
    Ref<Label> GoldCost, EmeraldCost, SapphireCost, RubyCost, DiamondCost;

    void SetupText(std::string_view shipName, Currency cost, const CurveProperties& curve);
    /// The price is hidden for a ship the player has.
    void SetOwnedState(bool isOwned);
};

/// One ship on the ship page, under a padlock until the player has it.
class ShipCard : public Component {
    REFLECTED(ShipCard);

public:
    Ref<Ship> OwnedShip;
    int Index = 0;
    Ref<SceneObject> ShipGO;
    bool IsShipMenu = true;
    Ref<SceneObject> MeshHolder;
    Ref<UIShipCostInfo> CostInfo;
    Ref<SceneObject> PadlockGO;

    void OnClick();
    /// Shows the ship's model, its price and its padlock.
    void Setup(Ship& ship, int index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    /// Shrinks the largest hulls and tallest masts to keep within the card's stage, once the model can be measured.
    void FitModelOnStage();

    bool ModelFitted = false;
};

/// Darkens a ship's model while the player is below its level.
class UIShipLevelOverlay : public Component {
    REFLECTED(UIShipLevelOverlay);

public:
    int MinLevel = 1;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<MeshRenderer> MeshRendComp;
};

/// Turns a ship's model while the player drags across it.
class UIShipRotate : public Component, public PointerListener {
    REFLECTED(UIShipRotate);

public:
    float Speed = 1;
    Vec3 StartRotation{12, -130, 12};
    Ref<SceneObject> Child;

    /// The ship that was turned before goes back to where it started.
    void SetChild(SceneObject* child);
    void OnDrag(Vec2 delta) override;
    bool KeepsDrag() const override { return true; }
};

/// Shows the models under one child of a carousel and hides those under the others. Models are drawn in depth, over
/// the flat widgets, where a carousel's clipping does not reach them.
void ShowOnlyModelAt(SceneObject& carousel, int index);

/// The index a step before or after another in a carousel of this many children, going round from either end; -1 in
/// an empty carousel.
int StepRound(int index, int step, int count);

/// Brings the carousel's child at the index to the middle. The child, or null when the carousel has none there.
SceneObject* CentreCarouselOn(UICenterOnChild* carousel, int index);

} // namespace skerrow
