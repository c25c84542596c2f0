/*
 * Tests three separate widgets: the card window, the transaction button with its sparkle, and the
 * item select screen. The tests share no objects; they build what they need from game assets or
 * short YAML, run frames so that it settles, then call the widget directly and read back its
 * state.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "game/hud/cards/ItemCard.h"
#include "game/items/ShipItem.h"
#include "game/screens/widgets/ItemSelectScreen.h"
#include "game/screens/widgets/UICardWindow.h"
#include "game/screens/widgets/UITransactionButton.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using HarbourWidgets = EngineTest;

TEST_F(HarbourWidgets, OneCardWindowAtATimeAndItsButtonAnswersOnce) {
    SpawnCopy(Resources::Require<SceneObject>(BrinkoAudioManager::TemplatePath));
    int confirmed = 0;
    const Ref<UICardWindow> window = UICardWindow::OpenWindow("crossbow", {Owner(), [&] { ++confirmed; }});
    ASSERT_TRUE(window);
    RunFrames();
    EXPECT_EQ(window->Self().GetInChildren<ItemCard>()->Item()->ID, "crossbow");
    // Refused while the first window stands. The refusal shows twice, as a null result and as one
    // logged error, which TakeErrors collects for the check.
    EXPECT_FALSE(UICardWindow::OpenWindow("Cannon"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("This is already window open")));

    // Closing is what runs the callback; no button is clicked here, yet confirmed becomes 1.
    window->CloseWindow();
    RunFrames();
    EXPECT_FALSE(window);
    EXPECT_EQ(confirmed, 1);
    const Ref<UICardWindow> plain = UICardWindow::OpenWindow("Cannon");
    ASSERT_TRUE(plain) << "a closed window makes room for the next";
    plain->CloseWindow();
    RunFrames();
    // The second window was given no callback, so a count of 2 would mean that the first one's had
    // been kept.
    EXPECT_EQ(confirmed, 1);
}

TEST_F(HarbourWidgets, ASparkleStartedTwiceIsNotRestarted) {
    // The sparkle child starts inactive, so live particles later prove that Activate switched it
    // on.
    SceneObject& button = Spawn("{components: {Sprite: {}, Button: {}, UIInventoryTransactionButton: "
                                "{ParticleSystemComponent: ./Sparkle}}, children: {Sparkle: {active: false, "
                                "components: {ParticleEmitter: {Rate: 10}}}}}");
    auto& transaction = button.Require<UIInventoryTransactionButton>();
    RunFrames();
    transaction.Activate();
    // At a rate of 10, half a second emits about five particles, enough for a restart to show as a
    // drop in the count.
    RunSeconds(0.5f);
    const int alive = transaction.ParticleSystemComponent->LiveCount();
    ASSERT_GT(alive, 0);
    // No frame runs before the count is read again, so the two numbers must match exactly.
    transaction.SetParticleState(true);
    EXPECT_EQ(transaction.ParticleSystemComponent->LiveCount(), alive);
    transaction.Deactivate();
    EXPECT_FALSE(transaction.ParticleSystemComponent->Self().IsActive());
    EXPECT_FALSE(transaction.Col2D->IsEnabled());
}

TEST_F(HarbourWidgets, TheItemSelectScreenChoosesAtMostItsSixthButton) {
    std::string buttons;
    // Seven buttons, B0 to B6, so that one lies beyond the highest index the screen will choose.
    for (int i = 0; i < 7; ++i)
        buttons += "B" + std::to_string(i) + ": {components: {Widget: {Size: 340}, Button: {}}}, ";
    const std::string screenYaml =
        "{base: UI/Kit/Screen, components: {ItemSelectScreen: {ScrollComponent: ./Scroll}}, children: {Scroll: "
        "{components: {Widget: {Size: 900}, ScrollView: {Movement: Horizontal}}, children: {View: {components: "
        "{Panel: {Size: 900}}, children: {Content: {components: {Grid: {}}, children: {" +
        buttons + "}}}}}}}}";
    auto& screen = Spawn(screenYaml).Require<ItemSelectScreen>();
    RunFrames();
    // Index 9 is brought down to 5, not to 6, although B6 exists.
    screen.SnapToIdx(9);
    EXPECT_EQ(screen.CurrentItemIdx, 5);
    EXPECT_EQ(&screen.SelectedButton->Self(), Scene::FindNamed("B5"));
    // The chosen button grows from 340 to 555, and choosing another must set it back.
    EXPECT_EQ(screen.SelectedButton->Self().Get<Widget>()->Size, Vec2(555));
    screen.SnapToIdx(2);
    EXPECT_EQ(Scene::FindNamed("B5")->Get<Widget>()->Size, Vec2(340)) << "the last choice is let go";
}

} // namespace
} // namespace skerrow
