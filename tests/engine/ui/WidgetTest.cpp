/*
 * Checks where widgets are laid out, what is painted of them and in which order, and which camera
 * sees them. A test shows a screen from content text, changes a widget or the window, runs frames,
 * and then compares edges or the quads that WidgetSystem::Draw gives for the camera of the root's
 * own layer. Root is the screen shown last, and paths are looked up below it. Changes to anchors
 * and to the window need a frame before they can be read, while a label's size and the revision
 * follow some changes at once.
 */
#include "engine/render/Camera.h"
#include "engine/render/Culling.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteCollection.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/WidgetSystem.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

class Widgets : public EngineTest {
protected:
    // At this size one interface unit is one pixel, so the expected numbers can be read as either.
    // The size of the screen is shared by whatever runs in the process, so the destructor sets it
    // back.
    Widgets() { Screen::Resize(1920, 1080); }
    ~Widgets() override { Screen::Resize(1280, 720); }

    // The children are block text under "children:", so each must be indented by at least two
    // spaces. A second call points Root at the new screen but leaves the older one in the scene.
    SceneObject& Show(std::string_view children) {
        Root = Spawn(fmt::format("base: UI/Kit/Screen\nchildren:\n{}", children));
        RunFrames();
        return *Root;
    }

    // The path must lead to an object that exists, since the result of FindChild is dereferenced
    // unchecked.
    template <class T = Widget>
    T& Find(std::string_view path) {
        return Root->FindChild(path)->Require<T>();
    }

    /// Left, bottom, right, top, from the middle of the screen.
    std::array<float, 4> Edges(std::string_view path) {
        // Corner 0 is the bottom left and corner 2 the top right. They are world corners, so the
        // scale of the widget and of its parents is included.
        const auto corners = Find(path).WorldCorners();
        return {Round(corners[0].x), Round(corners[0].y), Round(corners[2].x), Round(corners[2].y)};
    }

    // Runs a frame first, so that pending changes, layout and destruction are done before anything
    // is drawn.
    std::vector<Quad> Painted() {
        RunFrames();
        return PaintedAsLaidOut();
    }

    /// What the last layout paints, before the frame has ended.
    std::vector<Quad> PaintedAsLaidOut() {
        QuadList list;
        // Draws for the camera of the root's layer alone, so what lies on UI_3D is not in the
        // list.
        WidgetSystem::Draw(Root->Require<WidgetRoot>().CameraFor(Root->Layer())->GetView(), list);
        return {list.Quads().begin(), list.Quads().end()};
    }

    // Half the cross product of the diagonals is the area of a quad, even of one folded into a
    // triangle. A square of 100 has diagonals (100, 100) and (-100, 100), which gives 20000 / 2.
    float PaintedArea() {
        float area = 0;
        for (const Quad& quad : Painted())
            area += Length(Cross(quad[2].Position - quad[0].Position, quad[3].Position - quad[1].Position)) / 2;
        return area;
    }

    Ref<SceneObject> Root;
};

TEST_F(Widgets, AnchorsPlaceAndStretchWhateverThePivot) {
    Show("  Box: {components: {Widget: {Size: [200, 100], Pivot: TopLeft}}}");
    // The screen reaches from -960 to 960 and from -540 to 540. In the third case -25% of 1080
    // puts the middle at -270. In the last, a later word overrides fill: left is 50% of 1920 plus
    // 20 from the edge, so 20. That case also changes the box's size, so it has to come after
    // those that count on 200 by 100.
    const std::pair<const char*, std::array<float, 4>> cases[] = {
        {"left 40 top 20", {-920, 420, -720, 520}},
        {"right bottom 10", {760, -530, 960, -430}},
        {"x 30 y -25%", {-70, -320, 130, -220}},
        {"after 5 below", {965, -640, 1165, -540}},
        {"fill 10 left 50% 20 top 100", {20, -530, 950, 440}},
    };
    for (const auto& [anchors, edges] : cases) {
        Find("Box").Anchor = Anchors::Parse(anchors).value();
        RunFrames();
        EXPECT_EQ(Edges("Box"), edges) << anchors;
    }
    // An unknown word or a second number where one is expected gives no value, so a misprint in
    // content is noticed.
    EXPECT_FALSE(Anchors::Parse("lefft 40"));
    EXPECT_FALSE(Anchors::Parse("left 40 40"));
}

