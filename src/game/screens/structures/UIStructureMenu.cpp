/*
 * Shows the menu of one structure: either cards for its services and upgrade, or a countdown while
 * something is being built or prepared. SetStructure binds the menu to the structure, subscribes
 * to its events and calls SetupUI, which picks the view from the progress state; afterwards the
 * events switch the views. Upgrading, finishing at once and resetting to a fort pass through a
 * confirmation window whose callback does the work. While it shows, the game is paused and the HUD
 * and camera are off; OnDisable takes that back once, saves the structures and drops the
 * subscriptions.
 */
#include "game/screens/structures/UIStructureMenu.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/Navigable.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Menus.h"
#include "game/core/statics/Texts.h"
#include "game/hud/BrinkoMessage.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/confirmations/UIConfirmationWindow_Structure.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/structures/UIStructureMenuWidgets.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/structures/Structure.h"
#include "game/structures/StructureService.h"

#include <cctype>

namespace skerrow {
namespace {

constexpr float MusicTransition = 1;

// Each old card is switched off and detached before it is destroyed, so one still awaiting
// destruction is neither laid out nor found by FocusView, which walks the grid's children.
void DestroyChildren(SceneObject& parent) {
    for (SceneObject* child : parent.ChildList()) {
        child->SetActive(false);
        child->SetParent(nullptr);
        Destroy(child);
    }
}

// Each line break character becomes one space, so the pair "\r\n" leaves two.
std::string OnOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    std::ranges::replace(text, '\r', ' ');
    return text;
}

/// Puts spaces that never wrap in place of plain ones: all of them, or those after a figure. A narrow card then keeps
/// a service's name and a "4 Hrs." whole rather than leave a word alone on the next line.
std::string HeldTogether(std::string_view text, bool onlyAfterFigures) {
    // This character takes more than one byte in UTF-8, so it cannot replace a space in place and
    // the text is built anew.
    constexpr std::string_view NoBreakSpace = "\u00A0";
    std::string held;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With onlyAfterFigures, "Ready in 4 Hrs. 30 Min." keeps "4 Hrs." and "30 Min." whole,
        // while the spaces after "Ready", "in" and "Hrs." may still wrap. The check for i > 0
        // guards a text that begins with a space.
        const bool afterFigure = i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1]));
        if (text[i] == ' ' && (afterFigure || !onlyAfterFigures))
            held += NoBreakSpace;
        else
            held += text[i];
    }
    return held;
}

} // namespace

REFLECT(UIStructureMenu, Component,
        FIELDS(NameText, LevelText, ButtonHolderGo, ButtonGrid, CloseButton, DestroyStructureButton, RepairButton,
               CountdownTemplate, ServiceButtonTemplate, UpgradeButtonTemplate),
        OPERATIONS(CloseMenu, TryUpgrade, TryDecreaseCountdown, TryCompleteStructureBuild, DestroyStructure));

void UIStructureMenu::OnCreate() {
    if (CloseButton)
        CloseButton->Clicked.Set(this, [this] { CloseMenu(); });
    if (DestroyStructureButton)
        DestroyStructureButton->Clicked.Set(this, &UIStructureMenu::DestroyStructure);
}

// OnEnable passes false and OnDisable true, so a HUD part added here is both hidden and restored.
void UIStructureMenu::ShowHud(bool shown) {
    if (InGameHUD* hud = InGameHUD::Instance) {
        hud->ToggleHudInfoState(shown);
        hud->ToggleMapButtonState(shown);
        hud->ToggleHUD(shown);
        hud->ToggleShipTurnButtons(shown);
        hud->ToggleContainers(shown);
    }
    if (const Ref<InGameCamera> camera = InGameCamera::Instance())
        camera->SetShouldRender(shown);
}

