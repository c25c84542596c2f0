#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "game/items/ItemEnums.h"
#include "game/progression/rewards/ChestRewardsData.h"

namespace skerrow {

class BrinkoRewardCard;
class Button;
class ClipPlayer;
class Grid;
class Label;
class ParticleEmitter;

/// The model and effects of one rarity's chest.
struct ChestVFXData {
    RECORD(ChestVFXData);

    /// Plays "Move" while the chest waits, "Hide" while it is put away and "Open" when it opens.
    Ref<ClipPlayer> ChestAnim;
    Ref<ParticleEmitter> IdleChestParticle;
    Ref<ParticleEmitter> OpenChestParticle;
    Ref<ParticleEmitter> IdleChestGlowParticle;
};

/// Holds the chest models of a chest screen, by rarity, and the button over them.
class UIOpenChestHelper : public Component {
    REFLECTED(UIOpenChestHelper);

public:
    std::vector<ChestVFXData> ChestData;
    Ref<Button> ChestMeshCollider;

    /// A rarity beyond the list shows the first chest.
    ChestVFXData& DataFor(E_ITEM_RARITY rarity);
    void SetOpenChestCallbak(Callback<> callback);
    void SetColliderState(bool active);
};

/// What the two chest screens share: the chest model, the three dealt cards and the button under them.
class UIOpenChest : public Component {
    REFLECTED(UIOpenChest);

public:
    enum class CloseLook { Normal, Disabled };

    Ref<Grid> CardGrid;
    /// One per card, copied under the grid each time the screen shows.
    std::vector<Ref<BrinkoRewardCard>> SpawnCards;
    Ref<Button> CloseButton;
    Ref<Label> CloseButtonText;
    std::vector<Ref<SceneObject>> GlowSprites;
    /// What to do next: open the chest, turn its cards over, then collect them.
    Ref<SceneObject> Hint;
    std::string ClosedHint = "Click the chest to open it";
    std::string OpenHint = "Turn over each card";
    std::string TurnedHint = "Collect yer plunder";
    float DelayParticleStart = 0.1f;
    float DelayParticleFinish = 0.5f;
    float DelayNextCard = 0.35f;
    float DelayMoveCardUp = 0.5f;

    std::vector<Ref<BrinkoRewardCard>> Cards;
    bool ChestOpened = false;
    Ref<UIOpenChestHelper> Helper;

    virtual void OpenMenu(bool showChestMesh) = 0;
    virtual void OpenChest() = 0;
    virtual void OnMenuClosed() = 0;
    virtual void SetReward(const ChestRewardsData& data) = 0;
    virtual ChestRewardsData GiveRewards() = 0;

    bool AllCardsRevealed() const;
    bool AllCardsDeactivated() const;
    bool AllCardsDoneTweening() const;
    void ChestButtonClicked();
    void StopAllCardAudio();
    void DisableChestAnims();
    ChestVFXData& GetCurrentChestData(E_ITEM_RARITY rarity);

protected:
    static constexpr const char* RevealFirstText = "Tap on the cards to reveal them.";
    static constexpr const char* RevealToContinueText = "Click on all cards to reveal them to continue.";

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void ChangeCloseButtonState(const std::string& text, CloseLook look, Callback<> onClick);
    virtual void SetGlowState(bool on);
    virtual void OnAllCardsSetup() {}

    /// Shows the waiting chest of that rarity, bobbing and glowing.
    void ShowWaitingChest(E_ITEM_RARITY rarity);
    void HideChest(E_ITEM_RARITY rarity);
    Routine ShowCards(ChestRewardsData data);
    /// Sends the cards up and away, then runs the end action.
    Routine CollectCards(Callback<> then);
    void RepositionGrid();
    void HideCards();
    /// Whatever the button shows: one look and one action a frame, set only when they change.
    void SetCloseButton(const std::string& text, CloseLook look, Callback<> onClick, int key);
    static void ShowMessage(std::string_view text);
    static bool InSeaScene();

private:
    void ShowHint();
    void SpawnCardCopies();
    void LinkNavigation();

    int ShownButtonKey = -1;
};

} // namespace skerrow