TEST_F(Widgets, AnAnchoredWidgetCanBeMovedUntilTheWindowChangesShape) {
    Show("  Box: {components: {Widget: {Size: 100, Anchor: right y}}}");
    // The anchor is not applied again each frame: the moved box stays in the middle, with its
    // right edge at half its width, until the window takes another shape.
    Find("Box").Self().SetLocalPosition({0, 0, 0});
    RunFrames();
    EXPECT_EQ(Edges("Box")[2], 50);

    Screen::Resize(2520, 1080);
    RunFrames();
    EXPECT_EQ(Edges("Box")[2], 1260);
    // At 1080 units high this window would be 540 wide. The root keeps its minimum width instead,
    // and the anchor follows that.
    Screen::Resize(500, 1000);
    RunFrames();
    EXPECT_EQ(Edges("Box")[2], WidgetRoot::MinWidth / 2);
}

// Kit windows are laid out for 16:9; at 4:3 the screen is 1440 units wide, which leaves 1360 within the margins. A
// window whose contents stretch with it may be made narrower instead of shrunk whole, keeping its texts' size.
TEST_F(Widgets, AWindowWiderThanTheScreenShrinksToItAsItComesAndAsTheWindowChangesShape) {
    Screen::Resize(1024, 768);
    Show("  Popped: {components: {Widget: {Size: [1700, 600]}, PopIn: {}, FitToScreen: {}}}\n"
         "  Bare: {components: {Widget: {Size: [1700, 600]}, FitToScreen: {}}}\n"
         "  Narrowed: {components: {Widget: {Size: [1700, 600]}, FitToScreen: {Way: Narrow}}}\n"
         "  Small: {components: {Widget: {Size: [1000, 600]}, FitToScreen: {}}}");
    const std::array paths{"Popped", "Bare", "Narrowed", "Small"};
    using Widths = std::array<float, paths.size()>;
    // Edges include the scale, so a window shrunk whole and one made narrower both show up here as
    // a smaller width. The check of LocalScale below tells them apart.
    const auto widths = [&] {
        RunFrames(20);
        Widths shown;
        std::ranges::transform(paths, shown.begin(), [&](const char* path) {
            const auto edges = Edges(path);
            return edges[2] - edges[0];
        });
        return shown;
    };
    EXPECT_EQ(widths(), (Widths{1360, 1360, 1360, 1000})) << "shown at 4:3";
    EXPECT_EQ(Find("Narrowed").Self().LocalScale(), Vec3(1));

    Screen::Resize(1920, 1080);
    EXPECT_EQ(widths(), (Widths{1700, 1700, 1700, 1000})) << "widened";

    // A hidden window misses the change of shape, so it must fit itself when it is shown again.
    Find("Bare").Self().SetActive(false);
    Screen::Resize(1024, 768);
    Find("Bare").Self().SetActive(true);
    EXPECT_EQ(widths(), (Widths{1360, 1360, 1360, 1000})) << "narrowed, one window while hidden";
}

