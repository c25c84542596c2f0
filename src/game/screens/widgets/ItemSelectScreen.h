#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace skerrow {

class Button;
class Label;
class ScrollView;
class ShipItem;

/// A swipe screen of at most six item buttons, of which the one that the swipe comes to rest on is shown large and
/// chosen.
class ItemSelectScreen : public Component {
    REFLECTED(ItemSelectScreen);

public:
    static constexpr int LastIndex = 5;
    static constexpr float ButtonSpacing = 420;

    /// Its first child is the view, whose first child holds one button for each item.
    Ref<ScrollView> ScrollComponent;
    float ItemPanelSize = 840;
    float ContentWindowSize = 2520;
    float ItemWidthScalar = 1;
    float SlotPadding = 15;
    float ContainerPadding = 15;
    Ref<Label> txt_ItemInfo;
    Ref<Label> txt_ItemStats;
    Ref<Button> SelectedButton;
    Ref<ShipItem> SelectedItem;
    int CurrentItemIdx = 0;
    std::map<int, Ref<ShipItem>> Items;

    /// -1 chooses the button that the swipe has come to.
    void SnapToIdx(int targetIdx);
    void ShowScreen();
    void ExitScreen();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Ref<SceneObject> Content() const;
    Button* ButtonAt(int index) const;

    /// How far along the row the view has been drawn, 0 to 1.
    float ScrollFraction = 0;
};

} // namespace skerrow
