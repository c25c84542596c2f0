/*
 * Offers missions as cards, lets the player queue one of them, and shows a countdown for a timed
 * mission. Enabling the menu pauses the game, and Setup deals a card for each mission. A card's
 * button puts its mission into the MissionManager's queue or takes it out, and the sibling cards
 * dim or light up to match. The queue is handed out only when CloseMenu runs. The countdown lives
 * apart from the menu and follows the manager's events and the timed mission's ticks.
 */
#include "game/screens/story/UIMissionMenu.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Menus.h"
#include "game/core/statics/Texts.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/missions/kinds/Mission_TestItem.h"
#include "game/screens/story/UIMissionProgress.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

namespace {

MissionManager* Manager() {
    return MissionManager::Instance;
}

} // namespace

REFLECT(UIMissionTemplate, Component,
        FIELDS(NameText, DescriptionText, Icon, GlowGo, ButtonComp, DarkOverlay, Grid, MissionBonusTemplate),
        OPERATIONS(TryAssignMissionToPlayer));
REFLECT(UIMissionMenu, Component,
        FIELDS(PortraitSprite, MissionCardTemplate, CloseButton, SingleMissionInfo, NewMissionsButton),
        OPERATIONS(GenerateNewMissions, CloseMenu));
REFLECT(UIMissionTimer, Component, FIELDS(TimerText));

// An offer's card.

void UIMissionTemplate::OnCreate() {
    HideDarkOverlay();
}

void UIMissionTemplate::OnDisable() {
    HideDarkOverlay();
}

void UIMissionTemplate::SetTemplate(Mission* mission) {
    if (!mission)
        return;
    // Past this point the card has a mission; a null one returns above and leaves the card showing
    // what it did before.
    Template = mission;
    UpdateUI();
}

void UIMissionTemplate::UpdateUI() {
    if (!Template)
        return;
    if (NameText)
        NameText->Text = Template->DisplayName;
    if (Icon)
        Icon->Image = Template->IconName;
    if (DescriptionText)
        DescriptionText->Text = Template->GetDescription();
    ShowRewards();
    UpdateMissionStatus();
    if (ButtonComp)
        ButtonComp->Clicked.Set(this, &UIMissionTemplate::TryAssignMissionToPlayer);
}

void UIMissionTemplate::ShowRewards() {
    if (!Grid || !Template)
        return;
    // UpdateUI can run more than once on the same card, and without this the reward lines would
    // pile up.
    DestroyChildren(Grid->Self());
    if (MissionBonusTemplate && Template->Reward)
        for (const std::shared_ptr<MissionBonus>& bonus : Template->Reward->Bonuses)
            if (const auto line = TryAddChild<UIMissionBonus>(Grid->Self(), &MissionBonusTemplate->Self());
                line && bonus)
                line->UpdateUI(*bonus);
    Grid->Reposition();
}

bool UIMissionTemplate::IsQueued() const {
    return Template && Manager() && Manager()->IsQueuedMission(*Template);
}

void UIMissionTemplate::UpdateMissionStatus() {
    if (IsQueued())
        SetActiveMission();
    else
        SetUnactiveMission();
    // Asks the manager for its whole queue, not just for this card's mission, because one queued
    // mission changes how all the cards look.
    const bool anyQueued = Manager() && !Manager()->QueuedMissions.empty();
    const SceneObject* parent = Self().Parent();
    if (!parent)
        return;
    // The search starts at the parent, so it covers this card and its siblings. With the second of
    // three cards queued, the first and third go dark and the second stays lit; once the queue is
    // empty, all three are lit. It also runs while cards are being dealt, so each new card brings
    // the earlier ones up to date.
    for (UIMissionTemplate* card : parent->GetAllInChildren<UIMissionTemplate>(Inactive::Include))
        if (anyQueued)
            card->ShowDarkOverlay();
        else
            card->HideDarkOverlay();
}

// The queued card is spared the overlay and keeps its button, because pressing it again is how the
// player declines.
void UIMissionTemplate::ShowDarkOverlay() {
    const bool queued = IsQueued();
    if (DarkOverlay)
        DarkOverlay->SetActive(!queued);
    if (ButtonComp)
        ButtonComp->SetAvailable(queued);
}

void UIMissionTemplate::HideDarkOverlay() {
    if (DarkOverlay)
        DarkOverlay->SetActive(false);
    if (ButtonComp)
        ButtonComp->SetAvailable(true);
}

void UIMissionTemplate::SetButtonWord(std::string_view word) {
    if (!ButtonComp)
        return;
    // Looks among inactive children too, so the word is right even if the label is shown later.
    if (Label* label = ButtonComp->Self().GetInChildren<Label>(Inactive::Include))
        label->Text = std::string(word);
}