// A row of cards that a menu fills has no width of its own: it fits the block that its cards make, as they come and go,
// and a row that fits is left at its own size.
TEST_F(Widgets, ARowOfCardsIsFittedToTheScreenAsItFillsAndEmpties) {
    Screen::Resize(1024, 768);
    Show("  Row: {components: {Widget: {}, Grid: {CellWidth: 340, CellHeight: 100}, FitToScreen: {}}}");
    SceneObject& row = Find("Row").Self();
    // The cell's width of 340 counts here, not the card's 320: four cells make exactly the 1360
    // that fit, and a fifth makes 1700.
    const auto card = [&] { return &Spawn("{components: {Widget: {Size: [320, 100]}}}", &row); };
    for (int i = 0; i < 4; ++i)
        card();
    RunFrames(3);
    EXPECT_EQ(row.LocalScale(), Vec3(1)) << "four cards, 1360 wide";

    SceneObject* fifth = card();
    RunFrames(3);
    EXPECT_NEAR(row.LocalScale().x, 1360.f / 1700, 0.001f) << "five";

    // A hidden card leaves the block, so the row must grow back to its full size as well as
    // shrink.
    fifth->SetActive(false);
    RunFrames(3);
    EXPECT_EQ(row.LocalScale(), Vec3(1)) << "four again, the fifth hidden";
}

// What keeps itself fitted round a widget sleeps until told, so a move that goes untold leaves it in the wrong place.
TEST_F(Widgets, AWatchedWidgetTellsWhenItComesMovesOrGoes) {
    Show("  Box: {components: {Widget: {Size: 100, Anchor: right y}}}");
    // Static, so that the listener needs no capture and cannot be left with a reference to a local
    // that is gone. It keeps its value if the test is repeated, hence the reset.
    static int told;
    told = 0;
    Find("Box").Placed.Add([] { ++told; });
    // Runs three frames for one change, so a widget that told in every frame would give 3 instead
    // of 1.
    const auto toldAfter = [&](auto change) {
        told = 0;
        change();
        RunFrames(3);
        return told;
    };
    EXPECT_EQ(toldAfter([] {}), 1) << "first seen";
    EXPECT_EQ(toldAfter([] {}), 0) << "still";
    EXPECT_EQ(toldAfter([&] { Root->SetLocalScale(Vec3(0.5f)); }), 1) << "a parent scaled";
    EXPECT_EQ(toldAfter([] { Screen::Resize(2520, 1080); }), 1) << "the window widened";
    EXPECT_EQ(toldAfter([&] { Find("Box").Self().SetActive(false); }), 1) << "hidden";
    EXPECT_EQ(toldAfter([&] { Find("Box").Self().SetActive(true); }), 1) << "shown again";
    EXPECT_EQ(toldAfter([&] { Find("Box").Size = {100, 60}; }), 1) << "resized";
}

// What finds widgets by their place in the tree looks again only when the revision moves.
TEST_F(Widgets, TheRevisionMovesWhenAWidgetComesGoesOrChangesParent) {
    Show("  Box: {components: {Widget: {Size: 100}}}\n  Shelf: {components: {Widget: {Size: 50}}}");
    SceneObject& box = Find("Box").Self();
    // Compares for a difference only. Hiding, showing and a new parent must move the revision at
    // once, without a frame; Destroy takes effect later, so that case runs one.
    const auto moves = [](auto change) {
        const unsigned before = WidgetSystem::Revision();
        change();
        return WidgetSystem::Revision() != before;
    };
    EXPECT_FALSE(moves([&] {
        box.SetLocalPosition({10, 0, 0});
        Find("Box").Size = {80, 80};
        RunFrames(2);
    })) << "moved and resized";
    EXPECT_TRUE(moves([&] { box.SetActive(false); })) << "hidden";
    EXPECT_TRUE(moves([&] { box.SetActive(true); })) << "shown";
    // Box is no longer a direct child of the root from here on, so the reference is used instead
    // of its path.
    EXPECT_TRUE(moves([&] { box.SetParent(&Find("Shelf").Self()); })) << "given to another parent";
    EXPECT_TRUE(moves([&] { box.Add<Widget>(); })) << "given a second widget";
    EXPECT_TRUE(moves([&] {
        Destroy(box);
        RunFrames();
    })) << "destroyed";
}

