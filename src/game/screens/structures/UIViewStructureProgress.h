#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/images/Atlas.h"

#include <string>
#include <vector>

namespace skerrow {

class Arrangement;
class Button;
class Label;
class ScrollView;
class Sprite;
class Structure;
class UIStructureComplete;
class UIStructureInstantBuildButton;
class UIStructureProgress;

/// The forts page of the captain's log: every structure of the run, in name order, each as a countdown while it works
/// or as a card that opens its menu or collects what it has ready.
class UIViewStructureProgress : public Component {
    REFLECTED(UIViewStructureProgress);

public:
    Ref<UIStructureComplete> CompleteTemplate;
    Ref<UIStructureProgress> ProgressTemplate;
    Ref<Arrangement> Grid;
    Ref<ScrollView> ScrollViewComp;
    /// Says that the page fills once a site is taken; shown while it lists nothing.
    Ref<SceneObject> EmptyNote;

    void RebuildUI();
    /// In the list's order: by name, and of two with one name the one still building first.
    static std::vector<Ref<Structure>> ListedStructures();

protected:
    void OnCreate() override;
    void OnEnable() override { RebuildUI(); }
};

/// A structure that is building or serving: what it does, how far it has come, and two ways to finish sooner.
class UIStructureProgress : public Component {
    REFLECTED(UIStructureProgress);

public:
    Ref<Sprite> Icon;
    Ref<Label> NameText;
    Ref<SceneObject> NotificationGO;
    Ref<Button> ShowOnMapButton;
    Ref<Sprite> ProgressSprite;
    Ref<Label> TimeRemainingText, CostText, ActionText;
    Ref<Button> ReduceTimerButton;
    Ref<UIStructureInstantBuildButton> InstantBuildButton;
    Ref<Structure> OwningStructure;

    void Setup(Structure* structure);
    void ShowStructureInMap();
    void DecreaseCountdown();
    void TryCompleteStructureBuild();
    void Remove();
    /// Its name, the time left and the price now.
    std::string GetDisplayInfo() const;

protected:
    void OnCreate() override;
    /// Each frame, and at each of the timer's ticks.
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
};

/// A structure that is idle, has a service ready, or is a fort: its idle message and a button that opens its menu or
/// collects.
class UIStructureComplete : public Component {
    REFLECTED(UIStructureComplete);

public:
    static constexpr std::string_view OPEN_MENU_TEXT = "Open";
    static constexpr std::string_view COLLECT_SERVICE_TEXT = "Collect";

    Ref<Sprite> Icon;
    Ref<Label> NameText, MessageText;
    Ref<SceneObject> NotificationGO;
    Ref<Button> ShowOnMapButton, OpenStructureMenuButton;
    Ref<Label> StructureMenuButtonText;
    Ref<Sprite> CollectServiceIcon;
    Ref<SceneObject> ServicesHolderGo;
    std::vector<Ref<SceneObject>> ServiceReadyNotifications;
    Ref<SceneObject> NotificationGo;
    SpriteAtlas uiAtlas, structureAtlas;
    Ref<Structure> OwningStructure;

    void Setup(Structure* structure);
    void BuildUI();
    void SetUpStructureButton(bool serviceReadyToCollect);
    void SetAtlas(Sprite& sprite, const std::string& spriteName);
    void ShowStructureInMap();
    void OpenStructureMenu();
    void TryCollectResources();
    /// Whether the player could afford any of its services or its upgrade.
    bool CanPurchaseFromStructureMenu() const;
    bool CanPurchaseService() const;
    bool CanPurchaseUpgrade() const;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
};

} // namespace skerrow
