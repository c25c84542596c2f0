/*
 * Builds the captain's log's mission page from live game state. RebuildUI throws the old cards
 * away, makes new ones from templates for the story chapter and then for the active side missions,
 * and has the key holders redraw themselves from the loaded profile. A card is a snapshot filled
 * once by its Setup, so a change such as a cancelled mission is shown by running RebuildUI again
 * rather than by editing the card. Parts that a layout leaves unassigned are skipped.
 */
#include "game/screens/story/UIMissionProgress.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "engine/ui/layout/ScrollView.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/tutorial/UICaptainsLog.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/missions/MissionGiverBase.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/ChestQueue.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

REFLECT(UIMissionBonus, Component, FIELDS(Icon, Amount));
REFLECT(UIMissionProgress, Component,
        FIELDS(PortraitIcon, Icon, MapIconGrid, NameText, InfoHolder, ProgressSprite, CountText, CancelMissionButton,
               DescriptionText, MissionProgressBG, Padding, RewardGrid, MissionBonusTemplate));
REFLECT(UIStoryMissionProgress, Component,
        FIELDS(PortraitIcon, NameText, DescriptionText, RankRewardText, MissionProgressBG, Padding));
REFLECT(UIKeyHolder, Component, FIELDS(Rarity, KeyGrid, KeyTemplate, GlowHolder, CollectChestButton, NotifcationGO),
        OPERATIONS(CollectChestByType));
REFLECT(UIViewMissionProgress, Component,
        FIELDS(ProgressTemplate, StoryProgressTemplate, KeyHolders, DefaultCellHeight, CellPadding, ScrollView, Grid,
               EmptyNote, EmptyText, StoryToldText),
        OPERATIONS(RebuildUI));

// Reads the description's rendered size, so the text has to be set before this runs. With padding
// 5 and text 120.7 high the need is 5 + 120 = 125: a background of 100 becomes 125, one of 200
// stays.
void GrowToFit(Sprite* background, Label* description, int padding) {
    if (!background || !description)
        return;
    const float needed = static_cast<float>(padding) + std::floor(description->RenderedSize().y);
    if (background->Size.y < needed)
        background->Size.y = needed;
}

// A reward line.

void UIMissionBonus::UpdateUI(const MissionBonus& bonus) {
    if (Icon)
        Icon->Image = bonus.GetIconName();
    if (Amount)
        Amount->Text = std::to_string(bonus.Amount);
}

// A side mission's card.

void UIMissionProgress::Setup(Mission* mission) {
    if (!mission)
        return;
    if (PortraitIcon && mission->Giver)
        PortraitIcon->Image = mission->Giver->PortraitSpriteName();
    if (Icon)
        Icon->Image = mission->IconName;
    ShowMapIcons(*mission);
    if (NameText)
        NameText->Text = mission->DisplayName;
    // Without info the whole holder is hidden and its label keeps the old text. The label is
    // looked up with inactive objects included, so one that starts out hidden is still found.
    if (InfoHolder) {
        const std::string info = mission->MissionInfo();
        InfoHolder->SetActive(!info.empty());
        if (Label* line = InfoHolder->GetInChildren<Label>(Inactive::Include); line && !info.empty())
            line->Text = info;
    }
    if (ProgressSprite)
        ProgressSprite->Fill = mission->GetProgress();
    if (CountText)
        CountText->Text = mission->GetProgressString();
    if (DescriptionText)
        DescriptionText->Text = mission->GetDescription();
    // Has to follow the description's assignment above, because the text's rendered height decides
    // the background's.
    GrowToFit(MissionProgressBG.Get(), DescriptionText.Get(), Padding);
    if (mission->Reward)
        ShowRewards(*mission->Reward);
    if (CancelMissionButton) {
        // The handler outlives this call, so it captures a Ref of its own instead of the raw
        // pointer, and CancelMission tests for null what it yields at the click.
        const Ref<Mission> shown = mission;
        CancelMissionButton->Clicked.Set(this, [this, shown] { CancelMission(shown.Get()); });
    }
}

