/*
 * Turns the nodes of a recipe's parts into geometry, checking list lengths and counts and filling
 * in default paints and proportions on the way. ShapeKinds is the table that ties a shape's name
 * to its options and its reader. Each reader takes the value under the shape's name and the whole
 * part for the options, then hands plain numbers and pigments to the makers of shapes. Islands and
 * plateaus are read apart from the table, into a Landform instead of facets.
 */
#include "engine/render/recipes/ShapeReaders.h"

#include "engine/base/Text.h"
#include "engine/render/recipes/Shapes.h"

namespace skerrow {

namespace {

// Both bounds are inclusive. The span owns nothing, so it is good only as long as the items it
// views.
std::span<const DataNode> ReadList(const DataNode& list, size_t least, size_t most = SIZE_MAX) {
    const auto items = list.Items();
    if (items.size() < least)
        list.Fail(fmt::format("expected at least {} values", least));
    if (items.size() > most)
        list.Fail(fmt::format("expected at most {} values", most));
    return items;
}

std::vector<Vec2> ReadOutline(const DataNode& list) {
    std::vector<Vec2> outline;
    for (const DataNode& point : ReadList(list, 3))
        outline.push_back(point.As<Vec2>());
    return outline;
}

Pigment Paint(const DataNode& part, const Palette& palette) {
    return palette.Read(part, "color", "wood");
}

// Without a "top" key the top takes the same paint as the rest of the part.
Pigment TopPaint(const DataNode& part, const Palette& palette) {
    return part.Find("top") ? palette.Read(part.Require("top")) : Paint(part, palette);
}

// Three is the least that encloses any area.
int Sides(const DataNode& part, int fallback = 6) {
    return ReadCount(part, "sides", fallback, 3);
}

Facets Prism(std::vector<Vec2> outline, float height, const DataNode& part, const Palette& palette) {
    return MakePrism(std::move(outline), height, part.ValueOr("taper", Vec2(1)), Paint(part, palette),
                     TopPaint(part, palette));
}

// A joint's paint colours the band that leads up to it. An extra joint of radius 0 at the last
// centre therefore turns the end into a disc in the top's paint. Without it, the end is capped in
// the last joint's paint.
Facets Lathe(std::vector<Joint> profile, const DataNode& part, const Palette& palette) {
    if (part.Find("top"))
        profile.push_back({profile.back().Centre, 0, TopPaint(part, palette)});
    return MakeLathe(profile, Sides(part));
}

// The box stands on the ground, centred in x and z: [2, 1, 4] spans -1 to 1 in x, 0 to 1 in y and
// -2 to 2 in z.
Facets ReadBox(const DataNode& value, const DataNode& part, const Palette& palette, int) {
    const Vec3 size = value.As<Vec3>();
    const float x = size.x / 2, z = size.z / 2;
    return Prism({{-x, -z}, {-x, z}, {x, z}, {x, -z}}, size.y, part, palette);
}

Facets ReadExtrusion(const DataNode& value, const DataNode& part, const Palette& palette, int) {
    return Prism(ReadOutline(value), part.Require("height").As<float>(), part, palette);
}

Facets ReadPlate(const DataNode& value, const DataNode& part, const Palette& palette, int) {
    const auto thickness = part.Require("thickness").As<float>();
    // The columns send x to z, y to x and z to y, so the outline stands upright and the thickness
    // runs across it, centred on x = 0. With a thickness of 0.2, the outline's point (2, 3) ends
    // up at (-0.1, 3, 2) and (0.1, 3, 2). As the axes only trade places in a cycle, the facets are
    // not turned inside out.
    const Mat4 standUp({0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {-thickness / 2, 0, 0, 1});
    Facets plate;
    plate.Append(Prism(ReadOutline(value), thickness, part, palette), standUp);
    return plate;
}

// The size is the radius at the foot and the height, and the taper scales the radius at the top.
// So [0.5, 2] with a taper of 0.8 ends in a radius of 0.4 at height 2, and a taper of 0 ends in a
// point.
Facets Frustum(Vec2 size, float taper, const DataNode& part, const Palette& palette) {
    const Pigment paint = Paint(part, palette);
    return Lathe({{Vec3(0), size.x, paint}, {Axis::Up * size.y, size.x * taper, paint}}, part, palette);
}

Facets ReadCylinder(const DataNode& value, const DataNode& part, const Palette& palette, int) {
    return Frustum(value.As<Vec2>(), part.ValueOr("taper", 1.0f), part, palette);
}

Facets ReadCone(const DataNode& value, const DataNode& part, const Palette& palette, int) {
    return Frustum(value.As<Vec2>(), 0, part, palette);
}

// The ball is a lathe profile centred on the origin, so it reaches a radius below it. The default
// 6 sides give 4 bands, with joints at 0, 45, 90, 135 and 180 degrees from the lowest point up,
// the first and last with a radius of practically 0.
Facets ReadBall(const DataNode& value, const DataNode& part, const Palette& palette, int) {
    const auto radius = value.As<float>();
    const int bands = Sides(part) / 2 + 1;
    std::vector<Joint> profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = Pi * float(band) / float(bands);
        profile.push_back({Axis::Up * -radius * std::cos(angle), radius * std::sin(angle), Paint(part, palette)});
    }
    return Lathe(profile, part, palette);
}

Facets ReadLathe(const DataNode& value, const DataNode& part, const Palette& palette, int) {
    std::vector<Joint> profile;
    for (const DataNode& joint : ReadList(value, 2)) {
        // A joint is [radius, height] with an optional paint for the band below it. The first
        // joint has no band below, so its paint shows only on the bottom cap.
        const auto items = ReadList(joint, 2, 3);
        profile.push_back({Axis::Up * items[1].As<float>(), items[0].As<float>(),
                           items.size() > 2 ? palette.Read(items[2]) : Paint(part, palette)});
    }
    return Lathe(profile, part, palette);
}

Facets ReadTube(const DataNode& value, const DataNode& part, const Palette& palette, int) {
    std::vector<Joint> path;
    for (const DataNode& joint : ReadList(value, 2)) {
        // A joint is [x, y, z, radius] with an optional paint.
        const auto items = ReadList(joint, 4, 5);
        const Vec3 centre(items[0].As<float>(), items[1].As<float>(), items[2].As<float>());
        // MakeTube takes its direction at either end from the last two points there. Equal ones
        // would give a vector of length 0, which cannot be normalized.
        if (!path.empty() && centre == path.back().Centre)
            joint.Fail("a tube's point must differ from the one before");
        path.push_back(
            {centre, items[3].As<float>(), items.size() > 4 ? palette.Read(items[4]) : Paint(part, palette)});
    }
    return MakeTube(path, Sides(part));
}

Facets ReadLeaf(const DataNode& value, const DataNode& part, const Palette& palette, int) {
    return MakeLeaf(value.As<Vec3>(), part.ValueOr("droop", 0.0f), palette.Read(part, "color", "leaf"));
}

// The pairs have an order: sheer is the rise at the stern and then at the bow, and castle is its
// share of the length from the stern and then its height. A castle of 0, the default, leaves it
// off.
Facets ReadHull(const DataNode& value, const DataNode& part, const Palette& palette, int) {
    return MakeHull({.Size = value.As<Vec3>(),
                     .SternWidth = part.ValueOr("stern", 0.68f),
                     .Bluntness = part.ValueOr("bow", 2.4f),
                     .Sheer = part.ValueOr("sheer", Vec2(0.04f, 0.06f)),
                     .Castle = part.ValueOr("castle", Vec2(0)),
                     .Well = part.ValueOr("well", 0.03f),
                     .Planks = palette.Read(part, "color", "hull"),
                     .Stripe = palette.Read(part, "color2", "stripe"),
                     .Rail = palette.Read(part, "rail", "trim"),
                     .Deck = palette.Read(part, "top", "deck")});
}

Facets ReadSail(const DataNode& value, const DataNode& part, const Palette& palette, int) {
    SailShape sail{.Size = value.As<Vec2>(),
                   .Belly = part.ValueOr("belly", 0.0f),
                   .HeadWidth = part.ValueOr("head", 0.88f),
                   .Skew = part.ValueOr("skew", 0.0f),
                   .Panels = {}};
    // The rows run from the head of the sail down to its foot, one letter to a panel. They must be
    // equally long because MakeSail takes the number of columns from the first row.
    const auto rows = ReadList(part.Require("pattern"), 1);
    for (const DataNode& row : rows) {
        const std::string& letters = row.Text();
        if (letters.size() != rows[0].Text().size() || letters.find_first_not_of("ab") != letters.npos)
            row.Fail("a pattern's rows are equally long and made of a and b");
        auto& panels = sail.Panels.emplace_back();
        for (const char letter : letters)
            panels.push_back(letter == 'a' ? palette.Read(part, "color", "sail")
                                           : palette.Read(part, "color2", "sail2"));
    }
    return MakeSail(sail);
}

Facets ReadRock(const DataNode& value, const DataNode& part, const Palette& palette, int seed) {
    return MakeRock({.Size = value.As<Vec3>(),
                     .Sides = Sides(part, 5),
                     .Seed = seed,
                     .Roughness = part.ValueOr("rough", 0.1f),
                     .Flanks = palette.Read(part, "color", "rock"),
                     .Top = palette.Read(part, "top", "cap")});
}

std::vector<Landform::Terrace> ReadTerraces(const DataNode& list, const Palette& palette) {
    std::vector<Landform::Terrace> terraces;
    for (const DataNode& terrace : ReadList(list, 1)) {
        const auto items = ReadList(terrace, 3, 3);
        const auto inland = items[0].As<float>();
        // Terraces are kept in strictly rising order inland, so an equal distance fails as well.
        if (!terraces.empty() && inland <= terraces.back().Inland)
            terrace.Fail("each terrace must lie further inland than the one before");
        terraces.push_back({inland, items[1].As<float>(), palette.Read(items[2])});
    }
    return terraces;
}

// The roughness passed in is only the default for a part without "rough". Facet sizes below 0.1,
// zero and negative ones included, are raised to 0.1.
Landform ReadLandform(const DataNode& part, std::string_view key, float roughness, int seed) {
    constexpr float SmallestFacet = 0.1f;
    Landform land;
    land.Land = ReadStrokes(part.Require(key));
    if (const DataNode* bays = part.Find("bays"))
        land.Bays = ReadStrokes(*bays);
    land.Roughness = part.ValueOr("rough", roughness);
    land.FacetSize = std::max(part.ValueOr("facet", 0.9f), SmallestFacet);
    land.Seed = seed;
    return land;
}

} // namespace

// The table is built on the first call and then kept, so the span stays valid between calls. A new
// shape needs its reader and an entry here with the options that the reader looks for.
std::span<const ShapeKind> ShapeKinds() {
    static const std::vector<ShapeKind> kinds{
        {"box", {"color", "top", "taper"}, ReadBox},
        {"extrude", {"color", "top", "taper", "height"}, ReadExtrusion},
        {"plate", {"color", "thickness"}, ReadPlate},
        {"cylinder", {"color", "top", "taper", "sides"}, ReadCylinder},
        {"cone", {"color", "sides"}, ReadCone},
        {"ball", {"color", "sides"}, ReadBall},
        {"lathe", {"color", "top", "sides"}, ReadLathe},
        {"tube", {"color", "sides"}, ReadTube},
        {"leaf", {"color", "droop"}, ReadLeaf},
        {"hull", {"color", "color2", "rail", "top", "stern", "bow", "sheer", "castle", "well"}, ReadHull},
        {"sail", {"color", "color2", "belly", "head", "skew", "pattern"}, ReadSail},
        {"rock", {"color", "top", "sides", "rough"}, ReadRock},
    };
    return kinds;
}

std::vector<Stroke> ReadStrokes(const DataNode& list) {
    std::vector<Stroke> strokes;
    for (const DataNode& stroke : ReadList(list, 1)) {
        const auto items = stroke.Items();
        if (items.size() != 3 && items.size() != 5)
            stroke.Fail("expected [x, z, radius] or [x, z, to x, to z, radius]");
        // With three values both points start at index 0, so the stroke begins and ends in the
        // same place. With five the second starts at index 2. The radius comes last in either
        // form.
        const auto point = [&](size_t first) { return Vec2(items[first].As<float>(), items[first + 1].As<float>()); };
        strokes.push_back({point(0), point(items.size() - 3), items.back().As<float>()});
    }
    return strokes;
}

Landform ReadIsland(const DataNode& part, const Palette& palette, int seed) {
    // Parsed once and shared by all islands. Its slots are looked up in the given palette on each
    // call, so the colours still follow the locale.
    static const DataNode beachAndGreen = DataNode::Parse(
        "[[-.08, -.014, wet], [.2, .035, sand], [.85, .09, cliff], [.97, .25, verge], [1.15, .3, grass]]", "island");
    // A locale's style shapes the land that a recipe leaves to it: its shores, how ragged and how faceted they are.
    const auto styled = [&](std::string_view key, float usual) {
        // A key that the part sets itself hides the locale's style, and the caller then gets its
        // usual value.
        const DataNode* style = part.Find(key) ? nullptr : palette.LandStyle(key);
        return style ? style->As<float>() : usual;
    };
    Landform island = ReadLandform(part, "island", 0.36f, seed);
    // For "rough" and "facet" the locale's style is a factor on the default: a style of 1.5 turns
    // 0.36 into 0.54. A part's own value is multiplied by 1 and so stays as written. For "swell"
    // the style is the value itself.
    island.Roughness *= styled("rough", 1);
    island.FacetSize *= styled("facet", 1);
    island.Swell = part.ValueOr("swell", styled("swell", 0.6f));
    // The part's own terraces come first, then the locale's, then the beach and green above.
    const DataNode* terraces = part.Find("terraces");
    if (!terraces)
        terraces = palette.LandStyle("terraces");
    island.Terraces = ReadTerraces(terraces ? *terraces : beachAndGreen, palette);
    return island;
}

Landform ReadPlateau(const DataNode& part, const Palette& palette, int seed) {
    const auto height = part.Require("height").As<float>();
    Landform plateau = ReadLandform(part, "plateau", 0.22f, seed);
    // A height of 0.5 gives terraces at 0, 0.44 and 0.5. A "top" key paints both upper ones alike,
    // so the factor of 1.06 is what still tells them apart.
    plateau.Terraces = {{-0.2f, 0, palette.Read(part, "color", "cliff")},
                        {0.1f, height - 0.06f, palette.Read(part, "top", "verge")},
                        {0.26f, height, Shaded(palette.Read(part, "top", "grass"), 1.06f)}};
    return plateau;
}

// Both limits are allowed, and the fallback is checked like a written value.
int ReadCount(const DataNode& part, std::string_view key, int fallback, int least) {
    constexpr int Most = 200;
    const int count = part.ValueOr(key, fallback);
    if (count < least || count > Most)
        part.Fail(fmt::format("'{}' must be from {} to {}", key, least, Most));
    return count;
}

} // namespace skerrow
