#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace skerrow {

class Button;
class Label;
class Sprite;
class StructureService;
struct StructureInsantBuildData;

/// The button that finishes a running timer at once, with its price.
class UIStructureInstantBuildButton : public Component {
    REFLECTED(UIStructureInstantBuildButton);

public:
    Ref<Sprite> InstantBuildIcon, InstantBuildTextIcon;
    Ref<Label> InstantBuildCostText;

    void SetupInstantBuild(int amount, const StructureInsantBuildData& data, Callback<> onClick);
    void SetupInstantBuild(const StructureInsantBuildData& data, Callback<> onClick);
};

/// What a structure is doing and how long it has left, with a wait that shortens it and the instant finish.
class UIStructureCountdown : public Component {
    REFLECTED(UIStructureCountdown);

public:
    Ref<Label> NameText, TimeRemainingText, DecreaseTimeText;
    Ref<Sprite> ProgressSprite;
    Ref<Button> DecreaseBuildTimeButton;
    Ref<UIStructureInstantBuildButton> InstantBuildButton;

    void Setup(const std::string& structureName);
    void Setup(const std::string& structureName, Callback<> onDecrease);
    void OnUpdate(float delta, const std::string& buildTime, Callback<> onUpdate = {});
    void SetupInstantBuild(int amount, const StructureInsantBuildData& data, Callback<> onClick);

protected:
    using Component::OnUpdate;
    void OnCreate() override;
};

/// One service in a structure's menu: its icon and name, its price or time, and how many it gives.
class UIStructureServiceButton : public Component {
    REFLECTED(UIStructureServiceButton);

public:
    Ref<Sprite> Icon;
    Ref<Label> NameText, InfoText;
    Ref<SceneObject> IconHolder, DarkOverlayGo;
    Ref<Button> ButtonComp;

    void Setup(int serviceIndex, const StructureService& service, bool ownsService, int level, bool canPurchase,
               const std::string& reasonForNonPurchaseable);

protected:
    void OnCreate() override;

private:
    void OnPressed(int serviceIndex, Ref<StructureService> service, bool ownsService, int level, bool canPurchase,
                   std::string reason);
};

/// The upgrade's button, with what it unlocks and its price.
class UIUpgradeStructureButton : public Component {
    REFLECTED(UIUpgradeStructureButton);

public:
    Ref<Button> UpgradeButton;
    Ref<Label> UpgradeText, CostText;

    void Setup(const std::string& upgradeText, const std::string& costText, Callback<> onClick);
};

} // namespace skerrow
