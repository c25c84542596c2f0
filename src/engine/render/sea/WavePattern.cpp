/*
 * Paints the tiling water picture from seven random grids, each repeating after a whole number of
 * cells, which is what makes the edges meet. Each pixel's position is first bent by two noises, so
 * that the grids do not show, and then read from the other five. Painting ahead leaves its result
 * in one shared future, which the next request empties.
 */
#include "engine/render/sea/WavePattern.h"

#include "engine/base/Bands.h"
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <random>
#include <vector>

namespace skerrow {
namespace {

constexpr int PatternSize = 384;
constexpr int MostPaintingThreads = 8;
/// Painting ahead, it has time, and leaves the other cores to opening the window.
constexpr int MostThreadsAhead = 3;

/// A random point of the unit square for each cell of a grid that repeats.
class Lattice {
public:
    Lattice(glm::ivec2 cells, unsigned seed) : Cells(cells), Points(static_cast<std::size_t>(cells.x) * cells.y) {
        // A fixed seed and plain remainders give the same points on each run and platform, which
        // the standard's distributions do not promise.
        std::mt19937 random(seed);
        for (Vec2& point : Points) {
            point.x = static_cast<float>(random() % 1024) / 1024;
            point.y = static_cast<float>(random() % 1024) / 1024;
        }
    }

    /// Smooth noise within about -1..1.
    float Noise(Vec2 uv) const {
        const Vec2 position = uv * Vec2(Cells);
        const glm::ivec2 cell(glm::floor(position));
        const Vec2 inside = position - Vec2(cell);
        // This curve is flat at 0 and 1 and gives 0.5 halfway, so that neighbouring cells join
        // without a crease.
        const Vec2 blend = inside * inside * inside * (inside * (inside * 6.f - 15.f) + 10.f);
        const auto slope = [&](int x, int y) {
            // Each corner's random vector sets a slope that is 0 at the corner itself, so the
            // noise passes through 0 there.
            return Dot(PointOf(cell + glm::ivec2(x, y)) * 2.f - 1.f, inside - Vec2(x, y));
        };
        return 1.8f * glm::mix(glm::mix(slope(0, 0), slope(1, 0), blend.x), glm::mix(slope(0, 1), slope(1, 1), blend.x),
                               blend.y);
    }

    /// 1 on the borders between the points' territories and 0 well inside them, with rounded corners.
    float Net(Vec2 uv) const {
        const Vec2 position = uv * Vec2(Cells);
        const glm::ivec2 cell(glm::floor(position));
        float total = 0;
        float strongest = 0;
        for (int y = -1; y <= 1; ++y) {
            for (int x = -1; x <= 1; ++x) {
                const glm::ivec2 neighbour = cell + glm::ivec2(x, y);
                // Kept within 0.15 to 0.85 of the cell, so that points of neighbouring cells stay
                // at least 0.3 apart.
                const Vec2 point = Vec2(neighbour) + 0.15f + 0.7f * PointOf(neighbour);
                const float pull = std::exp(-6 * Distance(position, point));
                total += pull;
                strongest = std::max(strongest, pull);
            }
        }
        // Beside one point its pull is nearly the whole total and the result nears 0. Two equal
        // pulls give 0.75, and three give 1.
        return (1 - strongest / total) * 1.5f;
    }

    /// One arched wavelet in each cell: up to 1 along its crest, and down to -1 in the trough before it.
    float Wavelets(Vec2 uv) const {
        const Vec2 position = uv * Vec2(Cells);
        const glm::ivec2 cell(glm::floor(position));
        float crest = 0;
        float trough = 0;
        for (int y = -1; y <= 1; ++y) {
            for (int x = -1; x <= 1; ++x) {
                const glm::ivec2 neighbour = cell + glm::ivec2(x, y);
                const Vec2 point = PointOf(neighbour);
                const Vec2 gap = position - Vec2(neighbour) - point * Vec2(1, 0.7f);
                // Half the wavelet's length, from 0.3 to 0.55 of a cell. Multiplying by 37 and
                // keeping the fraction draws a second, seemingly unrelated number from the same
                // point.
                const float along = gap.x / (0.3f + 0.25f * glm::fract(point.x * 37));
                const float taper = 1 - Square(along);
                // The root bends the crest into an arch, and the 0.08 rounds its top, which would
                // otherwise be a sharp corner.
                const float above = gap.y + 0.2f * std::sqrt(Square(along) + 0.08f);
                crest = std::max(crest, taper - std::abs(above) / 0.075f);
                trough = std::max(trough, taper - Square((above + 0.17f) / 0.24f));
            }
        }
        // The trough gives way to any crest, also a neighbour's: at a crest of 0.1 it keeps 0.6 of
        // its depth, and from 0.25 on nothing.
        return crest - trough * Clamp01(1 - 4 * crest);
    }

private:
    Vec2 PointOf(glm::ivec2 cell) const {
        // The remainder of a negative number is negative, so Cells is added first: with 4 cells,
        // -1 becomes 3 and 4 becomes 0. This holds down to -Cells.
        const glm::ivec2 wrapped = (cell + Cells) % Cells;
        return Points[static_cast<std::size_t>(wrapped.y) * Cells.x + wrapped.x];
    }

    glm::ivec2 Cells;
    std::vector<Vec2> Points;
};

std::future<Image> PaintedAhead;

Image Paint(int mostThreads) {
    const Lattice bendX({7, 7}, 1), bendY({9, 6}, 2);
    const Lattice swells({4, 9}, 3), chop({9, 20}, 4), ripples({26, 34}, 5), net({13, 15}, 6), wavelets({6, 9}, 7);

    Image pattern(PatternSize, PatternSize);
    const auto paintRows = [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            for (int x = 0; x < PatternSize; ++x) {
                const Vec2 uv = Vec2(x, y) / static_cast<float>(PatternSize);
                const Vec2 bend = 0.022f * Vec2(bendX.Noise(uv), bendY.Noise(uv));
                // The bend itself repeats, so wrapping the bent position keeps the picture tiling.
                const Vec2 bent = glm::fract(uv + bend);
                pattern.At(x, y) = Pixel::From({0.5f + 0.38f * swells.Noise(bent) + 0.2f * chop.Noise(bent),
                                                net.Net(bent), 0.5f + 0.5f * ripples.Noise(bent),
                                                0.5f + 0.5f * wavelets.Wavelets(glm::fract(uv + 0.4f * bend))});
            }
        }
    };
    // It is painted while the game starts, so several cores take a band of rows each.
    DoInBands(PatternSize, mostThreads, paintRows);
    return pattern;
}

} // namespace

Image PaintWavePattern() {
    // Taking the result leaves the future invalid, so a later call paints afresh. If painting
    // ahead threw, the exception comes out here.
    return PaintedAhead.valid() ? PaintedAhead.get() : Paint(MostPaintingThreads);
}

void PaintWavePatternAhead() {
    // The explicit policy starts a thread at once; the default one may put the work off until the
    // result is asked for.
    if (!PaintedAhead.valid())
        PaintedAhead = std::async(std::launch::async, Paint, MostThreadsAhead);
}

} // namespace skerrow