void UIMissionProgress::ShowMapIcons(const Mission& mission) {
    if (!MapIconGrid)
        return;
    if (mission.MapIconName.empty()) {
        MapIconGrid->Self().SetActive(false);
        return;
    }
    MapIconGrid->Self().SetActive(true);
    MapIconGrid->SkipHidden = true;
    // The marks are the grid's own children, laid out beforehand: none are created here, so their
    // number caps how many can be shown. All are hidden first, so that marks from an earlier call
    // don't stay on.
    const std::vector<Ref<SceneObject>> marks = MapIconGrid->Self().ChildList();
    for (const Ref<SceneObject>& mark : marks)
        mark->SetActive(false);
    // One mark stands for each unit still to do. With 5 required, 2 done and 4 marks, min(3, 4)
    // shows 3; with 10 required and none done, the 4 marks are all that show. If the current
    // amount has passed the required one, the result is negative and the loop doesn't run.
    const int left = std::min(mission.RequiredAmount - mission.CurrentAmount, CountOf(marks));
    for (int i = 0; i < left; ++i)
        if (Sprite* mark = marks[i]->Get<Sprite>()) {
            mark->Image = mission.MapIconName;
            mark->Tint = mission.SpriteColor;
            marks[i]->SetActive(true);
        }
    MapIconGrid->Reposition();
}

void UIMissionProgress::ShowRewards(const MissionReward& reward) {
    if (!RewardGrid)
        return;
    // Clearing first lets this be called again without doubling the lines.
    DestroyChildren(RewardGrid->Self());
    if (MissionBonusTemplate)
        for (const std::shared_ptr<MissionBonus>& bonus : reward.Bonuses)
            if (const auto line = TryAddChild<UIMissionBonus>(RewardGrid->Self(), &MissionBonusTemplate->Self());
                line && bonus)
                line->UpdateUI(*bonus);
    RewardGrid->Reposition();
}

// Only asks the player. The cancelling itself waits in the handler of the window's result, so the
// mission is still active when this returns.
void UIMissionProgress::CancelMission(Mission* mission) {
    PlayButtonPush();
    if (!mission)
        return;
    const Ref<UIModalWindow_Important> window =
        UIModalWindow_Important::OpenWindow("Are you sure want to cancel " + mission->DisplayName + " mission?");
    if (!window)
        return;
    const Ref<Mission> doomed = mission;
    window->OnWindowResult.Add(this, [this, doomed] {
        if (MissionManager::Instance && doomed)
            MissionManager::Instance->CancelMission(doomed.Get());
        // RebuildUI destroys the grid's cards, this one among them, so it comes last and nothing
        // may use the card after it. It also has to follow the cancelling, or the mission would be
        // listed again.
        if (UIViewMissionProgress* view = Self().GetInParents<UIViewMissionProgress>(Inactive::Include))
            view->RebuildUI();
    });
}

// The story's card.

void UIStoryMissionProgress::Setup(StoryMission* storyMission) {
    if (!storyMission)
        return;
    if (PortraitIcon)
        PortraitIcon->Image = "FirstMate_Avatar";
    if (NameText)
        NameText->Text = storyMission->GetDisplayName();
    if (DescriptionText)
        DescriptionText->Text = storyMission->GetDescriptionForCaptainsLog();
    if (RankRewardText)
        RankRewardText->Text = std::to_string(storyMission->RankRange.Average());
    GrowToFit(MissionProgressBG.Get(), DescriptionText.Get(), Padding);
}

// Meaningful once Setup has run, as that may have grown the background. The 0 returned without a
// background makes RebuildUI fall back on its default cell height.
float UIStoryMissionProgress::GetBGHeight() const {
    return MissionProgressBG ? MissionProgressBG->Size.y : 0;
}

// A key holder.

void UIKeyHolder::OnCreate() {
    if (CollectChestButton)
        CollectChestButton->Clicked.Set(this, &UIKeyHolder::CollectChestByType);
}

// Without a loaded profile the holder counts as empty.
int UIKeyHolder::Keys() const {
    return PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->GetKey(Rarity) : 0;
}

void UIKeyHolder::RebuildUI() {
    // A count above the maximum is full as well. A full holder swaps its row of keys for the glow,
    // makes the button available and shows the badge.
    const bool full = Keys() >= PlayerProfile::MAX_NUM_KEYS;
    if (KeyGrid)
        KeyGrid->Self().SetActive(!full);
    if (GlowHolder)
        GlowHolder->SetActive(full);
    SetupKeys();
    if (CollectChestButton)
        CollectChestButton->SetAvailable(full);
    if (NotifcationGO)
        NotifcationGO->SetActive(full);
}

