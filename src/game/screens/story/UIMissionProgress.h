#pragma once

#include "engine/scene/Component.h"
#include "game/items/ItemEnums.h"

namespace skerrow {

class Button;
class Grid;
class Label;
class Mission;
class MissionBonus;
class MissionReward;
class ScrollView;
class Sprite;
class StoryMission;

/// One reward line of a mission card: its icon and amount.
class UIMissionBonus : public Component {
    REFLECTED(UIMissionBonus);

public:
    Ref<Sprite> Icon;
    Ref<Label> Amount;

    void UpdateUI(const MissionBonus& bonus);
};

/// The captain's log's card of one running side mission, with its progress and a button to give it up.
class UIMissionProgress : public Component {
    REFLECTED(UIMissionProgress);

public:
    Ref<Sprite> PortraitIcon;
    Ref<Sprite> Icon;
    Ref<Grid> MapIconGrid;
    Ref<Label> NameText;
    Ref<SceneObject> InfoHolder;
    Ref<Sprite> ProgressSprite;
    Ref<Label> CountText;
    Ref<Button> CancelMissionButton;
    Ref<Label> DescriptionText;
    Ref<Sprite> MissionProgressBG;
    int Padding = 5;
    Ref<Grid> RewardGrid;
    Ref<UIMissionBonus> MissionBonusTemplate;

    void Setup(Mission* mission);
    void ShowRewards(const MissionReward& reward);
    void CancelMission(Mission* mission);

private:
    void ShowMapIcons(const Mission& mission);
};

/// The captain's log's card of the story's current chapter.
class UIStoryMissionProgress : public Component {
    REFLECTED(UIStoryMissionProgress);

public:
    Ref<Sprite> PortraitIcon;
    Ref<Label> NameText;
    Ref<Label> DescriptionText;
    Ref<Label> RankRewardText;
    Ref<Sprite> MissionProgressBG;
    int Padding = 5;

    void Setup(StoryMission* storyMission);
    float GetBGHeight() const;
};

/// How many chest keys of one rarity the player holds; five of them make a chest.
class UIKeyHolder : public Component {
    REFLECTED(UIKeyHolder);

public:
    E_ITEM_RARITY Rarity = E_ITEM_RARITY::COMMON;
    Ref<Grid> KeyGrid;
    Ref<Sprite> KeyTemplate;
    Ref<SceneObject> GlowHolder;
    Ref<Button> CollectChestButton;
    /// The badge.
    Ref<SceneObject> NotifcationGO;

    void RebuildUI();
    void SetupKeys();
    void CollectChestByType();

protected:
    void OnCreate() override;

private:
    int Keys() const;
};

/// The captain's log's page of missions: the story's chapter, the running side missions and the key holders.
class UIViewMissionProgress : public Component {
    REFLECTED(UIViewMissionProgress);

public:
    Ref<UIMissionProgress> ProgressTemplate;
    Ref<UIStoryMissionProgress> StoryProgressTemplate;
    std::vector<Ref<UIKeyHolder>> KeyHolders;
    float DefaultCellHeight = 245.75f;
    float CellPadding = 30;
    Ref<ScrollView> ScrollView;
    Ref<skerrow::Grid> Grid;
    /// Shown in place of the cards while there are none, with the first text, or with the second once the story is
    /// over.
    Ref<Label> EmptyNote;
    std::string EmptyText;
    std::string StoryToldText;

    void RebuildUI();

protected:
    void OnEnable() override;

private:
    void FindParts();
    void ShowEmptyNote(bool listed, bool storyTold);
};

/// Grows a card's background to fit its description, never shrinking it.
void GrowToFit(Sprite* background, Label* description, int padding);

} // namespace skerrow
