#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Arrangement;
class Button;
class Label;
class Sprite;
class Structure;
class Structure_Empty;

/// One structure that a fort may become: its icon, name and price in gold and goods.
class UIBuildStructureButton : public Component {
    REFLECTED(UIBuildStructureButton);

public:
    Ref<Sprite> Icon;
    Ref<Label> NameText, GoldText, GoodsText;
    Ref<Button> ButtonComp;
    Ref<Arrangement> CostGrid;
    Ref<Structure> StructureToBuild;

    void SetStructure(Structure* newStructure);
    virtual void DisplayStructure();
    void UpdateCost();
    /// Replaces the button's handlers.
    void SetOnClick(Callback<> onClick);
    void SetButtonState(bool state);

protected:
    void OnCreate() override;
};

/// The same, named as a call to build.
class UIBuildStructureButton_Timer : public UIBuildStructureButton {
    REFLECTED(UIBuildStructureButton_Timer);

public:
    Ref<Label> BuildTimeText;

    void DisplayStructure() override;
};

/// The choice of what to build on a fort, for its price; the new structure's own menu opens once it stands. The HUD
/// keeps it, hidden, and the game is paused while it shows.
class UIBuildStructureMenu : public Component {
    REFLECTED(UIBuildStructureMenu);

public:
    Ref<UIBuildStructureButton> BuildTemplate;
    Ref<Arrangement> BuildGrid;
    Ref<Button> CloseButton;
    Ref<Structure_Empty> EmptyStructure;
    bool WasOpenedFromCaptainsLog = false;

    void Setup(Structure_Empty& newEmptyStructure, bool openedFromCaptainsLog);
    void BuildUI();
    void TryBuildStructure(Ref<Structure> structure);
    void CloseMenu();

    /// The structures offered: the first level of every kind of which the player may build another.
    static std::vector<Ref<Structure>> BuildableStructures();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build(Ref<Structure> chosen);
    void Hide();
};

} // namespace skerrow
