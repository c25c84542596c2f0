/*
 * Measures how far each pixel around a piece of land lies from its edges, and turns those
 * distances into the strengths of foam and shallows. The edges come from outlines or from cutting
 * a mesh. The constructor fixes the widths and the picture's frame from the extent of the edges,
 * and Paint relies on both. Place tests the land against the patch first, so the costly picture is
 * painted only once land comes near, and then kept.
 */
#include "engine/render/sea/ShoreMap.h"

#include "engine/base/Bands.h"

#include <algorithm>
#include <limits>

namespace skerrow {
namespace {

constexpr float PixelsPerUnit = 14;
// Reached at about 27.4 units; longer land gets coarser pixels instead of more of them.
constexpr int MostPixels = 384;
constexpr int MostPaintingThreads = 4;
constexpr float WidestShallows = 3.6f;
/// Land narrower than this stands on a fainter shoal the smaller it is, so that a lone rock is not ringed like an
/// island.
constexpr float FullShoalAcross = 4;
/// Foam hugs small things more closely than an island, so that a rock or a chest in deep water wears a collar of it
/// rather than a white halo.
constexpr float NarrowestFoam = 0.35f;
constexpr float FoamPerAcross = 0.25f;
constexpr float OffshoreShallowsWidth = 0.45f;
constexpr float OffshoreShallowsPeak = 0.35f;

} // namespace

float ShoreMap::SquaredDistance(Vec2 point, const Edge& edge) {
    const Vec2 along = edge.To - edge.From;
    // The clamp makes points beyond an end measure to that end. The tiny addend keeps an edge of
    // no length from dividing by zero; it then counts as the point From.
    const float share = Clamp01(Dot(point - edge.From, along) / (SqrLength(along) + 1e-12f));
    const Vec2 gap = point - edge.From - along * share;
    return Dot(gap, gap);
}

std::vector<ShoreMap::Edge> ShoreMap::EdgesOf(std::span<const std::vector<Vec2>> outlines) {
    std::vector<Edge> edges;
    for (const std::vector<Vec2>& outline : outlines) {
        // The remainder joins the last point back to the first, so outlines must not repeat their
        // first point at the end.
        for (std::size_t i = 0; i < outline.size(); ++i)
            edges.push_back({outline[i], outline[(i + 1) % outline.size()]});
    }
    return edges;
}

std::vector<ShoreMap::Edge> ShoreMap::WaterlineOf(const Mesh& mesh) {
    // Slightly above the water, so that land which only stands on it is cut too.
    constexpr float Level = 0.005f;
    std::vector<Edge> edges;
    for (std::size_t first = 0; first + 2 < mesh.Indices.size(); first += 3) {
        Vec2 crossings[2];
        int count = 0;
        for (std::size_t side = 0; side < 3; ++side) {
            const Vec3 a = mesh.Positions[mesh.Indices[first + side]];
            const Vec3 b = mesh.Positions[mesh.Indices[first + (side + 1) % 3]];
            // Each corner is either below the level or not, so a triangle has no crossings or
            // exactly two, and the array cannot overflow. The heights differ here, so the division
            // is sound: from -0.095 to 0.105 the share is 0.1 / 0.2 = 0.5.
            if ((a.y < Level) != (b.y < Level))
                crossings[count++] = OnWater(glm::mix(a, b, (Level - a.y) / (b.y - a.y)));
        }
        if (count == 2)
            edges.push_back({crossings[0], crossings[1]});
    }
    return edges;
}

ShoreMap::ShoreMap(std::vector<Edge> shore, std::vector<Edge> offshore)
    : Edges(std::move(shore)), ShoreEdges(Edges.size()) {
    // Appended only after ShoreEdges has taken the count, which also needs Edges to be declared
    // before it.
    Edges.insert(Edges.end(), offshore.begin(), offshore.end());
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Edge& edge : Edges) {
        low = glm::min(low, glm::min(edge.From, edge.To));
        high = glm::max(high, glm::max(edge.From, edge.To));
    }
    const float across = Length(high - low);
    // Land 2 across gets shallows 0.9 wide, a peak of 0.65 and foam 0.85 wide; from 8 across the
    // shallows stay at 3.6. The lower limits keep the widths above zero, as Paint divides by them.
    ShallowsWidth = std::clamp(std::min(0.8f + 0.35f * across, 0.45f * across), 2 / PixelsPerUnit, WidestShallows);
    ShallowsPeak = std::min(0.3f + 0.7f * across / FullShoalAcross, 1.f);
    FoamWidth = std::clamp(NarrowestFoam + FoamPerAcross * across, NarrowestFoam, FoamReach);
    const float margin = std::max(ShallowsWidth, FoamWidth) + 2 / PixelsPerUnit;
    Low = low - margin;
    Size = high - low + 2 * margin;
}

