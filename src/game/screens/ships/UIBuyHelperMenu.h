#pragma once

#include "engine/scene/Component.h"
#include "game/ai/EntityEnums.h"
#include "game/hud/CurveProperties.h"

// The harbour's mercenaries: a card for each one offered, an inspection to compare them, and the panel after a hire.
namespace skerrow {

class Arrangement;
class BrinkoFriend;
class BrinkoWarpText;
class Button;
class Label;
class ScaleTween;
class Sprite;
class UIHelperInspection;
class UIShipCostInfo;

/// The mercenary shop. One is open at a time.
class UIBuyHelperMenu : public Component {
    REFLECTED(UIBuyHelperMenu);

public:
    static inline Ref<UIBuyHelperMenu> HelperMenu;

    Ref<class ShipCard_Helper> CardToSpawn;
    std::vector<E_POOL_ENTITY> Entities;
    Ref<SceneObject> HelperLayoutMenu;
    Ref<UIHelperInspection> InspectionMenu;
    Ref<Button> CloseButton, BackButton;
    Ref<Arrangement> Grid;

    static void OpenMenu();
    void RespawnCards();
    void OpenShipLayoutMenu();
    void OpenInspectionMenu(int index);
    void CloseMenu();

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
};

/// One mercenary on offer, with its level, name, price and a button that tells whether the player can afford it.
class ShipCard_Helper : public Component {
    REFLECTED(ShipCard_Helper);

public:
    /// Where the mercenary's model stands on its card.
    static constexpr Vec3 ModelPosition{0, 161, 315};
    static constexpr Vec3 ModelRotation{13, -126, 16};
    static constexpr float ModelScale = 300;

    Ref<UIShipCostInfo> CostInfo;
    Ref<Label> LevelText;
    Ref<Button> PurchaseButton;
    Ref<Label> PurchaseBtnText;
    std::vector<Ref<Sprite>> PurchaseBtnBGSprites;
    Ref<BrinkoFriend> OwnedEntity;
    int Index = 0;
    Ref<SceneObject> ShipMeshGo;
    /// Where the model's copy goes: a part of the card that is drawn in depth.
    Ref<SceneObject> MeshHolder;
    Ref<UIBuyHelperMenu> BuyHelperMenu;

    void SetupCard(UIBuyHelperMenu* menu, E_POOL_ENTITY entityId, int index);
    void SpawnHelperMesh(E_POOL_ENTITY entityId);
    void SetupPurchaseButton();
    void OnClick();
    static Color GetBtnBGColor(bool affordable);
    void SetBtnBGColor(Color color);
    void Close();
};

/// Shows a mercenary after it has been hired, over the inspection, until it is closed.
class UIHelperPurchased : public Component {
    REFLECTED(UIHelperPurchased);

public:
    static constexpr Vec3 ModelPosition{0, 86, 315};

    Ref<BrinkoWarpText> NameText;
    Ref<SceneObject> Spawn;
    std::vector<Ref<SceneObject>> GoToHide;
    Ref<SceneObject> Ship;
    Ref<ScaleTween> ScaleTweenComp;

    void Setup(const SceneObject& model, std::string_view name, const CurveProperties& curve);
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Copies a unit's model into a menu, standing as it should there, without its effects.
SceneObject& CopyModelInto(const SceneObject& model, SceneObject& parent, Vec3 position, Vec3 rotation, float scale);
/// Shrinks a model about the point it stands on until its meshes lie within the room, a rectangle in the space of an
/// object above it, as they would be seen straight on. One scale for every ship lets the largest ships' masts stand
/// out of a card or a frame made for the others. False when the model shows no meshes to measure, as one under an
/// object not yet in the scene. With more than one turn, it is measured turned round its foot in that many even steps,
/// so that a model on a turntable stays within the room at every heading.
bool FitModelWithin(SceneObject& model, const SceneObject& space, const Rect& room, int turns = 1);

} // namespace skerrow