void UIStructureMenu::OnEnable() {
    IsShowing = true;
    GameManager::TogglePause(true);
    ShowHud(false);
    if (const Ref<BrinkoMessage> banner = BrinkoMessage::Instance())
        banner->TurnOffMessage();
    BrinkoAnalyticsManager::ScreenVisit("StructureMenu");
    PlayMusicTrack(E_GAME_MUSIC::STRUCTURE, MusicTransition, true);
}

void UIStructureMenu::OnDisable() {
    // Reads and clears the flag in one step, so the rest runs once per showing. CloseMenu and
    // OnDestroy call this method directly, and a second pass would lift a pause that another
    // screen, such as the captain's log, may have set since.
    if (!std::exchange(IsShowing, false))
        return;
    GameManager::TogglePause(false);
    ShowHud(true);
    Structure::SaveStructures(true);
    // The structure may outlive the menu, and its events must not reach a menu that is gone.
    Unsubscribe();
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->UnPauseBGM(false);
}

void UIStructureMenu::OnDestroy() {
    // Restores the game and the HUD when the menu is destroyed while showing; after a normal close
    // it does nothing.
    OnDisable();
}

void UIStructureMenu::SetStructure(Structure* structure, bool openedFromCaptainsLog) {
    if (!structure) {
        Log::Error("{0}.{1}: structure is NULL!", ClassName(), "SetStructure");
        return;
    }
    // Has to come before OwningStructure changes, because Unsubscribe works on the structure held
    // at that moment. Otherwise the former one would go on driving this menu, and setting the same
    // structure twice would handle its events twice.
    Unsubscribe();
    OwningStructure = structure;
    WasOpenedFromCaptainsLog = openedFromCaptainsLog;
    Subscribe();
    SetupUI();
}

void UIStructureMenu::Subscribe() {
    // Needs a structure to be set; SetStructure has ruled out null before it calls this.
    Structure& structure = *OwningStructure;
    structure.OnRefresh.Add(this, &UIStructureMenu::ShowAvailableServices);
    structure.OnRefresh.Add(this, &UIStructureMenu::TryEnableRepairButton);
    structure.OnBuildTimerTicked.Add(this, &UIStructureMenu::ShowBuildTimer);
    structure.OnBuildCompleted.Add(this, &UIStructureMenu::ShowAvailableServices);
    structure.OnServiceStarted.Add(this, [this] { ShowServiceTimer(); });
    structure.OnServiceTimerTicked.Add(this, [this] { ShowServiceTimer(); });
    structure.OnServiceCompleted.Add(this, &UIStructureMenu::ShowAvailableServices);
    // A finished service can change which services and upgrade are on offer, so the whole menu is
    // rebuilt and not just switched back to its cards.
    structure.OnServiceCompleted.Add(this, [this] { SetupUI(); });
}

void UIStructureMenu::Unsubscribe() {
    if (!OwningStructure)
        return;
    Structure& structure = *OwningStructure;
    // Removal goes by owner, which covers the lambdas as well as the methods. An event newly used
    // in Subscribe has to join this list.
    for (Event<>* event : {&structure.OnRefresh, &structure.OnBuildTimerTicked, &structure.OnBuildCompleted,
                           &structure.OnServiceStarted, &structure.OnServiceTimerTicked, &structure.OnServiceCompleted})
        event->RemoveAll(this);
}

bool UIStructureMenu::IsMatchingStructure(std::string_view id) const {
    // An empty id matches nothing, not even a structure whose own id is empty.
    return !id.empty() && OwningStructure && OwningStructure->ID == id;
}

// The views.

