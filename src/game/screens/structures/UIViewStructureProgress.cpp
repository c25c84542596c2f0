/*
 * Shows the current structures as a scrolling list, with one kind of entry for a running timer and
 * another for a structure at rest. RebuildUI clears the grid and makes the entries anew from
 * Structure::CurrentStructures; each entry subscribes to its structure's events in Setup and lets
 * go of them in OnDisable. A working entry redraws on timer ticks, and when its timer ends or the
 * structure refreshes it has the whole list rebuilt, which can replace it with the other kind. A
 * resting entry redraws itself in place on a refresh.
 */
#include "game/screens/structures/UIViewStructureProgress.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "engine/ui/layout/ScrollView.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/statics/Texts.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/tutorial/ToolTipType.h"
#include "game/hud/tutorial/UICaptainsLog.h"
#include "game/menus/confirmations/UIConfirmationWindow_Structure.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/structures/UIStructureMenu.h"
#include "game/screens/structures/UIStructureMenuWidgets.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/structures/Structure.h"
#include "game/structures/StructureService.h"

namespace skerrow {
namespace {

// Each child is hidden and detached before it is destroyed, so a layout done right afterwards, as
// in RebuildUI, does not count the old entries, whenever Destroy takes effect.
void DestroyChildren(SceneObject& parent) {
    for (SceneObject* child : parent.ChildList()) {
        child->SetActive(false);
        child->SetParent(nullptr);
        Destroy(child);
    }
}

/// Closes the log, keeping the game paused, and opens the chart on the structure.
void ShowOnChart(const Structure* structure) {
    if (!structure || !InGameHUD::Instance)
        return;
    // The log is closed before the chart opens, and through the variant that leaves the pause
    // alone, so the game does not run on between the two.
    if (InGameHUD::Instance->CaptainsLog)
        InGameHUD::Instance->CaptainsLog->CloseLogNoPause();
    InGameHUD::Instance->OpenMapToPosition(structure->Self().Position(), E_MAP_MODE::DEFAULT);
}

/// The structure's timer finished at once, with the price given back if it had run out while the window was open.
void FinishAtOnce(const Ref<Structure>& structure, const Currency& price) {
    if (!structure)
        return;
    // The timer can end while the confirmation is open. There is then nothing left to finish, so
    // the price goes back to the inventory and CompleteBuildTime is not called.
    if (structure->IsBuildComplete()) {
        if (Inventory* inventory = PlayerProfile::LoadedInventory())
            inventory->GiveWholeCurrency(price);
        return;
    }
    structure->CompleteBuildTime();
}

} // namespace

REFLECT(UIViewStructureProgress, Component, FIELDS(CompleteTemplate, ProgressTemplate, Grid, ScrollViewComp, EmptyNote),
        OPERATIONS(RebuildUI));
REFLECT(UIStructureProgress, Component,
        FIELDS(Icon, NameText, NotificationGO, ShowOnMapButton, ProgressSprite, TimeRemainingText, CostText, ActionText,
               ReduceTimerButton, InstantBuildButton),
        OPERATIONS(ShowStructureInMap, DecreaseCountdown, TryCompleteStructureBuild));
// NotificationGO and NotificationGo are two separate fields whose names differ only in case: Setup
// hides the first, while BuildUI switches the second by state.
REFLECT(UIStructureComplete, Component,
        FIELDS(Icon, NameText, MessageText, NotificationGO, ShowOnMapButton, OpenStructureMenuButton,
               StructureMenuButtonText, CollectServiceIcon, ServicesHolderGo, ServiceReadyNotifications, NotificationGo,
               uiAtlas, structureAtlas),
        OPERATIONS(ShowStructureInMap, OpenStructureMenu, TryCollectResources));

// The list.

void UIViewStructureProgress::OnCreate() {
    if (!Grid)
        Grid = Self().GetInChildren<Arrangement>(Inactive::Include);
    if (!ScrollViewComp)
        ScrollViewComp = Self().GetInChildren<ScrollView>(Inactive::Include);
}

// Null references are dropped here, and both the comparison below and RebuildUI rely on that when
// they use the entries unchecked.
std::vector<Ref<Structure>> UIViewStructureProgress::ListedStructures() {
    std::vector<Ref<Structure>> listed;
    for (const Ref<Structure>& structure : Structure::CurrentStructures)
        if (structure)
            listed.push_back(structure);
    // Sorted by display name, then unfinished before finished: of two structures named "Harbor",
    // the one still building comes first. The sort is stable, so full ties keep their order from
    // CurrentStructures and do not swap places between rebuilds.
    std::ranges::stable_sort(listed, [](const Ref<Structure>& a, const Ref<Structure>& b) {
        if (a->DisplayName != b->DisplayName)
            return a->DisplayName < b->DisplayName;
        return !a->IsBuildComplete() && b->IsBuildComplete();
    });
    return listed;
}

// Safe to call repeatedly, as it starts from an emptied grid. Entries call it too, through Remove,
// and are themselves destroyed by it.
void UIViewStructureProgress::RebuildUI() {
    if (!Grid)
        return;
    DestroyChildren(Grid->Self());
    const std::vector<Ref<Structure>> listed = ListedStructures();
    // The note depends on the structures found, not on the entries made; a structure whose
    // template is missing is skipped without bringing the note up.
    if (EmptyNote)
        EmptyNote->SetActive(listed.empty());
    if (!listed.empty() && PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->TryShowToolTip(ToolTipType::STRUCTURE_CAPTAINS_LOG);
    for (const Ref<Structure>& structure : listed) {
        // An empty structure has no timer to show, so it shares the resting entry with the
        // finished ones.
        if (structure->IsBuildComplete() || structure->IsEmptyStructure()) {
            if (!CompleteTemplate)
                continue;
            SceneObject& entry = SpawnCopy(CompleteTemplate->Self(), &Grid->Self());
            // Activated before Setup, because an entry drops its event handlers in OnDisable and
            // Setup is what adds them.
            entry.SetActive(true);
            entry.Get<UIStructureComplete>()->Setup(structure.Get());
        } else if (ProgressTemplate) {
            SceneObject& entry = SpawnCopy(ProgressTemplate->Self(), &Grid->Self());
            entry.SetActive(true);
            entry.Get<UIStructureProgress>()->Setup(structure.Get());
        }
    }
    // Laid out once all entries are in, and only then is the scroll position reset, so that it
    // works on the new contents.
    Grid->Reposition();
    if (ScrollViewComp)
        ScrollViewComp->ResetPosition();
}

// A structure at work.

void UIStructureProgress::OnCreate() {
    if (ShowOnMapButton)
        ShowOnMapButton->Clicked.Add(this, &UIStructureProgress::ShowStructureInMap);
    if (ReduceTimerButton)
        ReduceTimerButton->Clicked.Set(this, &UIStructureProgress::DecreaseCountdown);
}

// Ties the entry to one structure for its whole life. A null structure is logged and the entry
// destroyed, so no blank row stays in the list.
void UIStructureProgress::Setup(Structure* structure) {
    if (!structure) {
        Log::Error("{0}.Setup has NULL Structure!", ClassName());
        Destroy(Self());
        return;
    }
    OwningStructure = structure;
    SetSprite(Icon.Get(), structure->GetCurrentIconName());
    NameText->Text = structure->GetCurrentName();
    CostText->Text = std::to_string(structure->GetInstantBuildAmount());
    ActionText->Text = structure->GetActionName();
    if (InstantBuildButton)
        InstantBuildButton->SetupInstantBuild(structure->GetInstantBuildAmount(), structure->InstantBuildData,
                                              {this, &UIStructureProgress::TryCompleteStructureBuild});
    // Draws the time and the bar now; otherwise they would stay as in the template until the first
    // tick.
    OnUpdate();
    // These three events mean that the entry no longer fits the structure's state, so each of them
    // removes it. The two ticks below only redraw it.
    structure->OnRefresh.Add(this, &UIStructureProgress::Remove);
    structure->OnBuildCompleted.Add(this, &UIStructureProgress::Remove);
    structure->OnServiceCompleted.Add(this, &UIStructureProgress::Remove);
    structure->OnBuildTimerTicked.Add(this, [this] { OnUpdate(); });
    structure->OnServiceTimerTicked.Add(this, [this] { OnUpdate(); });
    // The news flag is read before it is cleared, so the mark shows on the first entry made after
    // the news and is gone at the next rebuild.
    if (NotificationGO)
        NotificationGO->SetActive(structure->NotifyCaptainsLog);
    structure->NotifyCaptainsLog = false;
}

void UIStructureProgress::OnUpdate() {
    // Comes before the structure check, so the button follows the ad state even with no structure.
    // No ad manager counts as no ad loaded.
    if (ReduceTimerButton)
        ReduceTimerButton->SetAvailable(BrinkoAdManager::Instance && BrinkoAdManager::Instance->GetIsRewardAdLoaded());
    if (!OwningStructure)
        return;
    const float delta = OwningStructure->GetBuildTimeDelta();
    // A NaN fraction is drawn as an empty bar.
    ProgressSprite->Fill = std::isnan(delta) ? 0 : delta;
    TimeRemainingText->Text = BrinkoStatics::ConvertTimeSpanFormattedUnhidden(OwningStructure->GetBuildTimeRemaining());
    // The price is read again with each tick, so the label keeps up if it changes with the time
    // left.
    CostText->Text = std::to_string(OwningStructure->GetInstantBuildAmount());
}

// Name, time left and price joined by spaces, for example "Harbor 4 Hrs 20"; empty when there is
// no structure. Time and price come from the labels, so they are as fresh as the last OnUpdate.
std::string UIStructureProgress::GetDisplayInfo() const {
    return OwningStructure
               ? fmt::format("{0} {1} {2}", OwningStructure->GetCurrentName(), TimeRemainingText->Text, CostText->Text)
               : std::string();
}

void UIStructureProgress::OnDisable() {
    if (!OwningStructure)
        return;
    Structure& structure = *OwningStructure;
    // Must name every event that Setup subscribes to. One left out would keep calling an entry
    // that is disabled or destroyed.
    for (Event<>* event : {&structure.OnRefresh, &structure.OnBuildCompleted, &structure.OnServiceCompleted,
                           &structure.OnBuildTimerTicked, &structure.OnServiceTimerTicked})
        event->RemoveAll(this);
}

void UIStructureProgress::Remove() {
    // The rebuild destroys this entry along with the others, so return at once and touch no member
    // afterwards. The steps below serve an entry that stands outside such a list.
    if (UIViewStructureProgress* list = Self().GetInParents<UIViewStructureProgress>(Inactive::Include)) {
        list->RebuildUI();
        return;
    }
    Self().SetActive(false);
    if (Arrangement* grid = Self().GetInParents<Arrangement>(Inactive::Include))
        grid->Reposition();
    Destroy(Self());
}

void UIStructureProgress::ShowStructureInMap() {
    PlayButtonPush();
    ShowOnChart(OwningStructure.Get());
}

void UIStructureProgress::DecreaseCountdown() {
    PlayButtonPush();
    if (!OwningStructure || OwningStructure->IsBuildComplete() || !BrinkoAdManager::Instance)
        return;
    // The entry may be gone when the reward comes: the list is rebuilt whenever a timer ends.
    Structure* structure = OwningStructure.Get();
    BrinkoAdManager::Instance->StartShowRewardAd(
        {structure, [structure] {
             // Tested again because the timer may have run out while the ad was showing.
             if (structure->IsBuildComplete())
                 return;
             // Time is taken off only if some would remain. With exactly one reduction left the
             // difference is 0, so the timer is completed instead of being cut to nothing.
             if (structure->GetBuildTimeRemaining() - Structure::BUILD_TIME_REDUCTION > 0) {
                 structure->AddTime(Structure::BUILD_TIME_REDUCTION, true);
                 return;
             }
             structure->CompleteBuildTime();
             // If what just ended was a service, its yield is collected in the same step; a plain
             // build has nothing ready and skips this.
             if (structure->IsReadyToCollectService())
                 structure->CollectResource();
         }});
}

void UIStructureProgress::TryCompleteStructureBuild() {
    PlayButtonPush();
    if (!OwningStructure || OwningStructure->IsBuildComplete())
        return;
    Currency price;
    // The price is fixed when the window opens and captured by value, so a later refund in
    // FinishAtOnce gives back the amount that was quoted, even if the instant price has changed
    // since.
    price.SetCurrencyAmount(OwningStructure->InstantBuildData.CurrencyType, OwningStructure->GetInstantBuildAmount());
    const std::string name = OwningStructure->GetCurrentName();
    // The window holds the structure, not this entry, which the list may rebuild meanwhile.
    Structure* structure = OwningStructure.Get();
    UIConfirmationWindow_Structure::OpenWindow(
        price, UIStructureMenu::RUSH_ICON, UIStructureMenu::RushIconSize, UIStructureMenu::RushIconSize,
        "Instantly finishes " + name, name,
        {structure, [structure, price] { FinishAtOnce(Ref<Structure>(structure), price); }}, UIStructureMenu::RushIconX,
        UIStructureMenu::RushIconY);
}

// A structure at rest.

void UIStructureComplete::OnCreate() {
    if (ShowOnMapButton)
        ShowOnMapButton->Clicked.Add(this, &UIStructureComplete::ShowStructureInMap);
    // The default action. BuildUI, called from Setup, may switch the button to collecting, so
    // OnCreate has to run before Setup or it would undo that choice.
    if (OpenStructureMenuButton)
        OpenStructureMenuButton->Clicked.Set(this, &UIStructureComplete::OpenStructureMenu);
}

void UIStructureComplete::Setup(Structure* structure) {
    if (!structure) {
        Log::Error("{0}.{1} has NULL Structure!", ClassName(), "Setup");
        Destroy(Self());
        return;
    }
    OwningStructure = structure;
    // A refresh redraws this entry in place and does not rebuild the list, unlike in
    // UIStructureProgress.
    structure->OnRefresh.Add(this, &UIStructureComplete::BuildUI);
    BuildUI();
    if (NotificationGO)
        NotificationGO->SetActive(false);
}

void UIStructureComplete::OnDisable() {
    if (OwningStructure)
        OwningStructure->OnRefresh.RemoveAll(this);
}

void UIStructureComplete::BuildUI() {
    if (!OwningStructure)
        return;
    Structure& structure = *OwningStructure;
    const std::string icon = structure.GetCurrentIconName();
    SetSprite(Icon.Get(), icon);
    NameText->Text = structure.DisplayName;
    MessageText->Text = structure.GetIdleMessage();
    if (ShowOnMapButton) {
        // The three states get the same sprite so that the structure's icon stays on the button
        // while it is hovered or pressed.
        ShowOnMapButton->NormalSprite = ShowOnMapButton->HoverSprite = ShowOnMapButton->PressedSprite = icon;
    }
    const bool ready = structure.IsReadyToCollectService();
    if (ServicesHolderGo)
        ServicesHolderGo->SetActive(ready);
    for (const Ref<SceneObject>& mark : ServiceReadyNotifications)
        if (mark)
            mark->SetActive(ready);
    SetUpStructureButton(ready);
    // The badge is for what needs the player: a ready service or news from the structure.
    if (NotificationGo)
        NotificationGo->SetActive(ready || structure.NotifyCaptainsLog);
    // Cleared once shown: the next BuildUI hides the badge again unless a service is ready.
    structure.NotifyCaptainsLog = false;
    if (CollectServiceIcon) {
        // Three choices in order: the selected service's sprite, else the image the icon already
        // has, and the structure's own icon when the name chosen is empty.
        std::string name = CollectServiceIcon->Image;
        if (structure.GetSelectedService())
            name = structure.OnGetResourceSpriteName();
        SetAtlas(*CollectServiceIcon, name.empty() ? structure.GetIconName() : name);
    }
}

// Looks in uiAtlas first and otherwise takes structureAtlas without checking that the name is
// there. The atlas is set along with the image because the same icon may have used the other one
// before.
void UIStructureComplete::SetAtlas(Sprite& sprite, const std::string& spriteName) {
    sprite.Atlas = uiAtlas.Has(spriteName) ? uiAtlas : structureAtlas;
    sprite.Image = spriteName;
}

// Handler and caption are changed together on each BuildUI, so the caption matches what a press
// does.
void UIStructureComplete::SetUpStructureButton(bool serviceReadyToCollect) {
    if (!OpenStructureMenuButton)
        return;
    if (serviceReadyToCollect)
        OpenStructureMenuButton->Clicked.Set(this, &UIStructureComplete::TryCollectResources);
    else
        OpenStructureMenuButton->Clicked.Set(this, &UIStructureComplete::OpenStructureMenu);
    if (StructureMenuButtonText)
        StructureMenuButtonText->Text = serviceReadyToCollect ? COLLECT_SERVICE_TEXT : OPEN_MENU_TEXT;
}

// True if the inventory covers at least one service's cost. Level requirements are not looked at,
// and a missing structure or inventory gives false.
bool UIStructureComplete::CanPurchaseService() const {
    const Inventory* inventory = PlayerProfile::LoadedInventory();
    return OwningStructure && inventory &&
           std::ranges::any_of(OwningStructure->GetServices(), [&](const Ref<StructureService>& service) {
               return service && inventory->HasEnoughToPurchaseStructureCost(service->Cost);
           });
}

bool UIStructureComplete::CanPurchaseUpgrade() const {
    const Inventory* inventory = PlayerProfile::LoadedInventory();
    // A null upgrade, whether from a missing structure or from one that has none, makes the result
    // false.
    const Ref<Structure> upgrade = OwningStructure ? OwningStructure->GetUpgrade() : nullptr;
    return upgrade && inventory && inventory->HasEnoughToPurchaseStructureCost(upgrade->Cost);
}

bool UIStructureComplete::CanPurchaseFromStructureMenu() const {
    return CanPurchaseService() || CanPurchaseUpgrade();
}

void UIStructureComplete::ShowStructureInMap() {
    PlayButtonPush();
    ShowOnChart(OwningStructure.Get());
}

void UIStructureComplete::OpenStructureMenu() {
    if (!OwningStructure)
        return;
    // The log is closed first, with the pause kept, so the menu does not open beneath it.
    if (InGameHUD::Instance && InGameHUD::Instance->CaptainsLog)
        InGameHUD::Instance->CaptainsLog->CloseLogNoPause();
    OwningStructure->OpenBuildMenuFromCaptainsLog();
}

void UIStructureComplete::TryCollectResources() {
    PlayButtonPush();
    BrinkoDebug::Log("Trying to collect resources");
    // The handler was chosen at the last BuildUI, so the state is checked again at the press: the
    // service may have been collected elsewhere since.
    if (!OwningStructure || !OwningStructure->IsReadyToCollectService() || !OwningStructure->GetSelectedService())
        return;
    // Copied before collecting, so that nothing after CollectResource reads this entry's members,
    // should the call lead to the entry's removal.
    const Ref<SceneObject> badge = NotificationGO, mark = NotificationGo;
    OwningStructure->CollectResource();
    if (badge)
        badge->SetActive(false);
    if (mark)
        mark->SetActive(false);
}

} // namespace skerrow