void UIKeyHolder::SetupKeys() {
    if (!KeyGrid || !KeyTemplate)
        return;
    DestroyChildren(KeyGrid->Self());
    const int held = Keys();
    const std::string name = "Key_" + FirstLetterUppercase(Rarity);
    // Always lays out the full row: held keys keep their image's own colours under a white tint,
    // the rest turn into black shapes. With five slots and 2 keys held, slots 0 and 1 are white
    // and 2 to 4 black.
    for (int i = 0; i < PlayerProfile::MAX_NUM_KEYS; ++i)
        if (const auto key = TryAddChild<Sprite>(KeyGrid->Self(), &KeyTemplate->Self())) {
            key->Image = name;
            key->Tint = i < held ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1);
            key->SetEnabled(true);
        }
    KeyGrid->Reposition();
}

// Relies on RebuildUI to make the button available only for a full holder; the key count isn't
// tested again here.
void UIKeyHolder::CollectChestByType() {
    PlayButtonPush();
    PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    if (!profile)
        return;
    profile->ResetKeyCount(Rarity);
    ++profile->TotalChestsCollected;
    // Not saved here: the keys and the chest are written together at the next save, or neither is.
    profile->PlayerInventory.GiveGameChest(Rarity, 1);
    // The badge is switched off by hand because the holder isn't rebuilt here. The keys, glow and
    // button follow when the page is next enabled.
    if (NotifcationGO)
        NotifcationGO->SetActive(false);
    // The log is closed before the chest is queued.
    if (InGameHUD::Instance && InGameHUD::Instance->CaptainsLog)
        InGameHUD::Instance->CaptainsLog->CloseLog();
    QueueStoredGameChest(Rarity);
}

// The page.

void UIViewMissionProgress::OnEnable() {
    RebuildUI();
}

void UIViewMissionProgress::ShowEmptyNote(bool listed, bool storyTold) {
    if (!EmptyNote)
        return;
    // The note's text is chosen even while it is hidden, so it is right whenever it shows.
    EmptyNote->Self().SetActive(!listed);
    EmptyNote->Text = storyTold ? StoryToldText : EmptyText;
}

void UIViewMissionProgress::FindParts() {
    if (!ScrollView)
        ScrollView = Self().GetInChildren<skerrow::ScrollView>(Inactive::Include);
    // A part assigned in the layout wins; the search runs only while the reference is empty. The
    // type needs its namespace because the member of the same name hides it inside this class.
    if (!Grid)
        Grid = Self().GetInChildren<skerrow::Grid>(Inactive::Include);
}

void UIViewMissionProgress::RebuildUI() {
    FindParts();
    // Without a grid nothing on the page is refreshed, the key holders included.
    if (!Grid)
        return;
    DestroyChildren(Grid->Self());
    MissionManager* manager = MissionManager::Instance;
    const Ref<StoryMission> chapter = manager ? manager->GetLoadedStoryMission() : nullptr;
    Ref<UIStoryMissionProgress> storyCard;
    // A loaded chapter gets its card only once its message has been shown; until then the page
    // treats it as not listed.
    if (chapter && chapter->HasShownMessage() && StoryProgressTemplate) {
        storyCard = TryAddChild<UIStoryMissionProgress>(Grid->Self(), &StoryProgressTemplate->Self());
        if (storyCard)
            storyCard->Setup(chapter.Get());
    }
    const float storyHeight = storyCard ? storyCard->GetBGHeight() : 0;
    // The grid has one height for all its cells, so a tall story card stretches the side missions'
    // cells too. With the default padding of 30, a story background of 300 gives 330; with no
    // story card, or a height below 1, it is DefaultCellHeight. The story card's Setup must have
    // run by now, since it sets that height.
    Grid->CellHeight = !storyCard || storyHeight < 1 ? DefaultCellHeight : CellPadding + storyHeight;
    bool listed = storyCard;
    if (manager && ProgressTemplate)
        for (const Held<Mission>& mission : manager->ActiveMissions)
            if (!As<StoryMission>(mission.Get()))
                if (const auto card = TryAddChild<UIMissionProgress>(Grid->Self(), &ProgressTemplate->Self())) {
                    card->Setup(mission.Get());
                    listed = true;
                }
    Grid->Reposition();
    if (ScrollView)
        ScrollView->ResetPosition();
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    // The story counts as told only when no chapter is loaded and the profile says it was
    // completed. With no profile the ordinary empty text is used.
    ShowEmptyNote(listed, !chapter && profile && profile->GetStoryData().DidComplete);
    for (const Ref<UIKeyHolder>& holder : KeyHolders)
        if (holder)
            holder->RebuildUI();
}

} // namespace skerrow
