/*
 * Offers the structures that a fort may become and carries out the choice. Setup shows the menu,
 * remembers the site and refills the grid with a button for each structure on offer. A press opens
 * the confirmation window, and accepting there leads to Build, which removes the fort, raises the
 * chosen structure in its place and hands over to that structure's own menu.
 */
#include "game/screens/structures/UIBuildStructureMenu.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/Navigable.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/confirmations/UIConfirmationWindow_Structure.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/structures/StructureKinds.h"

#include <cctype>

namespace skerrow {
namespace {

constexpr float MusicTransition = 1;

/// The first run of digits in an id, which is the level of every structure but the fort.
std::optional<int> FirstNumber(std::string_view id) {
    // An id like "tower12b3" gives 12, since the second search stops at the first character after
    // the run that is not a digit. Without digits both iterators are the end and the result is
    // empty. The casts are needed because isdigit is undefined for negative char values.
    const auto start = std::ranges::find_if(id, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    const auto end = std::find_if(start, id.end(), [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
    return start == id.end() ? std::nullopt : ParseInt(std::string_view(start, end));
}

void DestroyChildren(SceneObject& parent) {
    for (SceneObject* child : parent.ChildList()) {
        child->SetActive(false);
        // Detached as well as destroyed, so that the layout done right after the refill counts
        // only the new buttons, whenever the destruction takes effect.
        child->SetParent(nullptr);
        Destroy(child);
    }
}

void CloseOpenWindow() {
    if (const Ref<UIConfirmationWindow_Structure> window = UIConfirmationWindow_Structure::Window())
        Destroy(window->Self());
}

} // namespace

REFLECT(UIBuildStructureButton, Component,
        FIELDS(Icon, NameText, GoldText, GoodsText, ButtonComp, CostGrid, StructureToBuild));
REFLECT(UIBuildStructureButton_Timer, UIBuildStructureButton, FIELDS(BuildTimeText));
REFLECT(UIBuildStructureMenu, Component, FIELDS(BuildTemplate, BuildGrid, CloseButton), OPERATIONS(CloseMenu));

// A button.

void UIBuildStructureButton::OnCreate() {
    // A reference that is already set is kept. The search takes in inactive children, so a button
    // inside a hidden part is found too.
    if (!ButtonComp)
        ButtonComp = Self().GetInChildren<Button>(Inactive::Include);
    if (!CostGrid)
        CostGrid = Self().GetInChildren<Arrangement>(Inactive::Include);
}

void UIBuildStructureButton::SetStructure(Structure* newStructure) {
    // A null structure is logged and leaves the button showing what it showed before.
    if (!newStructure) {
        Log::Error("{0}.SetStructure: Structure is null!", ClassName());
        return;
    }
    StructureToBuild = newStructure;
    DisplayStructure();
}

void UIBuildStructureButton::DisplayStructure() {
    SetSprite(Icon.Get(), StructureToBuild->GetIconName());
    NameText->Text = StructureToBuild->DisplayName;
    UpdateCost();
}

void UIBuildStructureButton_Timer::DisplayStructure() {
    // The base fills in everything first, then the name is overwritten: "Tavern" becomes "Build a
    // Tavern".
    UIBuildStructureButton::DisplayStructure();
    NameText->Text = "Build a " + StructureToBuild->DisplayName;
}

void UIBuildStructureButton::UpdateCost() {
    const StructureCost& cost = StructureToBuild->Cost;
    GoldText->Text = std::to_string(cost.Gold);
    GoodsText->Text = std::to_string(cost.Goods);
    // The label's parent is switched rather than the label, so whatever shares that holder
    // disappears along with a price of zero.
    if (SceneObject* gold = GoldText->Self().Parent())
        gold->SetActive(cost.Gold > 0);
    if (SceneObject* goods = GoodsText->Self().Parent())
        goods->SetActive(cost.Goods > 0);
    // Comes after the switches above, so that the layout is worked out from the prices that now
    // show.
    if (CostGrid)
        CostGrid->Reposition();
}

void UIBuildStructureButton::SetOnClick(Callback<> onClick) {
    if (ButtonComp)
        ButtonComp->Clicked.Set(this, [onClick] { onClick(); });
}

void UIBuildStructureButton::SetButtonState(bool state) {
    if (ButtonComp)
        ButtonComp->SetAvailable(state);
}

// The menu.

void UIBuildStructureMenu::OnCreate() {
    if (CloseButton)
        CloseButton->Clicked.Set(this, &UIBuildStructureMenu::CloseMenu);
}

void UIBuildStructureMenu::OnEnable() {
    GameManager::TogglePause(true);
    if (InGameHUD* hud = InGameHUD::Instance) {
        hud->ToggleMapButtonState(false);
        hud->ToggleHudInfoState(false);
    }
    BrinkoAnalyticsManager::ScreenVisit("BuildStructureMenu");
    PlayMusicTrack(E_GAME_MUSIC::STRUCTURE, MusicTransition, true);
    // Each showing starts with the flag cleared; Setup sets it again once the menu is active.
    WasOpenedFromCaptainsLog = false;
}

void UIBuildStructureMenu::OnDisable() {
    GameManager::TogglePause(false);
    if (InGameHUD* hud = InGameHUD::Instance) {
        hud->ToggleMapButtonState(true);
        hud->ToggleHudInfoState(true);
    }
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->UnPauseBGM(false);
}

void UIBuildStructureMenu::Setup(Structure_Empty& newEmptyStructure, bool openedFromCaptainsLog) {
    // The flag is kept after showing, which clears it.
    Self().SetActive(true);
    WasOpenedFromCaptainsLog = openedFromCaptainsLog;
    EmptyStructure = &newEmptyStructure;
    BuildUI();
}

std::vector<Ref<Structure>> UIBuildStructureMenu::BuildableStructures() {
    std::vector<Ref<Structure>> offered;
    // The whole number is compared, so an id with 10 in it does not pass for level 1. An id
    // without a number gives an empty optional, which never equals 1, and is left out.
    for (const Ref<Structure>& structure : Structure::AllStructures())
        if (structure->CanPurchase() && FirstNumber(structure->ID) == 1)
            offered.push_back(structure);
    return offered;
}

void UIBuildStructureMenu::BuildUI() {
    if (!BuildGrid || !BuildTemplate)
        return;
    // The grid is refilled on each Setup, so the buttons of the last showing have to go first or
    // they would double.
    DestroyChildren(BuildGrid->Self());
    for (const Ref<Structure>& structure : BuildableStructures()) {
        SceneObject& copy = SpawnCopy(BuildTemplate->Self(), &BuildGrid->Self());
        copy.SetActive(true);
        ResetTransform(copy, true);
        auto* button = copy.Get<UIBuildStructureButton>();
        button->SetStructure(structure.Get());
        // The structure is captured by value: the loop's reference points into a temporary list
        // that is gone by the time the button is pressed.
        button->SetOnClick({this, [this, structure] { TryBuildStructure(structure); }});
    }
    BuildGrid->Reposition();
    const auto cells = BuildGrid->Cells();
    // Hovering the first offer gives navigation without a pointer a place to start; an empty grid
    // leaves the hover as it was.
    if (!cells.empty())
        if (Navigable* first = cells.front()->GetInChildren<Navigable>(Inactive::Include))
            UiInput::SetHovered(&first->Self());
}

void UIBuildStructureMenu::TryBuildStructure(Ref<Structure> structure) {
    PlayButtonPush();
    if (!structure)
        return;
    UIConfirmationWindow_Structure::OpenWindow(structure->Cost, structure->GetIconName(), structure->GetDescription(),
                                               structure->DisplayName, {this, [this, structure] { Build(structure); }});
}

void UIBuildStructureMenu::Build(Ref<Structure> chosen) {
    PlaySoundEffect(E_GAME_SFX::BUILD_STRUCTURE);
    // The fort stays, and the price comes back, unless the structure can be built: a fort lost for nothing would
    // leave a bare site.
    if (!chosen || !Structure::GetStructureByID(chosen->ID) || !EmptyStructure) {
        Log::Error("UIConfirmationWindow_Structure.ConfirmTransaction structure to build is NULL!");
        if (Inventory* inventory = PlayerProfile::LoadedInventory(); inventory && chosen) {
            inventory->GiveWholeCurrency(Currency{.Gold = chosen->Cost.Gold});
            inventory->GiveGoods(chosen->Cost.Goods);
        }
        return;
    }
    // The island and the place are read before the fort is destroyed, as they come from the fort's
    // own object.
    SceneObject* island = EmptyStructure->Self().Parent();
    const Vec3 place = EmptyStructure->Self().Position();
    EmptyStructure->DestroyStructure(false);
    const Ref<Structure> built = Structure::BuildStructure(chosen->ID, place);
    // Hidden before the new structure's menu opens: OnDisable lifts the pause and brings back HUD
    // parts, which would undo what the next menu sets if it came later.
    Hide();
    CloseOpenWindow();
    if (!built)
        return;
    // With its island, as the world builder restores it.
    if (island) {
        built->Self().SetParent(island);
        ResetTransform(built->Self(), true);
    }
    built->OpenBuildMenu();
}

void UIBuildStructureMenu::Hide() {
    Self().SetActive(false);
}

void UIBuildStructureMenu::CloseMenu() {
    Hide();
    CloseOpenWindow();
    // Hiding leaves the flag alone, so it still tells here whether the captain's log led to this
    // menu and should come back.
    if (WasOpenedFromCaptainsLog && InGameHUD::Instance)
        InGameHUD::Instance->ToggleCaptainsLog();
}

} // namespace skerrow