std::optional<ShoreDraw> ShoreMap::Place(const Mat4& localToWorld, const SeaPatch& patch) const {
    const Vec2 origin = OnWater(localToWorld * Vec4(Low.x, 0, Low.y, 1));
    const Vec2 alongU = OnWater(localToWorld[0]) * Size.x;
    const Vec2 alongV = OnWater(localToWorld[2]) * Size.y;
    // The distance between the centres, less half of both extents along each world axis. A picture
    // 10 wide, centred 20 from a patch of side 18, leaves 20 - 14 = 6 and is dropped. Turned land
    // is tested by its bounding box, so it may pass without touching, but is not lost while it
    // overlaps.
    const Vec2 gap = glm::abs(origin + (alongU + alongV) / 2.f - patch.Centre) -
                     (glm::abs(alongU) + glm::abs(alongV) + patch.Side) / 2.f;
    if (gap.x > 0 || gap.y > 0)
        return std::nullopt;
    const float scale = (Length(alongU) / Size.x + Length(alongV) / Size.y) / 2;
    // The draw refers to the texture that this map owns, so the map must outlive it.
    return ShoreDraw{&Closeness(), origin, alongU, alongV, scale};
}

const Texture& ShoreMap::Closeness() const {
    if (!Painted)
        Painted = std::make_unique<Texture>(Paint());
    return *Painted;
}

Image ShoreMap::Paint() const {
    const glm::ivec2 pixels = glm::min(glm::ivec2(Size * PixelsPerUnit), MostPixels);
    // Taken for each axis, because the limit may cut only one: 10 by 30 units give 140 by 384
    // pixels.
    const Vec2 step = Size / Vec2(pixels);
    const auto pixelAt = [&](Vec2 point) { return glm::clamp(glm::ivec2((point - Low) / step), {0, 0}, pixels - 1); };

    const float shoreReach = std::max(ShallowsWidth, FoamWidth);
    const std::size_t count = static_cast<std::size_t>(pixels.x) * pixels.y;
    // Distances start at the reach, so pixels that no edge comes near hold that limit.
    std::vector<float> nearestShore(count, Square(shoreReach));
    std::vector<float> nearestOffshore(count, Square(FoamWidth));
    Image picture(pixels.x, pixels.y);
    // A long coast has thousands of edges, and the sea waits for its picture before it can draw, so several cores
    // take a band of rows each.
    DoInBands(pixels.y, MostPaintingThreads, [&](int firstRow, int endRow) {
        // Each band goes through all the edges but writes only its own rows, so the threads need
        // no lock.
        for (std::size_t index = 0; index < Edges.size(); ++index) {
            const Edge& edge = Edges[index];
            const bool ofShore = index < ShoreEdges;
            std::vector<float>& nearest = ofShore ? nearestShore : nearestOffshore;
            const float reach = ofShore ? shoreReach : FoamWidth;
            const glm::ivec2 first = pixelAt(glm::min(edge.From, edge.To) - reach);
            const glm::ivec2 last = pixelAt(glm::max(edge.From, edge.To) + reach);
            for (int y = std::max(first.y, firstRow); y <= std::min(last.y, endRow - 1); ++y) {
                for (int x = first.x; x <= last.x; ++x) {
                    float& best = nearest[static_cast<std::size_t>(y) * pixels.x + x];
                    // Measured from the pixel's centre and compared as squares, which leaves one
                    // root for each list and pixel, taken below.
                    best = std::min(best, SquaredDistance(Low + (Vec2(x, y) + 0.5f) * step, edge));
                }
            }
        }
        for (std::size_t pixel = static_cast<std::size_t>(firstRow) * pixels.x;
             pixel < static_cast<std::size_t>(endRow) * pixels.x; ++pixel) {
            const float shore = std::sqrt(nearestShore[pixel]);
            const float offshore = std::sqrt(nearestOffshore[pixel]);
            // With foam 1.2 wide, shallows 3.6 wide and a peak of 1, a pixel 0.9 from the shore
            // and 0.3 from a pile gets red 0.75, green 0.75 and blue 0.25. The larger shoal wins
            // rather than the sum.
            const float shallows = std::max(ShallowsPeak * (1 - shore / ShallowsWidth),
                                            OffshoreShallowsPeak * (1 - offshore / OffshoreShallowsWidth));
            picture.Pixels[pixel] =
                Pixel::From({1 - std::min(shore, offshore) / FoamWidth, shallows, 1 - shore / FoamWidth});
        }
    });
    return picture;
}

} // namespace skerrow
