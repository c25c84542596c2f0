/*
 * Turns a recipe's list of parts into one surface with shore lines and obstacles. Add walks the
 * parts in order and AddPart sorts them: land, obstacles and includes go straight into this
 * assembly, while other parts are built as pieces of their own and copied in once per placement.
 * Placing reads the lands and taken plots left by earlier parts, so the order of parts changes the
 * result. Each assembly draws from one seeded stream, so an added or moved draw shifts what
 * follows it.
 */
#include "engine/render/recipes/Assembly.h"

#include "engine/base/Text.h"
#include "engine/render/recipes/RecipeBook.h"
#include "engine/render/recipes/ShapeReaders.h"

#include <algorithm>

namespace skerrow {

namespace {

constexpr int DeepestNesting = 16;
const Quat Unturned(1, 0, 0, 0);

/// The first key of a part says what it is.
const DataNode::Entry& Head(const DataNode& part) {
    // Guards front() here and also the subspan(1) in AllowOptions, which is reached only after
    // Head has been called.
    if (part.Entries().empty())
        part.Fail("expected a part");
    return part.Entries().front();
}

void AllowOptions(const DataNode& part, std::vector<std::string_view> options) {
    options.insert(options.end(),
                   {"at", "stand", "turn", "scale", "room", "colors", "repeat", "ring", "mirror", "scatter"});
    for (const auto& [key, value] : part.Entries().subspan(1))
        if (std::ranges::find(options, key.Text()) == options.end())
            key.FailUnknown("key", key.Text(), options);
}

const ShapeKind& KindNamed(const DataNode& name) {
    std::vector<std::string_view> known{"use", "group", "include", "island", "plateau", "obstacle"};
    for (const ShapeKind& kind : ShapeKinds()) {
        if (kind.Name == name.Text())
            return kind;
        known.push_back(kind.Name);
    }
    name.FailUnknown("shape", name.Text(), known);
}

Quat Yaw(float degrees) {
    return FromEuler(0, degrees, 0);
}

/// A single number is a turn about y.
Quat ReadTurn(const DataNode& part) {
    const DataNode* turn = part.Find("turn");
    return !turn ? Unturned : turn->IsScalar() ? Yaw(turn->As<float>()) : turn->As<Quat>();
}

// The index runs on into the copies just added, so each new one is a step further than the one a
// whole set earlier. Placements a and b with a count of 3 become a, b, step a, step b, step step
// a, step step b. The count must be at least 1, because count - 1 becomes unsigned.
void Repeat(std::vector<Mat4>& placements, int count, const Mat4& step) {
    const size_t originals = placements.size();
    for (size_t i = 0; i < originals * size_t(count - 1); ++i)
        placements.push_back(step * placements[i]);
}

// Each axis doubles the list: x gives 2 copies, xz gives 4. The flip is multiplied on the left, so
// it mirrors about the assembly's origin and not the part's own.
void Mirror(std::vector<Mat4>& placements, const DataNode& axes) {
    for (const char axis : axes.Text()) {
        if (axis < 'x' || axis > 'z')
            axes.Fail("expected axes such as x or xz");
        Mat4 flip(1);
        flip[axis - 'x'] *= -1;
        Repeat(placements, 2, flip);
    }
}

} // namespace

void Assembly::Add(const DataNode& parts, const Palette& palette) {
    // Include and MakePiece each go one level deeper, so a recipe that leads back to itself ends
    // here instead of recursing without end. Depth 16 still passes and 17 fails.
    if (Depth > DeepestNesting)
        parts.Fail("a model uses itself");
    for (const DataNode& part : parts.Items()) {
        if (const DataNode* colors = part.Find("colors"))
            AddPart(part, palette.Repainted(*colors));
        else
            AddPart(part, palette);
    }
}

void Assembly::AddPart(const DataNode& part, const Palette& palette) {
    const std::string& kind = Head(part).Key.Text();
    if (kind == "island") {
        part.AllowOnly({"island", "bays", "rough", "facet", "swell", "terraces", "colors"});
        AddLand(part, ReadIsland(part, palette, NextSeed()), true);
    } else if (kind == "plateau") {
        part.AllowOnly({"plateau", "bays", "rough", "facet", "height", "color", "top"});
        AddLand(part, ReadPlateau(part, palette, NextSeed()), false);
    } else if (kind == "obstacle") {
        part.AllowOnly({"obstacle"});
        std::ranges::copy(ReadStrokes(Head(part).Value), std::back_inserter(Obstacles));
    } else if (kind == "include") {
        part.AllowOnly({"include", "colors"});
        Include(Head(part).Value, palette);
    } else {
        // A piece is made anew for each placement, so copies of one shape get different seeds.
        for (const Mat4& placement : Placements(part))
            Place(MakePiece(part, palette), placement);
    }
}

void Assembly::AddLand(const DataNode& part, Landform land, bool meetsWater) {
    const Facets surface = land.MakeSurface();
    // The surface and the edges must both be taken before the land is moved into Lands.
    if (surface.All.empty())
        part.Fail("no land is left");
    Surface.Append(surface, Mat4(1));
    if (meetsWater)
        std::ranges::move(land.TraceEdges(), std::back_inserter(Shores));
    Lands.push_back(std::move(land));
}

// The parts join this assembly itself, so they see its ground and taken plots, and later parts see
// theirs.
void Assembly::Include(const DataNode& name, const Palette& palette) {
    ++Depth;
    Add(Book.PartsOf(name), palette);
    --Depth;
}

// The piece starts with no lands or plots of its own, so parts inside it stand only on ground made
// inside it. Place hands back its surface, obstacles and shores, but not its ground.
Assembly Assembly::MakePiece(const DataNode& part, const Palette& palette) {
    const auto& [key, value] = Head(part);
    Assembly piece(Book, Draws.Bits(), Depth + 1);
    if (key.Text() == "use") {
        AllowOptions(part, {});
        // A single name is treated as a list of one, so it still uses up a draw.
        const auto choices = value.IsList() ? value.Items() : std::span(&value, 1);
        if (choices.empty())
            value.Fail("expected a model");
        const DataNode& name = palette.ModelFor(choices[size_t(Draws.Int(0, int(choices.size())))]);
        // Unless scattered, a model looks the same wherever it is used.
        if (!part.Find("scatter"))
            piece.Draws = RandomStream(StableHash(name.Text()));
        piece.Add(Book.PartsOf(name), palette);
    } else if (key.Text() == "group") {
        AllowOptions(part, {});
        piece.Add(value, palette);
    } else {
        const ShapeKind& kind = KindNamed(key);
        AllowOptions(part, kind.Options);
        piece.Surface = kind.Make(value, part, palette, piece.NextSeed());
    }
    return piece;
}

void Assembly::Place(const Assembly& piece, const Mat4& placement) {
    Surface.Append(piece.Surface, placement);
    const auto place = [&](Vec2 point) {
        const Vec3 placed = TransformPoint(placement, {point.x, 0, point.y});
        return Vec2(placed.x, placed.z);
    };
    // A radius can only grow evenly, so the length of the placement's x column stands for the
    // whole scale: a radius of 0.5 under a scale of 2 becomes 1.
    for (const Stroke& obstacle : piece.Obstacles)
        Obstacles.push_back({place(obstacle.From), place(obstacle.To), obstacle.Radius * Length(Vec3(placement[0]))});
    for (Outline shore : piece.Shores) {
        std::ranges::transform(shore, shore.begin(), place);
        // A mirroring placement would put the land on the right of the outline, so the points are
        // reversed to keep it on the left.
        if (glm::determinant(placement) < 0)
            std::ranges::reverse(shore);
        Shores.push_back(std::move(shore));
    }
}

std::vector<Mat4> Assembly::Placements(const DataNode& part) {
    Vec3 at = part.ValueOr("at", Vec3(0));
    if (const DataNode* stand = part.Find("stand")) {
        const Vec2 spot = stand->As<Vec2>();
        at += Vec3(spot.x, GroundAt(spot), spot.y);
    }
    // This is recorded before scattering, so the part's own scattered copies keep out of it too.
    if (const DataNode* room = part.Find("room"))
        Taken.push_back({{at.x, at.z}, room->As<float>()});

    const DataNode* scatter = part.Find("scatter");
    std::vector placements = scatter ? Scatter(*scatter, at) : std::vector{ComposeMatrix(at, Unturned, Vec3(1))};
    // Multiplied on the right, the turn and scale act about the part's own origin and leave its
    // position alone.
    for (Mat4& placement : placements)
        placement *= ComposeMatrix(Vec3(0), ReadTurn(part), part.ValueOr("scale", Vec3(1)));

    // From here on steps are multiplied on the left and move whole placements about the assembly's
    // origin. They multiply up: a count of 3, a ring of 4 and a mirror in x give 24 copies. Ground
    // height and room are not worked out again for these copies.
    if (const DataNode* repeat = part.Find("repeat")) {
        repeat->AllowOnly({"count", "step", "turn"});
        Repeat(placements, ReadCount(*repeat, "count", 0, 1),
               ComposeMatrix(repeat->ValueOr("step", Vec3(0)), ReadTurn(*repeat), Vec3(1)));
    }
    const int ring = ReadCount(part, "ring", 1, 1);
    Repeat(placements, ring, ComposeMatrix(Vec3(0), Yaw(360.0f / float(ring)), Vec3(1)));
    if (const DataNode* mirror = part.Find("mirror"))
        Mirror(placements, *mirror);
    return placements;
}

std::vector<Mat4> Assembly::Scatter(const DataNode& rules, Vec3 centre) {
    constexpr float ClumpReach = 3; // In rooms.
    // Each clump starts at the emptiest of several spots, or they would often crowd one side of an island.
    constexpr int ClumpChoices = 4;

    rules.AllowOnly({"count", "clump", "radius", "inland", "room", "size"});
    const int clump = ReadCount(rules, "clump", 1, 1);
    const float room = rules.ValueOr("room", 0.0f);
    const Vec2 sizes = rules.ValueOr("size", Vec2(1));
    const auto inland = rules.Find("inland") ? std::optional(rules.Require("inland").As<Vec2>()) : std::nullopt;

    std::vector<Mat4> placements;
    for (int clumps = ReadCount(rules, "count", 0, 1); clumps > 0; --clumps) {
        Plot area{{centre.x, centre.z}, rules.ValueOr("radius", 6.5f)};
        for (int member = 0; member < clump; ++member) {
            const float size = Draws.Float(sizes.x, sizes.y);
            // The first member of a clump searches the whole radius, and each later one searches
            // within three rooms of the member before it.
            const auto spot = FindSpot(area, room * size, inland, member == 0 ? ClumpChoices : 1);
            // A full area ends only this clump, so fewer copies than count times clump may come
            // out.
            if (!spot)
                break;
            const Vec3 position(spot->x, centre.y + GroundAt(*spot), spot->y);
            placements.push_back(ComposeMatrix(position, Yaw(Draws.Float(0, 360)), Vec3(size)));
            Taken.push_back({*spot, room * size});
            area = {*spot, room * ClumpReach};
        }
    }
    return placements;
}

// Tries random spots until enough of them qualify or the attempts run out, and returns the
// roomiest, or nothing if none qualified. With nothing taken yet every spot has infinite room, and
// the last one tried wins the tie.
std::optional<Vec2> Assembly::FindSpot(const Plot& area, float room, std::optional<Vec2> inland, int choices) {
    constexpr int Attempts = 150;
    std::optional<Vec2> best;
    float mostRoom = 0;
    for (int attempt = 0; attempt < Attempts && choices > 0; ++attempt) {
        const Vec2 spot = area.Centre + Draws.InsideCircle() * area.Radius;
        const float free = RoomAt(spot);
        if (free < room || (inland && !IsLevelGround(spot, *inland)))
            continue;
        --choices;
        if (free >= mostRoom) {
            best = spot;
            mostRoom = free;
        }
    }
    return best;
}

// The distance to the edge of the nearest plot, negative inside one. Asking for at least a spot's
// own room therefore keeps the two circles from overlapping.
float Assembly::RoomAt(Vec2 point) const {
    float room = INFINITY;
    for (const Plot& plot : Taken)
        room = std::min(room, Distance(point, plot.Centre) - plot.Radius);
    return room;
}

bool Assembly::IsLevelGround(Vec2 point, Vec2 inland) const {
    constexpr float Step = 0.07f;
    constexpr float Foot = 0.18f;
    constexpr std::array<Vec2, 4> Feet{{{Foot, 0}, {-Foot, 0}, {0, Foot}, {0, -Foot}}};
    // Without land there is no edge to measure from, so the inland range is ignored.
    if (Lands.empty())
        return true;
    // Depth is measured on the first land only, while the cliff test sees the highest of all
    // lands, so the rim of a plateau on an island is noticed.
    const float depth = Lands.front().Inland(point);
    const auto isOnCliff = [&](Vec2 foot) { return std::abs(GroundAt(point + foot) - GroundAt(point)) > Step; };
    return depth >= inland.x && depth <= inland.y && std::ranges::none_of(Feet, isOnCliff);
}

float Assembly::GroundAt(Vec2 point) const {
    float height = 0;
    for (const Landform& land : Lands)
        height = std::max(height, land.HeightAt(point));
    return height;
}

} // namespace skerrow