// The layout starts from the tops of the trees that it found last, so it must find them again as trees come or join.
TEST_F(Widgets, TreesAreLaidOutFromTheirTopsAsTheyComeOrJoin) {
    Show("  Shelf: {components: {Widget: {Size: [300, 200]}}}");
    SceneObject& frame = SceneObject::Create("Frame");
    frame.Add<Widget>().Size = {120, 80};
    Widget& box = SceneObject::Create("Box", &frame).Add<Widget>();
    box.Anchor = Anchors::Parse("fill").value();
    RunFrames();
    EXPECT_EQ(box.Size, Vec2(120, 80)) << "a tree of its own";

    // Frame stops being the top of a tree here. Filling Shelf's 300 by 200 less 10 on each side
    // gives 280 by 180, and the box below must get that in the same frame.
    frame.SetParent(&Find("Shelf").Self(), Keep::LocalPose);
    frame.Require<Widget>().Anchor = Anchors::Parse("fill 10").value();
    RunFrames();
    EXPECT_EQ(box.Size, Vec2(280, 180)) << "joined to another";
}

TEST_F(Widgets, ALabelGivesItsSizeAtOnceAndOthersFollowIt) {
    Show(R"(
  Name: {components: {Label: {Text: Ahoy}}}
  Story: {components: {Label: {Text: Ahoy, Anchor: wide 860 top}}}
  Next: {components: {Widget: {Size: 10, Anchor: x below 5, AnchorTo: ../Story}}})");
    // No frame runs between the change of the text and the reading of the size: asking for it is
    // enough, and Size follows along.
    Label& name = Find<Label>("Name");
    const float shortWidth = name.RenderedSize().x;
    name.Text = "Ahoy there, captain";
    EXPECT_GT(name.RenderedSize().x, 3 * shortWidth);
    EXPECT_FLOAT_EQ(name.Size.x, name.RenderedSize().x);

    // The width is fixed at 860, so a longer text wraps and the label grows in height. It hangs
    // from the top edge at 540, and Next must follow its lower edge in the same frame.
    Find<Label>("Story").Text = "Fifteen men on a dead man's chest";
    RunFrames();
    EXPECT_GT(Find("Story").Size.y, 100);
    EXPECT_EQ(Edges("Story")[3], 540);
    EXPECT_EQ(Edges("Next")[3], Edges("Story")[1] - 5);
}

TEST_F(Widgets, MovedGlyphsStayMovedUntilTheLabelIsRebuilt) {
    Show("  Name: {components: {Label: {Text: A}}}");
    const float restingHeight = Painted().at(0)[0].Position.y;
    // Running a frame must not lay the text out anew, or an effect that moves single glyphs would
    // be undone before it is painted.
    for (Vec2& corner : Find<Label>("Name").Glyphs()[0].Corners)
        corner.y += 30;
    EXPECT_NEAR(Painted().at(0)[0].Position.y, restingHeight + 30, 0.01f);
    Find<Label>("Name").Rebuild();
    EXPECT_NEAR(Painted().at(0)[0].Position.y, restingHeight, 0.01f);
}

TEST_F(Widgets, ArePaintedByPanelDepthThenDepthThenTreeOrderAndInheritAlpha) {
    // The red of each tint serves as a number to recognise the sprite by. Fourth comes last
    // despite its depth of -9, as its panel's depth counts first; Third follows First and Second
    // by its own depth although it stands before them in the tree. Alphas multiply down the tree,
    // 0.5 * 0.5 = 0.25, and nothing is painted below an alpha of 0.
    Show(R"(
  Popup: {components: {Panel: {Depth: 1, Alpha: 0.5}}, children: {Fourth: {components: {Sprite: {Image: Disc, Tint: [4, 0, 0], Alpha: 0.5, Depth: -9}}}}}
  Third: {components: {Sprite: {Image: Disc, Tint: [3, 0, 0], Depth: 50}}}
  First: {components: {Sprite: {Image: Disc, Tint: [1, 0, 0]}}, children: {Second: {components: {Sprite: {Image: Disc, Tint: [2, 0, 0]}}}}}
  Hidden: {components: {Widget: {Alpha: 0}}, children: {Unseen: {components: {Sprite: {Image: Disc}}}}})");
    std::vector<float> order;
    for (const Quad& quad : Painted())
        order.push_back(quad[0].Tint.R);
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(Painted().back()[0].Tint.A, 0.25f);
}