void UIMissionTemplate::SetActiveMission() {
    if (GlowGo)
        GlowGo->SetActive(true);
    SetButtonWord("Decline");
}

void UIMissionTemplate::SetUnactiveMission() {
    if (GlowGo)
        GlowGo->SetActive(false);
    SetButtonWord("Accept");
}

void UIMissionTemplate::CloseHoldingMenu() {
    if (UIMissionMenu* menu = Self().GetInParents<UIMissionMenu>(Inactive::Include))
        menu->CloseMenu();
}

void UIMissionTemplate::TryAssignMissionToPlayer() {
    // Only a Mission_TestItem asks the player first; all other missions go straight to the queue.
    if (!As<Mission_TestItem>(Template.Get())) {
        AssignMissionToPlayer();
        return;
    }
    PlayButtonPush();
    UIModalWindow_Glow::OpenWindow("You will have to equip the item now. Do you still want to accept this mission?",
                                   {this,
                                    [this] {
                                        // The order matters: closing the menu hands out the queue,
                                        // so the mission has to be in it by then. This way it
                                        // starts at once, while other missions wait until the
                                        // player closes the menu.
                                        AssignMissionToPlayer();
                                        CloseHoldingMenu();
                                    }},
                                   {this,
                                    [this] {
                                        SetUnactiveMission();
                                        UpdateUI();
                                    }},
                                   true, true, false);
}

void UIMissionTemplate::AssignMissionToPlayer() {
    PlayButtonPush();
    MissionManager* manager = Manager();
    if (!Template || !manager)
        return;
    // A mission that cannot be accepted now is also taken out of the queue, so that closing the
    // menu does not hand it out.
    if (!Template->CanAcceptMission()) {
        if (IsQueued())
            manager->RemoveQueuedMission(*Template);
        return;
    }
    // Story missions do not count. A player with two of them running may still queue an offer, but
    // a single running mission of another kind blocks it.
    const bool sideMissionRuns = std::ranges::any_of(
        manager->ActiveMissions, [](const Held<Mission>& running) { return !As<StoryMission>(running.Get()); });
    if (sideMissionRuns) {
        UIModalWindow::OpenWindow("You can only have 1 mission at a time. Complete or cancel a mission to add more.",
                                  false, true);
        return;
    }
    const size_t queued = manager->QueuedMissions.size();
    // The button works as a toggle. With X queued, pressing X removes it, while pressing Y falls
    // through to the message at the end; with nothing queued, Y is added.
    if (IsQueued()) {
        manager->RemoveQueuedMission(*Template);
        UpdateMissionStatus();
        return;
    }
    if (queued == 0) {
        manager->AddQueuedMission(*Template);
        UpdateMissionStatus();
        return;
    }
    UIModalWindow::OpenWindow("You can only choose one mission from this location!", true, true);
    UpdateMissionStatus();
}

// The menu.

void UIMissionMenu::OnCreate() {
    if (CloseButton)
        CloseButton->Clicked.Set(this, &UIMissionMenu::CloseMenu);
    if (NewMissionsButton)
        NewMissionsButton->Clicked.Set(this, &UIMissionMenu::GenerateNewMissions);
    if (SingleMissionInfo)
        SingleMissionInfo->SetActive(false);
}

void UIMissionMenu::OnEnable() {
    GameManager::TogglePause(true);
    if (InGameHUD* hud = InGameHUD::Instance)
        hud->ToggleSailingHUD(false);
    BrinkoAnalyticsManager::ScreenVisit("MissionMenu");
}

void UIMissionMenu::OnDisable() {
    // Undoes OnEnable; without it the game would stay paused and the sailing HUD hidden after the
    // menu had gone.
    GameManager::TogglePause(false);
    if (InGameHUD* hud = InGameHUD::Instance)
        hud->ToggleSailingHUD(true);
    if (SingleMissionInfo)
        SingleMissionInfo->SetActive(false);
}

Ref<Grid> UIMissionMenu::CardGrid() const {
    return Self().GetInChildren<Grid>(Inactive::Include);
}

void UIMissionMenu::Setup(const std::vector<Held<Mission>>& inMissions, const std::string& inPortraitName,
                          AudioClip introClip) {
    const float length = BrinkoAudioManager::SFXManager->PlaySingleClip(introClip, VoiceVolume, false);
    // The hut's music waits for the length of the intro clip, so the two do not overlap. The delay
    // has to ignore the pause, since the open menu pauses the game and an ordinary delay could not
    // run out.
    InvokeUnpauseable(
        this,
        [this] {
            // The player may close the menu before the clip ends, and the hut's music must not
            // start then.
            if (Self().IsActiveInScene())
                PlayMusicTrack(E_GAME_MUSIC::MISSION_HUT, HutMusicTransition, true);
        },
        length);
    if (PortraitSprite)
        PortraitSprite->Image = inPortraitName;
    Setup(inMissions);
}

