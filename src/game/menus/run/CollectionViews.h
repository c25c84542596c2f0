#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/images/Atlas.h"
#include "game/bosses/BossType.h"
#include "game/profile/records/SmallRecords.h"

// What the captain has won, on the log's second page: the bosses beaten at each level, the story's finds and the
// trident. Each is read afresh from the profile whenever it comes on show.
namespace skerrow {

class Arrangement;
class Button;
class Label;
class Picture;
struct BossRewardData;

/// One row of boss tiles for each kind of camp boss.
class UIViewDefeatedBosses : public Component {
    REFLECTED(UIViewDefeatedBosses);

public:
    struct BossData {
        RECORD(BossData);

        E_BOSS_TYPE BossType = E_BOSS_TYPE::BROADSIDE;
        Artwork BossTexture;
    };

    std::vector<BossData> Bosses;
    Ref<Arrangement> Grid;
    /// Its root carries a UIDefeatedBoss.
    Ref<SceneObject> DefeatedBossTemplate;

    void RebuildUI();

protected:
    void OnEnable() override { RebuildUI(); }
};

/// A row: the boss's name over a tile for each level, the boss's tinted picture where it has been beaten, else an empty
/// frame.
class UIDefeatedBoss : public Component {
    REFLECTED(UIDefeatedBoss);

public:
    struct BossData {
        RECORD(BossData);

        int PlayerLevel = 1;
        Color BossColor{1, 1, 1, 1};
    };

    /// The tiles are put under its object, the row's own unless it has others beside its tiles.
    Ref<Arrangement> Grid;
    /// Names the boss, as its rewards do, so that a row of empty tiles says whom it waits for.
    Ref<Label> NameText;
    /// Matched in order with the rows of the boss's rewards.
    std::vector<BossData> Bosses;
    Ref<SceneObject> EmptyTemplate;
    /// A picture with a button among its children.
    Ref<SceneObject> BossTextureTemplate;

    void Initialize(E_BOSS_TYPE bossType, Artwork bossTexture, std::vector<BossRewardData> rewardData);
    /// What a beaten boss's tile tells; empty when its reward row or its items are missing.
    static std::string DefeatText(const std::vector<BossRewardData>& rewardData, size_t level);
    /// The first name that the boss's rewards give it; empty without one.
    static std::string BossName(const std::vector<BossRewardData>& rewardData);
};

/// A find of the story: its button shows once it is owned, and opens its note.
class UIViewCollectable : public Component {
    REFLECTED(UIViewCollectable);

public:
    E_STORY_COLLECTABLE StoryCollectable = E_STORY_COLLECTABLE::TABLETS;
    Ref<Button> ButtonComp;
    Ref<SceneObject> InfoGo;

    void ShowInfo();
    void Hide();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Hide(); }
};

/// The note of a find; it stays closed when the page comes back.
class UICollectableInfo : public Component {
    REFLECTED(UICollectableInfo);

public:
    void Close();

protected:
    void OnCreate() override;
    void OnDisable() override { Self().SetActive(false); }
};

/// The three pieces of the trident, whole once all are found, and its mark once the trident is the captain's.
class UIViewTrident : public Component {
    REFLECTED(UIViewTrident);

public:
    struct TridentPiece {
        RECORD(TridentPiece);

        E_STORY_COLLECTABLE Collectable = E_STORY_COLLECTABLE::TRIDENT_TOP;
        Ref<Picture> Piece;
        Ref<Picture> Icon;
        Artwork EmptyTexture;
        Artwork FilledTexture;

        void Setup() const;
    };

    TridentPiece TridentTop;
    TridentPiece TridentMiddle;
    TridentPiece TridentBottom;
    Ref<Picture> TridentCompleted;
    Ref<Picture> TridentActiveIcon;

protected:
    void OnEnable() override;
};

} // namespace skerrow