TEST_F(Widgets, WhatIsDestroyedDuringAFrameIsNoLongerPaintedInIt) {
    Show(R"(
  Kept: {components: {Sprite: {Image: Disc, Tint: [1, 0, 0]}}}
  Gone: {components: {Sprite: {Image: Disc, Tint: [2, 0, 0]}}, children: {Below: {components: {Sprite: {Image: Disc, Tint: [3, 0, 0]}}}}}
  Stripped: {components: {Sprite: {Image: Disc, Tint: [4, 0, 0]}}})");
    Destroy(Root->FindChild("Gone"));
    Destroy(Find<Sprite>("Stripped"));
    // Lays out by hand, without ending the frame. Painted would run a frame and complete the
    // destruction, and the state in between would go untested.
    WidgetSystem::LayOut();
    std::vector<float> painted;
    for (const Quad& quad : PaintedAsLaidOut())
        painted.push_back(quad[0].Tint.R);
    EXPECT_THAT(painted, testing::ElementsAre(1));
}

TEST_F(Widgets, AFillShowsThatShareOfTheImageOnTheRightSide) {
    Show("  Bar: {components: {Sprite: {Image: White, Size: 100}}}");
    Sprite& bar = Find<Sprite>("Bar");
    for (const FillDirection direction : EnumValues<FillDirection>()) {
        for (const float fill : {0.0f, 0.125f, 0.5f, 0.75f, 1.0f}) {
            bar.FillTowards = direction;
            bar.Fill = fill;
            EXPECT_NEAR(PaintedArea(), 10000 * fill, 1) << EnumName(direction) << ' ' << fill;
        }
    }
    // A clockwise fill starts at the top, so its first quarter lies to the upper right of the
    // middle. The smaller coordinate of each corner shows whether it strays to the left or below.
    bar.FillTowards = FillDirection::Clockwise;
    bar.Fill = 0.25f;
    for (const Quad& quad : Painted())
        for (const QuadVertex& vertex : quad)
            EXPECT_GT(std::min(vertex.Position.x, vertex.Position.y), -0.01f);
}

TEST_F(Widgets, NestedPanelsClipWhatIsPaintedAndWhatCanBeHit) {
    Show(R"(
  Round:
    components: {Panel: {Size: 200, Clip: Round}}
    children:
      Half: {position: [500, 0, 0], components: {Panel: {Size: 1000, Clip: Box}}, children: {Sea: {scale: 2, components: {Sprite: {Image: White, Size: 900}}}}})");
    // Half begins at x = 0 and so leaves the right half of a disc of radius 100. The tolerance
    // allows for a round edge made of straight pieces.
    EXPECT_NEAR(PaintedArea(), Pi * 100 * 100 / 2, 60);
    const Widget& sea = Find("Round/Half/Sea");
    // The first point is about 85 from the middle, inside the circle. The second is about 113
    // away, outside it though within the panel's square. The third is inside the circle but left
    // of Half.
    EXPECT_FALSE(sea.IsClippedAt(Root->ToWorld({60, 60, 0})));
    EXPECT_TRUE(sea.IsClippedAt(Root->ToWorld({80, 80, 0})));
    EXPECT_TRUE(sea.IsClippedAt(Root->ToWorld({-10, 0, 0})));
}

