/*
 * Builds small YAML recipes on top of the real content and measures the models that come out. Each
 * test sends its text through Build, then checks the mesh by volume, position, colour or glow, the
 * shores by area, or the error by its message. Meshes are read as bare runs of three positions to
 * a triangle.
 */
#include "engine/base/Statics.h"
#include "engine/render/recipes/Model.h"
#include "engine/render/recipes/RecipeBook.h"

#include <gmock/gmock.h>

namespace skerrow {
namespace {

// Files the text under "test", so its entry "it" becomes "test/it", and names it test.yaml for
// error messages. Each call loads a book of its own, so no recipe carries over to the next.
Model Build(std::string_view recipes, std::string_view palette = {}) {
    RecipeBook book = RecipeBook::LoadContent();
    book.AddRecipes("test", DataNode::Parse(recipes, "test.yaml"));
    return book.Build("test/it", palette);
}

/// Negative when the faces point inwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    // Adds the signed tetrahedron from the origin to each triangle. For a closed mesh the parts
    // outside it cancel, so its place does not matter.
    for (size_t i = 0; i < mesh.Positions.size(); i += 3)
        volume += Dot(mesh.Positions[i], Cross(mesh.Positions[i + 1], mesh.Positions[i + 2])) / 6;
    return volume;
}

/// Positive when the land is on the left.
float AreaOf(const Outline& shore) {
    float area = 0;
    for (size_t i = 0; i < shore.size(); ++i) {
        // Wraps past the last point to close the ring: a unit square taken anticlockwise gives (0
        // + 1 + 1 + 0) / 2 = 1.
        const Vec2 next = shore[(i + 1) % shore.size()];
        area += (shore[i].x * next.y - shore[i].y * next.x) / 2;
    }
    return area;
}

TEST(Recipes, ReadAheadTheyAreTheSameAndAResetMidwayLetsThemGo) {
    const std::vector<std::string> names = RecipeBook::LoadContent().RecipeNames;
    LoadModelsAhead();
    ResetStatics();
    LoadModelsAhead();
    EXPECT_EQ(ModelNames(), names);
    EXPECT_GT(LoadModel("ships/sloop")->Geometry->Positions.size(), 0);
    ResetStatics();
}

TEST(Recipes, SolidsAreClosedAndFaceOutwardsHoweverTheyArePlaced) {
    // Mirroring in x and z makes 4 boxes of 1. The scale of -2 gives 2, times 3 repeats, times 2
    // in the ring, 12, and must not turn the faces inwards. The L has area 3 whichever way round
    // its points run. Four lathe sides make a square of area 2: 2 for the prism, 2 * 3 / 3 for the
    // tip.
    const std::pair<const char*, float> cases[]{
        {"{box: [1, 2, 3], at: [5, 5, 5], turn: [10, 20, 30]}", 6},
        {"{box: 1, at: [2, 0, 3], mirror: xz}", 4},
        {"{box: 1, scale: [-2, 1, 1], repeat: {count: 3, step: [0, 2, 0]}, ring: 2}", 12},
        {"{extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], height: 1}", 3},
        {"{plate: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], thickness: 2}", 6},
        {"{lathe: [[1, 0], [1, 1], [0, 4]], sides: 4}", 4},
        {"{tube: [[1, 1, 1, 1], [4, 1, 1, 1]], sides: 4}", 6},
    };
    for (const auto& [part, volume] : cases)
        EXPECT_NEAR(VolumeOf(*Build(fmt::format("it: [{}]", part)).Geometry), volume, 1e-3) << part;
}

TEST(Recipes, APaletteChoosesColoursAndStandInsAndAPartMayRepaintThem) {
    const auto* recipes = "{block: [{box: 1, color: sail2}], it: [{use: test/block}, "
                          "{use: test/block, colors: {sail2: flag*.5 glow}}]}";
    const MeshHandle mesh = Build(recipes, "viking").Geometry;
    // The first use fills the front of the mesh and the repainted one the back.
    EXPECT_EQ(mesh->Colors.front(), Color::FromHtml("#CE2B2B"));
    EXPECT_FLOAT_EQ(mesh->Colors.back().R, mesh->Colors.front().R / 2);
    EXPECT_EQ(mesh->Glows.front(), 0);
    EXPECT_GT(mesh->Glows.back(), 0);

    EXPECT_EQ(Build("it: [{use: $tree}]", "viking").Geometry->Positions,
              Build("it: [{use: nature/fir}]").Geometry->Positions);
}

TEST(Recipes, ALocaleShapesTheShoresThatARecipeLeavesToIt) {
    const auto* open = "it: [{island: [[0, 0, 3], [2, 1, 2]]}]";
    // Sets roughness, facets, swell and terraces itself, which leaves the locale nothing to
    // change.
    const auto* settled = "it: [{island: [[0, 0, 3], [2, 1, 2]], rough: .3, facet: .9, swell: .6, "
                          "terraces: [[-.08, -.014, wet], [1, .3, grass]]}]";
    for (const char* locale : {"orc", "elf", "dwarf", "viking"}) {
        EXPECT_NE(Build(open, locale).Shores, Build(open, "human").Shores) << locale;
        EXPECT_EQ(Build(settled, locale).Geometry->Positions, Build(settled, "human").Geometry->Positions) << locale;
    }
}

TEST(Recipes, EachPieceOfLandHasAShoreThatFollowsItsPlacement) {
    const Model model = Build("it: [{group: [{island: [[4, 0, 2]], rough: 0, facet: .3}], at: [0, 0, 7], mirror: x}]");
    ASSERT_EQ(model.Shores.size(), 2u);
    for (const Outline& shore : model.Shores) {
        // The area is positive for both, so the mirrored shore must have its points turned round
        // again.
        EXPECT_NEAR(AreaOf(shore), Pi * 4, 0.2);
        // Folds the mirrored island at (-4, 7) onto the one at (4, 7).
        for (const Vec2 point : shore)
            EXPECT_NEAR(Distance(Vec2(std::abs(point.x), point.y), Vec2(4, 7)), 2, 0.03);
    }
}

TEST(Recipes, ScatteredThingsStandOnFreeGroundAndAlwaysInTheSamePlaces) {
    const auto* recipe = R"(it:
      - {island: [[0, 0, 4]], rough: 0, swell: 0, terraces: [[0, .5, sand]]}
      - {box: .01, stand: [0, 0], room: 1}
      - {box: .01, color: lava, scatter: {count: 20, inland: [2, 9], room: .1}})";
    const MeshHandle mesh = Build(recipe).Geometry;
    // A box has 12 triangles of 3 positions, so 36 each. The glowing ones come last, and the count
    // fails if any of the 20 found no place.
    ASSERT_EQ(std::ranges::count(mesh->Glows, mesh->Glows.back()), 20 * 36);
    for (size_t i = 0; i < mesh->Positions.size(); ++i) {
        if (mesh->Glows[i] > 0) {
            EXPECT_NEAR(mesh->Positions[i].y, 0.5, 0.02);
            // Staying 2 inland on a radius of 4 allows at most 2 from the centre, and the rooms of
            // 1 and .1 around the standing box at least 1.1.
            EXPECT_NEAR(Length(WithY(mesh->Positions[i], 0)), 1.55, 0.47);
        }
    }
    EXPECT_EQ(Build(recipe).Geometry->Positions, mesh->Positions);
}

TEST(Recipes, AMistakeIsReportedAtItsLine) {
    const std::pair<const char*, const char*> cases[]{
        {"{bocks: 1}", "unknown shape 'bocks'"},
        {"{box: 1, sides: 4}", "unknown key 'sides'"},
        {"{box: 1, color: wod}", "did you mean 'wood'"},
        {"{use: ships/slop}", "did you mean 'ships/sloop'"},
        {"{use: test/it}", "uses itself"},
        {"{include: test/it}", "uses itself"},
        {"{ball: 1, sides: 0}", "'sides' must be"},
        {"{sail: 1, pattern: [ab, a]}", "equally long"},
        {"{lathe: [[1, 0]]}", "at least 2"},
    };
    // The leading line break puts each part on the second line, which the message must name.
    for (const auto& [part, complaint] : cases)
        EXPECT_THAT([&] { Build(fmt::format("\nit: [{}]", part)); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith("test.yaml:2"), testing::HasSubstr(complaint))));
}

} // namespace
} // namespace skerrow