void UIStructureMenu::SetupUI() {
    if (!OwningStructure)
        return;
    Structure& structure = *OwningStructure;
    NameText->Text = structure.DisplayName;
    LevelText->Text = fmt::format("Level {0}", structure.Level);

    if (Countdown)
        Destroy(Countdown->Self());
    // Cleared so that without a template the other methods find no countdown, rather than the one
    // just destroyed.
    Countdown = nullptr;
    if (CountdownTemplate) {
        SceneObject& copy = SpawnCopy(CountdownTemplate->Self(), &Self());
        // Starts hidden; the switch on the progress state below shows it if a timer is running.
        copy.SetActive(false);
        Countdown = copy.Get<UIStructureCountdown>();
        Countdown->Setup(structure.DisplayName + " in progress.", {this, &UIStructureMenu::TryDecreaseCountdown});
        Countdown->SetupInstantBuild(structure.GetInstantBuildAmount(), structure.InstantBuildData,
                                     {this, &UIStructureMenu::TryCompleteStructureBuild});
    }
    SetupServicesButtons();
    switch (structure.GetProgressState()) {
    case E_STRUCTURE_PROGRESS_STATE::BUYING_SERVICE:
    case E_STRUCTURE_PROGRESS_STATE::PREPARING_SERVICE: ShowServiceTimer(); break;
    case E_STRUCTURE_PROGRESS_STATE::BUILDING: ShowBuildTimer(); break;
    case E_STRUCTURE_PROGRESS_STATE::IDLE: ShowAvailableServices(); break;
    // A finished service waits to be collected: the buttons show, and any of them collects it.
    case E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT: ShowAvailableServices(); break;
    default: break;
    }
    // Has to follow SetupServicesButtons, which empties the grid and would take the upgrade card
    // with it. The card also lands after the services this way.
    SpawnUpgradeButton();
    TryEnableRepairButton();
    // Laid out once more, since the upgrade card was added after the services were placed.
    if (ButtonGrid)
        ButtonGrid->Reposition();
    // ShowAvailableServices leaves the focus alone if the cards were showing already, but a
    // rebuild has replaced those cards, so the focus is chosen again here.
    FocusView();
}

void UIStructureMenu::ShowAvailableServices() {
    // Worked out before the views are switched. The structure's refresh event leads here too, and
    // moving the focus then would pull the player off the card they had reached.
    const bool wasShown = ButtonHolderGo && ButtonHolderGo->IsActive() && !(Countdown && Countdown->Self().IsActive());
    if (Countdown)
        Countdown->Self().SetActive(false);
    if (ButtonHolderGo)
        ButtonHolderGo->SetActive(true);
    if (!wasShown)
        FocusView();
}

void UIStructureMenu::FocusView() {
    // The focus goes to the countdown if it shows, else to the first visible card with an enabled
    // control, else to the close button.
    if (Countdown && Countdown->Self().IsActiveInScene()) {
        BrinkoStatics::EnableMenuNavigation(&Countdown->Self());
        return;
    }
    if (ButtonHolderGo && ButtonHolderGo->IsActiveInScene() && ButtonGrid)
        for (SceneObject* card : ButtonGrid->Self().ChildList())
            if (card->IsActiveInScene())
                if (const auto* navigable = card->GetInChildren<Navigable>(); navigable && navigable->IsEnabled()) {
                    UiInput::SetHovered(&navigable->Self());
                    return;
                }
    if (CloseButton)
        UiInput::SetHovered(&CloseButton->Self());
}

void UIStructureMenu::ShowCountdown(std::string_view name) {
    if (!OwningStructure || !Countdown)
        return;
    if (ButtonHolderGo)
        ButtonHolderGo->SetActive(false);
    // Read before the countdown is switched on, so that only its appearance moves the focus and
    // the later ticks do not.
    const bool wasShown = Countdown->Self().IsActive();
    Countdown->Self().SetActive(true);
    if (!wasShown)
        FocusView();
    // An empty name keeps the present title. ShowBuildTimer relies on this to leave the "in
    // progress." title that SetupUI gave.
    if (!name.empty())
        Countdown->Setup(std::string(name));
    // The callback below holds its own references, so it refreshes the countdown it was made for
    // with the right structure, even if the menu has moved on to another.
    const Ref<Structure> structure = OwningStructure;
    const Ref<UIStructureCountdown> countdown = Countdown;
    Countdown->OnUpdate(structure->GetBuildTimeDelta(),
                        "Time Remaining " + BrinkoStatics::ConvertTimeSpanFormatted(structure->GetBuildTimeRemaining()),
                        {this, [this, structure, countdown] {
                             // Reads the price for finishing at once anew, so that it does not
                             // stay at the amount SetupUI found.
                             if (structure && countdown)
                                 countdown->SetupInstantBuild(structure->GetInstantBuildAmount(),
                                                              structure->InstantBuildData,
                                                              {this, &UIStructureMenu::TryCompleteStructureBuild});
                         }});
}

