#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Grid;
class UIDailyQuest;

/// The list of the player's daily quests. Showing it is what replaces finished quests after midnight, and each card
/// reveals itself a moment after the one before.
class UIUpdateDailyQuests : public Component {
    REFLECTED(UIUpdateDailyQuests);

public:
    Ref<UIDailyQuest> QuestPrefab;
    /// 0 keeps the template's layer.
    int LayerIndex = 0;
    float RevealDelay = 0.5f;
    Ref<skerrow::Grid> Grid;
    std::vector<Ref<UIDailyQuest>> Quests;

    void RefreshDailyQuestsUI();
    void ShowDailyQuests();
    void TryShowTutorialToolTip();

protected:
    void OnEnable() override { RefreshDailyQuestsUI(); }
};

} // namespace skerrow
