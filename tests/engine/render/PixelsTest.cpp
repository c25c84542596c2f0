/*
 * Renders small scenes off screen and judges them by the colour of the pixel where a chosen world
 * point lands. Most checks compare two pixels, of one picture or of two, with a margin, so that
 * they hold without fixing exact shades; the flat boards are compared exactly. Settings such as
 * quality and shadows have to be made before the screenshot that should show them.
 */
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/sea/SeaSurface.h"
#include "platform/Screenshot.h"
#include "tests/engine/render/SeaView.h"

namespace skerrow {
namespace {

class Pixels : public SeaView {
protected:
    Pixels() {
        Screen::Resize(320, 200);
        Quality::SetLevel(0);
    }

    Pixel At(const Image& image, Vec3 world) const {
        const Vec3 screen = Eye->WorldToScreen(world);
        // Screen y counts up from the bottom and image rows down from the top: in a picture 200
        // high, y = 0.5 lands in row 199. The point has to be in view of the camera.
        return image.At(FloorToInt(screen.x), image.Height - 1 - FloorToInt(screen.y));
    }

    static SeaSurface& AddSea() {
        SeaSurface& sea = SceneObject::Create("Sea").Add<SeaSurface>();
        // Each sea gets a material of its own, which the tests then alter.
        sea.Material = MakeAsset<Material>();
        return sea;
    }