void UIStructureMenu::ShowBuildTimer() {
    ShowCountdown({});
}

void UIStructureMenu::ShowServiceTimer() {
    if (!OwningStructure)
        return;
    // With no service selected there is nothing to name, and the view stays as it is.
    const Ref<StructureService> service = OwningStructure->GetSelectedService();
    if (!service)
        return;
    // A service already owned is titled by its reward, one not yet owned by its own collecting
    // name.
    ShowCountdown(OwningStructure->OwnsSelectedService() ? "Collect " + service->GetRewardText()
                                                         : service->UnownedProperties.CollectName);
}

// The service buttons.

void UIStructureMenu::AddServiceButton(int index, bool active) {
    // The index must lie within the service list; SetupServicesButtons, which loops over that
    // list, keeps to this.
    const Structure& structure = *OwningStructure;
    const Ref<StructureService> service = structure.GetServices()[index];
    if (!service || !ServiceButtonTemplate || !ButtonGrid)
        return;
    SceneObject& copy = SpawnCopy(ServiceButtonTemplate->Self(), &ButtonGrid->Self());
    // A service that is not on offer still gets a card, only an inactive one, which FocusView
    // passes over.
    copy.SetActive(active);
    std::string reason;
    const bool canPurchase = structure.CanPurchaseService(index, reason);
    copy.Get<UIStructureServiceButton>()->Setup(index, *service, structure.OwnsService(index), structure.Level,
                                                canPurchase, reason);
}

void UIStructureMenu::SetupServicesButtons() {
    if (!OwningStructure || !ButtonGrid)
        return;
    DestroyChildren(ButtonGrid->Self());
    // Services that the structure does not offer now, such as a lighthouse's that it has given, stay hidden.
    for (int i = 0; i < std::ssize(OwningStructure->GetServices()); ++i)
        AddServiceButton(i, OwningStructure->CanPurchaseService(i));
    ButtonGrid->Reposition();
}

void UIStructureMenu::TryStartService(int index) {
    // The index is the service's place in GetServices, the same one that AddServiceButton hands to
    // each card.
    if (OwningStructure)
        OwningStructure->StartServiceTimer(index);
}

// The upgrade.

std::string UIStructureMenu::UpgradeText(const Structure& structure, const Structure& upgrade, bool forMenu) {
    const auto& services = structure.GetServices();
    // A level unlocks the service one place below its number: an upgrade to level 2 names
    // services[1]. Levels beyond the list name the last service, so level 5 with three services
    // gives services[2]. An empty list gives -1, and the text stays empty.
    const int index = std::min(upgrade.Level - 1, static_cast<int>(services.size()) - 1);
    if (index < 0 || index >= std::ssize(services) || !services[index])
        return {};
    // The name may hold line breaks of its own, which would upset the layout of either text below.
    const std::string unlocks = OnOneLine(services[index]->UnownedProperties.ConfirmPurchaseName);
    const std::string time = upgrade.GetBuildTimeFormatted("Upgrade");
    // The confirmation window gets one running sentence after another; the card gets three lines,
    // with spaces held so that they break in fewer places.
    if (!forMenu)
        return fmt::format("Upgrade {0} to Level {1}. Unlocks {2}. {3}.", structure.DisplayName, upgrade.Level, unlocks,
                           time);
    return fmt::format("Upgrade {0} to Level {1}.\nUnlocks {2}.\n{3}.", structure.DisplayName, upgrade.Level,
                       HeldTogether(unlocks, false), HeldTogether(time, true));
}

