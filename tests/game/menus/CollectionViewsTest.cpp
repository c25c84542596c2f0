#include "game/menus/run/CollectionViews.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/images/Atlas.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BossItemReward.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

/// The log's trophies on a screen of their own, read from a loaded profile.
class CollectionViews : public SeaTest {
protected:
    CollectionViews() {
        Trophies = Spawn("{base: UI/Kit/Screen, children: {Trophies: {base: UI/Log/Trophies, active: false}}}")
                       .FindChild("Trophies");
    }

    static Artwork Art(std::string_view name) { return SpriteAtlas().Find(name); }

    /// Shows the page, and lets it lay itself out.
    void Show() const {
        Trophies->SetActive(false);
        Trophies->SetActive(true);
        RunFrames(2);
    }

    /// What each tile of the boss's row shows: "boss" for its picture, or "-" for an empty frame; and "+" when it can
    /// be tapped.
    std::vector<std::string> Row(int index, std::string_view picture) const {
        const auto rows = Trophies->GetAllInChildren<UIDefeatedBoss>();
        std::vector<std::string> tiles;
        for (SceneObject* tile : rows.at(static_cast<size_t>(index))->Grid->Self().Children()) {
            const Picture* shown = tile->GetInChildren<Picture>();
            const Button* button = tile->Get<Button>();
            tiles.push_back(std::string(shown && shown->Image == Art(picture) ? "boss" : "-") +
                            (button && button->State() != ButtonState::Disabled ? "+" : ""));
        }
        return tiles;
    }

    std::string NameOf(int index) const {
        return Trophies->GetAllInChildren<UIDefeatedBoss>().at(static_cast<size_t>(index))->NameText->Text;
    }

    SceneObject* Trophies = nullptr;
};

TEST_F(CollectionViews, ARowShowsTheLevelsBeatenAndTellsWhatTheyGave) {
    Profile().PlayerLevel = 10;
    Profile().KillBoss(E_BOSS_TYPE::MORTAR);
    Profile().KillBoss(E_BOSS_TYPE::MORTAR);
    Show();
    ASSERT_EQ(Trophies->GetAllInChildren<UIDefeatedBoss>().size(), 8u);
    EXPECT_THAT(Row(0, "Boss_Broadside"), testing::ElementsAre("-", "-", "-"));
    EXPECT_THAT(Row(2, "Boss_Mortar"), testing::ElementsAre("boss+", "boss+", "-"));
    // Each row names its boss, beaten or not.
    EXPECT_EQ(NameOf(0), "Broadside");
    EXPECT_EQ(NameOf(2), "Mortar");
    EXPECT_EQ(NameOf(7), "Crab");

    const Ref<BossItemReward> rewards = BossItemReward::GetBossItemByBossType(E_BOSS_TYPE::MORTAR);
    ASSERT_TRUE(rewards);
    const BossRewardData& second = rewards->BossData.at(1);
    Trophies->GetAllInChildren<UIDefeatedBoss>()[2]->Grid->Self().Children()[1]->Require<Button>().Click();
    RunFrames(2);
    const auto window = Scene::FindAll<UIModalWindow>();
    ASSERT_EQ(window.size(), 1u);
    EXPECT_EQ(window[0]->ConfirmationText->Text,
              "You defeated " + second.BossName + " and obtained " + second.Items.front()->ItemName + ".");
}

// A kind with no reward asset, or a level past its rewards or without items, still shows the boss: only its button
// stays shut, and the other rows are built.
TEST_F(CollectionViews, ATileWithoutRewardsShowsItsPictureWithItsButtonShut) {
    Profile().PlayerLevel = 20;
    for (int kill = 0; kill < 3; ++kill)
        Profile().KillBoss(E_BOSS_TYPE::SHARK);
    Show();
    auto& row = *Trophies->GetAllInChildren<UIDefeatedBoss>()[4];
    BossRewardData withoutItems = BossItemReward::GetBossItemByBossType(E_BOSS_TYPE::SHARK)->BossData.at(0);
    withoutItems.Items.clear();
    row.Initialize(E_BOSS_TYPE::SHARK, Art("Boss_Shark"), {withoutItems});
    RunFrames(1);
    EXPECT_THAT(Row(4, "Boss_Shark"), testing::ElementsAre("boss", "boss", "boss"));
    EXPECT_EQ(UIDefeatedBoss::DefeatText({}, 0), "");
    // A boss without rewards has no name to give; the row says nothing rather than a wrong one.
    row.Initialize(E_BOSS_TYPE::SHARK, Art("Boss_Shark"), {});
    EXPECT_EQ(NameOf(4), "");
}

TEST_F(CollectionViews, OneFindsNoteOpensAtATimeAndTheTridentFillsPieceByPiece) {
    Profile().GiveCollectable(E_STORY_COLLECTABLE::TABLETS);
    Profile().GiveCollectable(E_STORY_COLLECTABLE::TRIDENT_TOP);
    Profile().GiveCollectable(E_STORY_COLLECTABLE::TRIDENT_BOTTOM);
    Show();

    const auto finds = Trophies->GetAllInChildren<UIViewCollectable>();
    ASSERT_EQ(finds.size(), 5u);
    std::vector<bool> shown;
    for (const Ref<UIViewCollectable>& find : finds)
        shown.push_back(find->ButtonComp->Self().IsActive());
    EXPECT_THAT(shown, testing::ElementsAre(true, false, true, false, true));

    finds[0]->ButtonComp->Click();
    EXPECT_TRUE(finds[0]->InfoGo->IsActiveInScene());
    finds[4]->ButtonComp->Click();
    EXPECT_FALSE(finds[0]->InfoGo->IsActiveInScene());
    EXPECT_TRUE(finds[4]->InfoGo->IsActiveInScene());
    finds[4]->ButtonComp->Click();
    EXPECT_FALSE(finds[4]->InfoGo->IsActiveInScene());
    finds[1]->ShowInfo();
    EXPECT_FALSE(finds[1]->InfoGo->IsActiveInScene());

    const UIViewTrident& trident = *Trophies->GetInChildren<UIViewTrident>();
    EXPECT_EQ(trident.TridentTop.Piece->Image, Art("TridentTop"));
    EXPECT_EQ(trident.TridentMiddle.Piece->Image, Art("TridentMiddle_Empty"));
    EXPECT_TRUE(trident.TridentBottom.Icon->Self().IsActive());
    EXPECT_FALSE(trident.TridentMiddle.Icon->Self().IsActive());
    EXPECT_FALSE(trident.TridentCompleted->Self().IsActive());
    EXPECT_FALSE(trident.TridentActiveIcon->Self().IsActive());

    Profile().GiveCollectable(E_STORY_COLLECTABLE::TRIDENT_MIDDLE);
    Show();
    EXPECT_TRUE(trident.TridentCompleted->Self().IsActive());
}

} // namespace
} // namespace skerrow
