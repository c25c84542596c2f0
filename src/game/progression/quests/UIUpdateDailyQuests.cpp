/*
 * Rebuilds the quest cards each time the list is enabled. RefreshDailyQuestsUI makes one card for
 * each entry in the profile's list, ShowDailyQuests brings the quests up to date and fills the
 * cards by index, and then the grid is laid out and the tutorial tip offered. Nothing is built
 * without a grid, a prefab and a loaded profile.
 */
#include "game/progression/quests/UIUpdateDailyQuests.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/hud/tutorial/ToolTipType.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/quests/DailyQuestUtility.h"
#include "game/progression/quests/UIDailyQuest.h"

namespace skerrow {

REFLECT(UIUpdateDailyQuests, Component, FIELDS(QuestPrefab, LayerIndex, RevealDelay, Grid),
        OPERATIONS(RefreshDailyQuestsUI));

void UIUpdateDailyQuests::RefreshDailyQuestsUI() {
    // An unset grid falls back to the one on this same object.
    if (!Grid)
        Grid = Self().Get<skerrow::Grid>();
    if (!Grid || !QuestPrefab || !PlayerProfile::LoadedProfile)
        return;
    DestroyChildren(Grid->Self());
    Quests.clear();
    for (size_t i = 0; i < PlayerProfile::LoadedProfile->CurrentDailyQuests.size(); ++i) {
        SceneObject& card = AddWidgetChild(Grid->Self(), QuestPrefab->Self());
        card.SetLocalPosition(Vec3(0));
        card.SetLocalRotation(Quat());
        card.SetLocalScale(Vec3(1));
        if (LayerIndex != 0)
            card.SetLayerOfTree(LayerIndex);
        Quests.push_back(card.Get<UIDailyQuest>());
    }
    ShowDailyQuests();
    Grid->Reposition();
    TryShowTutorialToolTip();
}

void UIUpdateDailyQuests::ShowDailyQuests() {
    // Must come before the loop, so the cards show the quests as this call leaves them.
    DailyQuestUtility::TryPopulateDailyQuests();
    for (int i = 0; i < CountOf(Quests); ++i) {
        if (!Quests[i])
            continue;
        // With the default delay of 0.5, the first card waits 0.5 seconds, the second 1 and the
        // third 1.5.
        Quests[i]->ShowDailyQuest(i, RevealDelay * static_cast<float>(i + 1));
        Quests[i]->Self().SetActive(true);
    }
}

void UIUpdateDailyQuests::TryShowTutorialToolTip() {
    // Needs a loaded profile. RefreshDailyQuestsUI has checked for one by this point; any other
    // caller must do the same.
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    if (profile.SavedToolTips.GetTimesShown(ToolTipType::DAILY_QUESTS) != 0 || Quests.empty())
        return;
    // The tip opens under a root of its own, over the list, and rings the cards from there.
    profile.TryShowToolTip(ToolTipType::DAILY_QUESTS);
}

} // namespace skerrow