TEST_F(Widgets, ClippingPanelsCutTheModelsBelowThemOnTheScreen) {
    Show(R"(
  List:
    position: [-100, 0, 0]
    components: {Panel: {Size: [400, 300], Clip: Box}}
    children:
      Card: {layer: UI_3D, scale: 60, components: {MeshRenderer: {Model: cards/body}}}
      Inner:
        position: [200, 100, 0]
        components: {Panel: {Size: 200, Clip: Round}}
        children: {Card: {layer: UI_3D, scale: 60, components: {MeshRenderer: {Model: cards/body}}}}
  Loose: {layer: UI_3D, position: [600, 0, 0], scale: 60, components: {MeshRenderer: {Model: cards/body}}})");
    CameraPass pass;
    // Plans the pass afresh and finds the model by its exact pose, so no two models may share one.
    // An empty result means either that the model is drawn uncut or that it is not drawn at all;
    // the checks of the pass's size tell these apart.
    const auto scissorOf = [&](std::string_view path) -> std::optional<PixelBox> {
        const Camera& camera = *Root->Require<WidgetRoot>().CameraFor(Root->FindChild(path)->Layer());
        PlanPass(camera, pass);
        const Mat4& pose = Root->FindChild(path)->WorldMatrix();
        const auto draw = std::ranges::find(pass.Opaque, pose, &MeshDraw::LocalToWorld);
        return draw == pass.Opaque.end() ? std::nullopt : draw->Style.Scissor;
    };

    // The screen is 1920 by 1080 pixels of one unit each, centred on the root.
    EXPECT_EQ(scissorOf("List/Card"), (PixelBox{660, 390, 400, 300}));
    // A round panel cuts as its box would, and only within what the outer one leaves.
    EXPECT_EQ(scissorOf("List/Inner/Card"), (PixelBox{960, 540, 100, 150}));
    EXPECT_EQ(scissorOf("Loose"), std::nullopt);
    ASSERT_EQ(pass.Opaque.size(), 3u);

    // A panel wholly off the screen lets none of its models show, wherever they are.
    Root->FindChild("List")->SetLocalPosition({-3000, 0, 0});
    // Puts the card back in the middle of the screen while its panel is far to the left, so only
    // the clipping can keep it from being drawn.
    Root->FindChild("List/Card")->SetLocalPosition({3000, 0, 0});
    RunFrames();
    EXPECT_EQ(scissorOf("Loose"), std::nullopt);
    EXPECT_EQ(pass.Opaque.size(), 1u);
}

TEST_F(Widgets, AKeyHasOneMarkInACollection) {
    Show("  Map: {components: {SpriteCollection: {}}}");
    auto& map = Find<SpriteCollection>("Map");
    map.Set(1, {.Image = "Skull", .Size = Vec2(10)});
    map.Set(2, {.Image = "Anchor", .Size = Vec2(10)});
    map.Set(3, {.Image = "Ship", .Size = Vec2(10)});
    // Setting key 1 again replaces its mark, and the depth of 1 puts it last in the list. Its
    // pivot is the lower left corner, so a quarter turn anticlockwise takes the far corner (10,
    // 10) to (-10, 10), which is (90, 10) from the middle.
    map.Set(1, {.Image = "Skull", .Position = {100, 0}, .Size = Vec2(10), .Rotation = 90, .Pivot = {0, 0}, .Depth = 1});
    map.Remove(3);
    const std::vector<Quad> quads = Painted();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_LT(Distance(Vec2(quads[1][2].Position), Vec2(90, 10)), 0.01f);
}

TEST_F(Widgets, TheNewestRootIsOnTopAndItsCamerasSeeOnlyItsOwn) {
    WidgetRoot& older = Show("  Coin: {components: {Sprite: {Image: Gold}}}").Require<WidgetRoot>();
    WidgetRoot& newer = Show("  Coin: {components: {Sprite: {Image: Gold}}}").Require<WidgetRoot>();
    EXPECT_EQ(WidgetRoot::Top(), &newer);
    // The lowest camera of the newer root is compared with the highest of the older, so the two
    // sets cannot interleave.
    EXPECT_GT(newer.Cameras().front()->Depth, older.Cameras().back()->Depth);
    EXPECT_EQ(Painted().size(), 1u);

    Destroy(newer.Self());
    RunFrames();
    EXPECT_EQ(WidgetRoot::Top(), &older);
}