    /// A board of 10 by 10 lying flat under the camera, showing the picture.
    static void AddBoard(TextureHandle picture) {
        WorldSprite& board = SceneObject::Create("Board").Add<WorldSprite>();
        board.Self().SetEuler({90, 0, 0});
        board.Size = {10, 10};
        board.Material = MakeAsset<Material>();
        board.Material->SetTexture(std::move(picture));
    }
};

TEST_F(Pixels, DeepWaterTurnsToShallowsAndFoamAtAShore) {
    // The wave texture would add light and dark of its own to the water, and a shadow would darken
    // it, so both are off while shades of water are compared.
    AddSea().Material->SetNumber("_WaveTexturePower", 0);
    Quality::SetShadows(false);
    AddRock({-3, 0, 2}).Foam = true;
    const Image image = TakeScreenshot();

    const Pixel deep = At(image, {4, 0, -2});
    const Pixel shallow = At(image, {-3, 0, 0.6f});
    EXPECT_GT(deep.B, deep.G + 30);
    EXPECT_LT(deep.R, 40);
    EXPECT_GT(shallow.G, deep.G + 20);
    EXPECT_GT(At(image, {-3, 0, 0.98f}).R, 200);
    EXPECT_GT(At(image, {-3.5f, 0.5f, 2}).R, At(image, {-2.5f, 0.5f, 2}).R + 40) << "the sun is on the left";
}

TEST_F(Pixels, ALoneRockStandsOnANarrowShoalAndAnIslandOnAWideOne) {
    AddSea().Material->SetNumber("_WaveTexturePower", 0);
    Quality::SetShadows(false);
    const struct {
        float Width;
        bool Shoal;
    } lands[] = {{2, false}, {7, true}};
    for (const auto& land : lands) {
        MeshRenderer& rock = AddRock({}, land.Width);
        rock.Foam = true;
        const Image image = TakeScreenshot();
        // As far off the shore as its foam reaches, and in open water at the same depth.
        const int paler = At(image, {-land.Width / 2 - 1.2f, 0, 0}).G - At(image, {-7, 0, 4.6f}).G;
        // The sample lies 1.2 off the shore: at x = -2.2 for the width of 2 and at -4.7 for 7.
        if (land.Shoal)
            EXPECT_GT(paler, 25) << land.Width;
        else
            EXPECT_LT(paler, 6) << land.Width;
        // Gone at once, as the next land stands in the same place and would otherwise share the
        // picture with this one.
        DestroyNow(rock.Self());
    }
}

TEST_F(Pixels, AJettyAndABoatOffAShoreFoamWhereTheyMeetTheWater) {
    AddSea().Material->SetNumber("_WaveTexturePower", 0);
    Quality::SetShadows(false);
    MeshRenderer& island = SceneObject::Create("Island").Add<MeshRenderer>();
    island.Model = "islands/start";
    island.Palette = "human";
    const Image image = TakeScreenshot();

    // The jetty's last piles and the rowboat beside it lie further out than the beach's own foam reaches.
    const Pixel besideThePiles = At(image, {-1.2f, 0, -3.7f});
    // Both samples have the same z, so what sets them apart is the jetty and the boat near the
    // first.
    const Pixel asFarOffTheBeach = At(image, {1, 0, -3.7f});
    EXPECT_GT(besideThePiles.R, asFarOffTheBeach.R + 40);
}

TEST_F(Pixels, EveryQualityLevelCastsAShadowAwayFromTheSun) {
    AddSea();
    AddRock({0, 2, 0});
    // The rock hangs at height 2 and the sun is on the left, so its shadow falls on the water to
    // the right, clear of the rock itself.
    const Vec3 shaded{1.75f, 0, 0.6f};
    for (int level = 0; level < 4; ++level) {
        Quality::SetLevel(level);
        // Shadows are set after the level, both off and on, so the comparison doesn't depend on
        // what a level chooses for them.
        Quality::SetShadows(false);
        const Pixel lit = At(TakeScreenshot(), shaded);
        Quality::SetShadows(true);
        EXPECT_LT(At(TakeScreenshot(), shaded).B, lit.B - 15) << Quality::LevelNames[level];
    }
}

TEST_F(Pixels, TheWavesFollowAJumpAroundTheWorld) {
    SeaSurface& sea = AddSea();
    sea.Material->TextureScale = {40, 25};
    const Image before = TakeScreenshot();

    const Vec2 jump{200, -130};
    Eye->Self().Move({jump.x, 0, jump.y});
    // Scale over size is the number of repeats per world unit, so the offset grows by as many
    // repeats as the jump spans and the pattern stays put under the moved camera.
    sea.Material->TextureOffset += sea.Material->TextureScale * jump / sea.Size;
    const Image after = TakeScreenshot();

    int changed = 0;
    for (std::size_t i = 0; i < before.Pixels.size(); ++i)
        changed += std::abs(before.Pixels[i].G - after.Pixels[i].G) > 4;
    // That is 200 of 64000 pixels, each counted only if its green moved by more than 4, which
    // leaves room for rounding.
    EXPECT_LT(changed, 200);
}

TEST_F(Pixels, MeshesOfOneModelAreOneDrawCallWhateverTheirOverrides) {
    for (int i = 0; i < 50; ++i)
        AddRock({-4, 0, 0}).Overrides.SetColor("_MainColor", Color::Red);
    AddRock({0, 0, 0}).Overrides.SetColor("_MainColor", Color::Green);
    // A negative scale on one axis turns the winding of the triangles round, so this mesh can't be
    // culled like the others in the same call.
    AddRock({4, 0, 0}).Self().SetLocalScale({-1, 1, 1});
    const Image image = TakeScreenshot();

    // There is no sea here, so only the 52 rocks count: 51 in one call, whatever their colours,
    // and the mirrored one in another.
    EXPECT_EQ(OffscreenRenderer().LastFrame().DrawCalls, 2) << "only the mirrored one stands apart";
    EXPECT_GT(At(image, {-4, 0.5f, 0}).R, 100);
    // No red at all shows that the override of the 50 rocks before it didn't leak into this one
    // within the shared call.
    EXPECT_EQ(At(image, {0, 0.5f, 0}).R, 0);
    EXPECT_GT(At(image, {4, 0.5f, 0}).B, 100);
}

TEST_F(Pixels, ATargetThatIsNeverClearedKeepsItsPictureUprightAndItsAlpha) {
    Camera& painter = AddCamera();
    painter.Target = Texture::MakeTarget(64, 64);
    painter.Clear = ClearMode::Nothing;
    painter.CullingMask = LayerMask::Of(1);
    SceneObject& brush = AddRock({-3, 0, 3}).Self();
    brush.SetLayer(1);

    // The eye doesn't see the brush's layer, so the rock can reach the image only by way of the
    // painted target on the board.
    Eye->CullingMask = LayerMask::Of(0);
    Eye->Background = Color::Blue;
    AddBoard(painter.Target);

    TakeScreenshot();
    brush.SetPosition({3, 0, 3});
    const Image image = TakeScreenshot();
    // The first stroke must survive the second frame, since the target isn't cleared. Both show at
    // z = 3 and not at -3, where a picture upside down would have them; there the blue background
    // comes through, as the unpainted target is transparent.
    EXPECT_GT(At(image, {-3, 0, 3}).R, 100);
    EXPECT_GT(At(image, {3, 0, 3}).R, 100);
    EXPECT_EQ(At(image, {3, 0, -3}), (Pixel{0, 0, 255, 255}));
}

TEST_F(Pixels, APictureTallerThanOneUploadShowsEveryRowAndThenOnlyWhatWasPastedOverIt) {
    // Red above green, with more rows than go up at once and a last strip that is not whole.
    Image picture(40, 200, {255, 0, 0, 255});
    for (int y = 100; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            picture.At(x, y) = {0, 255, 0, 255};
    const auto texture = std::make_shared<Texture>(std::move(picture));
    AddBoard(texture);

    const Image first = TakeScreenshot();
    // The board spans z from 5 at the top row to -5 at the bottom, 20 rows to a unit: z = 3 is row
    // 40, -3 is row 160 and -4.5 is row 190. The colours change at row 100.
    EXPECT_EQ(At(first, {0, 0, 3}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(first, {0, 0, -3}), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(first, {0, 0, -4.5f}), (Pixel{0, 255, 0, 255}));

    texture->Paste(Image(40, 50, {0, 0, 255, 255}), 0, 150);
    const Image second = TakeScreenshot();
    EXPECT_EQ(At(second, {0, 0, 3}), (Pixel{255, 0, 0, 255}));
    // The paste covers rows 150 to 199, so row 120 stays green and row 180 turns blue.
    EXPECT_EQ(At(second, {0, 0, -1}), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(second, {0, 0, -4}), (Pixel{0, 0, 255, 255}));
}

TEST_F(Pixels, APictureKeptOnlyOnTheDeviceShowsWhatWasPastedAndLetsGoOfIt) {
    const auto texture = Texture::MakePastedInto(40, 200);
    // The green one hangs over the bottom edge, and only what lies on the picture is kept.
    texture->Paste(Image(40, 100, {255, 0, 0, 255}), 0, 0);
    texture->Paste(Image(60, 140, {0, 255, 0, 255}), -10, 100);
    ASSERT_EQ(texture->WaitingParts().size(), 2u);
    // Columns -10 to 49 are cut to 0 to 39 and rows 100 to 239 to 100 to 199, which leaves 40 by
    // 100.
    EXPECT_EQ(texture->WaitingParts()[1].Part.Width, 40);
    EXPECT_EQ(texture->WaitingParts()[1].Part.Height, 100);
    AddBoard(texture);

    const Image first = TakeScreenshot();
    // Drawing has taken the waiting parts up, and they are let go of rather than kept for later
    // frames.
    EXPECT_TRUE(texture->WaitingParts().empty());
    EXPECT_EQ(At(first, {0, 0, 3}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(first, {0, 0, -3}), (Pixel{0, 255, 0, 255}));

    texture->Paste(Image(40, 50, {0, 0, 255, 255}), 0, 150);
    const Image second = TakeScreenshot();
    // The red and green parts were dropped after the first picture, so these rows can come only
    // from what the device holds, and the new paste must leave them alone.
    EXPECT_EQ(At(second, {0, 0, 3}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(second, {0, 0, -1}), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(At(second, {0, 0, -4}), (Pixel{0, 0, 255, 255}));
    EXPECT_FALSE(texture->TakeLost());
}

} // namespace
} // namespace skerrow
