/*
 * Runs two small HUD layout components on spawned scene objects: one sets a sprite's height from
 * the children of a list and takes the list's position, the other puts its branch on one layer.
 */
#include "game/hud/layout/SmallLayout.h"

#include "engine/ui/Sprite.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using SmallLayoutTest = EngineTest;

TEST_F(SmallLayoutTest, AChainGrowsWithItsListAndStaysLevelWithIt) {
    SceneObject& list = Spawn("position: [0, 40, 0]");
    SceneObject& chain = Spawn("components: {Sprite: {}, UIProfileChain: {}}");
    auto& links = chain.Require<UIProfileChain>();
    RunFrames();
    EXPECT_EQ(chain.Require<Sprite>().Size.y, 3000);

    links.Target = &list;
    RunFrames();
    EXPECT_EQ(chain.Require<Sprite>().Size.y, 3000);
    // No list and an empty list both give 3000, while three rows give 6000.
    for (int row = 0; row < 3; ++row)
        SceneObject::Create("Row").SetParent(&list);
    RunFrames();
    EXPECT_EQ(chain.Require<Sprite>().Size.y, 6000);
    EXPECT_EQ(chain.Position().y, 40);
}

TEST_F(SmallLayoutTest, ALayerIsAppliedAgainToWhatWasAddedSince) {
    SceneObject& branch = Spawn("components: {UISetLayer: {TargetLayer: 28}}");
    RunFrames();
    SceneObject& added = SceneObject::Create("Added");
    added.SetParent(&branch);
    // Starts on layer 0, so the 28 below must come from the event.
    added.SetLayer(0);
    UISetLayer::OnSetLayer.Raise();
    EXPECT_EQ(added.Layer(), 28);
}

} // namespace
} // namespace skerrow