void UIStructureMenu::SpawnUpgradeButton() {
    if (!OwningStructure || !UpgradeButtonTemplate || !ButtonGrid)
        return;
    // A structure with no further upgrade gets no card.
    const Ref<Structure> upgrade = OwningStructure->GetUpgrade();
    if (!upgrade)
        return;
    SceneObject& copy = SpawnCopy(UpgradeButtonTemplate->Self(), &ButtonGrid->Self());
    copy.SetActive(true);
    copy.Get<UIUpgradeStructureButton>()->Setup(UpgradeText(*OwningStructure, *upgrade, true), upgrade->Cost.ToString(),
                                                {this, &UIStructureMenu::TryUpgrade});
}

void UIStructureMenu::TryUpgrade() {
    PlayButtonPush();
    if (!OwningStructure)
        return;
    // A finished service is collected first: an upgrade would throw it away.
    if (OwningStructure->IsReadyToCollectService()) {
        OwningStructure->CollectResource();
        // The press ends with the collecting; upgrading takes another one.
        return;
    }
    const Ref<Structure> upgrade = OwningStructure->GetUpgrade();
    if (!upgrade || !OwningStructure->CanUpgrade())
        return;
    UIConfirmationWindow_Structure::OpenWindow(upgrade->Cost, UPGRADE_STRUCTURE_ICON,
                                               UpgradeText(*OwningStructure, *upgrade, false),
                                               upgrade->GetUpgradeDisplayName(&OwningStructure->Self()),
                                               {this, [this] {
                                                    // Checked again, as this runs only when the player
                                                    // accepts, and the structure may be gone by then.
                                                    if (!OwningStructure)
                                                        return;
                                                    // Upgrade returns the structure that now stands, and
                                                    // SetStructure moves the menu and its subscriptions
                                                    // over to it. The false means that closing the menu
                                                    // afterwards does not bring up the captain's log.
                                                    const Ref<Structure> upgraded = OwningStructure->Upgrade();
                                                    if (upgraded)
                                                        SetStructure(upgraded.Get(), false);
                                                }});
}

// Shortening and finishing a timer.

void UIStructureMenu::TryCompleteStructureBuild() {
    PlayButtonPush();
    if (!OwningStructure || OwningStructure->IsBuildComplete())
        return;
    // The price is fixed as the window opens and captured by value. The amount asked for can
    // change while the timer runs, so a refund has to use this copy to match what was paid.
    Currency price;
    price.SetCurrencyAmount(OwningStructure->InstantBuildData.CurrencyType, OwningStructure->GetInstantBuildAmount());
    const std::string name = OwningStructure->GetCurrentName();
    const Ref<Structure> structure = OwningStructure;
    UIConfirmationWindow_Structure::OpenWindow(price, RUSH_ICON, RushIconSize, RushIconSize,
                                               "Instantly finishes " + name, name,
                                               {this,
                                                [this, structure, price] {
                                                    // The timer may have run out while the window was open: the price
                                                    // it took goes back.
                                                    if (structure && structure->IsBuildComplete())
                                                        if (Inventory* inventory = PlayerProfile::LoadedInventory())
                                                            inventory->GiveWholeCurrency(price);
                                                    // CompleteBuild works on OwningStructure, so it runs
                                                    // only while that is still the structure the window
                                                    // was opened for. It also follows a refund, where it
                                                    // collects a service that has become ready.
                                                    if (structure == OwningStructure)
                                                        CompleteBuild();
                                                }},
                                               RushIconX, RushIconY);
}

void UIStructureMenu::CompleteBuild() {
    if (!OwningStructure)
        return;
    // Shared by the paid finish and the advert. A service made ready by this is collected at once,
    // with no further press; a finished building has nothing to collect and is simply completed.
    OwningStructure->CompleteBuildTime();
    if (OwningStructure->IsReadyToCollectService())
        OwningStructure->CollectResource();
}