void UIMissionMenu::Setup(const std::vector<Held<Mission>>& missions) {
    // Paired with the UnPauseBGM call in CloseMenu, which brings the earlier music back.
    BrinkoAudioManager::BGMManager->PauseBGM(true, true);
    Self().SetActive(true);
    const Ref<Grid> grid = CardGrid();
    if (!grid)
        return;
    // Setup may run again while the menu is open, and the earlier offers must not stay beside the
    // new ones.
    DestroyChildren(grid->Self());
    // Also when fresh offers replace a listed set while the menu stays open.
    if (SingleMissionInfo)
        SingleMissionInfo->SetActive(!missions.empty());
    if (missions.empty())
        return;
    bool first = true;
    for (const Held<Mission>& mission : missions) {
        const auto card =
            MissionCardTemplate ? TryAddChild<UIMissionTemplate>(grid->Self(), &MissionCardTemplate->Self()) : nullptr;
        if (!card)
            continue;
        card->SetTemplate(mission.Get());
        // Menu navigation starts from the first card that could be made. If the first mission gets
        // no card, the loop skips it with the flag still set, and the second card takes its place.
        if (std::exchange(first, false) && card->ButtonComp)
            BrinkoStatics::EnableMenuNavigation(&card->ButtonComp->Self());
    }
    grid->Reposition();
}

void UIMissionMenu::GenerateNewMissions() {
    BrinkoAudioManager::SFXManager->PlayButtonPush(1, true);
    // Both checks on the giver come before the ad, so the player does not sit through one that
    // could bring no new missions.
    if (!MissionGiverBase::Current) {
        Log::Error("{}.GenerateNewMissions Current Mission Giver is NULL!", ClassName());
        return;
    }
    if (!As<MissionGiver>(MissionGiverBase::Current.Get())) {
        Log::Error("{}.GenerateNewMissions Current Mission Giver is not of type MissionGiver!", ClassName());
        return;
    }
    if (BrinkoAdManager::Instance)
        BrinkoAdManager::Instance->StartShowRewardAd({this, [] {
                                                          // The giver is looked up again and not captured,
                                                          // because the current one may have changed or gone
                                                          // by the time the ad calls back.
                                                          if (auto* giver =
                                                                  As<MissionGiver>(MissionGiverBase::Current.Get()))
                                                              giver->GenerateNewMission();
                                                      }});
}

void UIMissionMenu::CloseMenu() {
    // Accepting a card only queued its mission; this call makes the choice take effect, and until
    // then the player could still reverse it.
    if (MissionManager* manager = Manager())
        manager->GiveQueuedMissions();
    Self().SetActive(false);
    BrinkoAudioManager::BGMManager->UnPauseBGM(false);
}

// The HUD's countdown.

void UIMissionTimer::OnFirstFrame() {
    if (MissionManager* manager = Manager()) {
        manager->OnMissionAccepted.Add(this, &UIMissionTimer::OnAccepted);
        manager->OnMissionRemoved.Add(this, &UIMissionTimer::Hide);
    }
    if (!TimerText)
        TimerText = Self().GetInChildren<Label>(Inactive::Include);
    // Starts hidden, with the subscriptions above already made; TickTimer turns the object on
    // again when a timed mission reports its time.
    Hide();
}

void UIMissionTimer::Hide() {
    Self().SetActive(false);
}

void UIMissionTimer::OnAccepted() {
    MissionManager* manager = Manager();
    // The event does not say which mission was accepted, so the manager is asked. With no timed
    // mission, the countdown is left as it is.
    const Ref<Mission> timed = manager ? manager->GetTimedMission() : nullptr;
    if (!timed)
        return;
    // Accepting an untimed mission while a timed one runs finds the same timed mission again.
    // Removing the handler before adding it keeps one subscription, where two would handle each
    // tick twice.
    if (CurrentMission)
        CurrentMission->OnTimerTick.Remove(this, &UIMissionTimer::TickTimer);
    CurrentMission = timed;
    // Shows the starting time without waiting for the first tick. CurrentMission has to be set by
    // now, because TickTimer takes the name from it.
    TickTimer(timed->Timer);
    timed->OnTimerTick.Add(this, &UIMissionTimer::TickTimer);
}

void UIMissionTimer::TickTimer(int timeRemaining) {
    if (!Self().IsActive())
        Self().SetActive(true);
    if (TimerText && CurrentMission)
        TimerText->Text = CurrentMission->DisplayName + " " + BrinkoStatics::ConvertTimeSpanFormatted(timeRemaining);
}

} // namespace skerrow