TEST_F(Widgets, ARootCopiedUnderAWidgetOfAnotherIsSeenOnlyByItsOwnCameras) {
    Show("  Holder: {components: {Widget: {Anchor: fill}}}\n  Coin: {components: {Sprite: {Image: Gold}}}");
    // Active, as a template loaded from content is.
    const SceneObject& dialog = Spawn("base: UI/Kit/Screen\nchildren:\n"
                                      "  Coin: {components: {Sprite: {Image: Gold}}}\n"
                                      "  Gem: {components: {Sprite: {Image: Emerald}}}");
    // The copy is a root of its own inside the outer tree. The outer camera must skip its two
    // sprites and paint one coin, while the copy's camera paints just those two.
    const WidgetRoot& inner = AddWidgetChild(*Root->FindChild("Holder"), dialog).Require<WidgetRoot>();
    EXPECT_EQ(Painted().size(), 1u);
    QuadList list;
    WidgetSystem::Draw(inner.CameraFor(inner.Self().Layer())->GetView(), list);
    EXPECT_EQ(list.Quads().size(), 2u);
}

TEST_F(Widgets, ThePerspectiveCameraAgreesWithTheFlatOneAtTheRootsPlane) {
    const WidgetRoot& root = Show("  Card: {layer: UI_3D, position: [700, -300, 0]}").Require<WidgetRoot>();
    const SceneObject& card = *Root->FindChild("Card");
    const Camera& perspective = *root.CameraFor(card.Layer());
    EXPECT_FALSE(perspective.Orthographic);
    // One unit is one pixel at the root's plane, so (960 + 700, 540 - 300) must come out of the
    // perspective camera too.
    EXPECT_LT(Distance(Vec2(perspective.WorldToScreen(card.Position())), Vec2(1660, 240)), 0.1f);
}

TEST_F(Widgets, PlaceOverFollowsAWorldPoint) {
    Show("  Bar: {components: {Widget: {}}}");
    const Camera& world = Spawn("components: {Camera: {Orthographic: true, OrthographicSize: 10}}").Require<Camera>();
    EXPECT_TRUE(PlaceOver(Find("Bar").Self(), {5, -10, 3}, world));
    // The camera sees 10 world units up and down from its middle, so each is 54 interface units: 5
    // becomes 270 and -10 becomes -540. The depth of 3 is not carried over.
    EXPECT_LT(Distance(Find("Bar").Self().LocalPosition(), Vec3(270, -540, 0)), 0.1f);
    // A point behind the camera has no place on the screen, which the result tells the caller.
    EXPECT_FALSE(PlaceOver(Find("Bar").Self(), {0, 0, -3}, world));
}

TEST_F(Widgets, ADrawingFillsItsPixelsAtAnyScaleAndABrokenOneIsReported) {
    // Both files must be written before the atlas is made from their folder.
    WriteContent("sprites/test/Red.svg",
                 R"(<svg width="30" height="7"><rect width="30" height="7" fill="#FF0000"/></svg>)");
    WriteContent("sprites/test/Broken.svg", R"(<svg width="30" height="7" data-border="4"/>)");
    const SpriteAtlas atlas{"test"};
    // None of these scales gives whole pixels both ways: at 0.77 the drawing is 23.1 by 5.39. Each
    // pixel must still be nearly opaque, so no faint rim appears at the edges.
    for (const float scale : {0.01f, 0.77f, 2.3f})
        EXPECT_THAT(atlas.Find("Red")->Rasterise(scale).Pixels,
                    testing::Each(testing::Field(&Pixel::A, testing::Gt(240))))
            << scale;
    EXPECT_FALSE(atlas.Has("Broken"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("data-border")));
}

} // namespace
} // namespace skerrow