void UIStructureMenu::TryDecreaseCountdown() {
    PlayButtonPush();
    if (!OwningStructure || OwningStructure->IsBuildComplete() || !BrinkoAdManager::Instance)
        return;
    BrinkoAdManager::Instance->StartShowRewardAd({this, &UIStructureMenu::RewardAdWatched});
}

void UIStructureMenu::RewardAdWatched() {
    // The advert takes time to watch, so the structure is checked again when the reward arrives.
    if (!OwningStructure)
        return;
    // If the reduction were 30, then 50 left would become 20 and the timer would go on, while 30
    // or less would leave nothing, so the build is completed instead.
    if (OwningStructure->GetBuildTimeRemaining() - Structure::BUILD_TIME_REDUCTION > 0)
        OwningStructure->AddTime(Structure::BUILD_TIME_REDUCTION, true);
    else
        CompleteBuild();
}

// Repairs and the reset to a fort.

void UIStructureMenu::TryEnableRepairButton() {
    if (!RepairButton)
        return;
    // The level tells a first build from an upgrade under way: in the BUILDING state level 1 hides
    // the button and level 2 keeps it.
    const bool hidden =
        !OwningStructure || WasOpenedFromCaptainsLog || OwningStructure->IsEmptyStructure() ||
        (OwningStructure->GetProgressState() == E_STRUCTURE_PROGRESS_STATE::BUILDING && OwningStructure->Level < 2);
    RepairButton->Self().SetActive(!hidden);
}

void UIStructureMenu::DestroyStructure() {
    PlayButtonPush();
    if (!OwningStructure)
        return;
    const std::string& name = OwningStructure->DisplayName;
    // The first of two steps: only after this warning is answered does ConfirmReset ask for the
    // price.
    const Ref<UIModalWindow_Important> warning =
        UIModalWindow_Important::OpenWindow("Resetting the " + name + " back to a Fort will completely destroy the " +
                                            name + " and all upgrades you have made to the " + name + ".\n");
    if (warning)
        warning->OnWindowResult.Add(this, &UIStructureMenu::ConfirmReset);
}

void UIStructureMenu::ConfirmReset() {
    if (!OwningStructure)
        return;
    const std::string& name = OwningStructure->DisplayName;
    UIConfirmationWindow_Structure::OpenWindow(Currency{.Gold = ResetPrice}, REBUILD_ICON,
                                               "Resets the " + name +
                                                   " back to a Fort where you can build whatever you want.",
                                               "Rebuild " + name, {this, &UIStructureMenu::ResetToFort});
}

void UIStructureMenu::ResetToFort() {
    if (!OwningStructure)
        return;
    // Both are taken from the old structure before it is destroyed, as the fort needs them
    // afterwards.
    SceneObject* island = OwningStructure->Self().Parent();
    const Vec3 place = OwningStructure->Self().Position();
    OwningStructure->DestroyStructure(false);
    if (const Ref<Structure> fort = Structure::BuildStructure(Structure::EmptyStructureId, place); fort && island) {
        fort->Self().SetParent(island);
        // Set again after the change of parent, so the fort ends up at the old place whatever the
        // move to the island did to its position.
        fort->Self().SetPosition(place);
    }
    // The structure this menu was about is gone, so the menu goes too; OnDestroy sees to the pause
    // and the HUD.
    Destroy(Self());
}

void UIStructureMenu::CloseMenu() {
    PlayButtonPush();
    const bool reopenLog = WasOpenedFromCaptainsLog;
    Destroy(Self());
    // Called directly so that the pause is lifted and the HUD restored before the captain's log
    // opens, whenever the destruction takes effect. Had it run later, it would undo what the log
    // sets up.
    OnDisable();
    if (reopenLog && InGameHUD::Instance)
        InGameHUD::Instance->ToggleCaptainsLog();
}

} // namespace skerrow
