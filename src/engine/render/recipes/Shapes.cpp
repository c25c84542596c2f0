/*
 * Builds each shape from facets, mostly by lofting a skin through a row of cross-sections. Lathes,
 * tubes and rocks take their sections from Circle, a hull from HullSection and a prism from its
 * outline. The sections of one shape need equally many points, listed the same way round, because
 * the loft joins them point by point. Leaves and sails are put together from single four-cornered
 * pieces instead. Nothing is kept between calls, so equal input gives equal facets.
 */
#include "engine/render/recipes/Shapes.h"

#include <algorithm>
#include <cmath>

namespace skerrow {

namespace {

/// Starts half a side round, so that a flat side faces forward and four sides make an upright square.
Section Circle(Vec3 centre, float radius, int sides, Vec3 right = {1, 0, 0}, Vec3 forward = {0, 0, 1}) {
    // The radius reaches to the corners and not to the flat sides: four sides with a radius of 0.5
    // make a square about 0.71 wide.
    Section circle;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * Pi * (float(side) + 0.5f) / float(sides);
        circle.push_back(centre + radius * (right * std::sin(angle) + forward * std::cos(angle)));
    }
    return circle;
}

Section Reversed(Section section) {
    std::ranges::reverse(section);
    return section;
}

Facets SkinJoints(std::span<const Section> sections, std::span<const Joint> joints, bool capped) {
    Facets facets;
    // Band 0 lies between the first two sections and takes the second joint's paint. The first
    // joint's paint is used only for the cap.
    facets.AddLoft(sections, [&](size_t band, size_t) { return joints[band + 1].Paint; });
    if (capped) {
        // The first cap is reversed so that it faces the opposite way from the last one, out of
        // the solid.
        facets.AddFan(Reversed(sections.front()), joints.front().Paint);
        facets.AddFan(sections.back(), joints.back().Paint);
    }
    return facets;
}

/// The hull's cross-section at a share of its length from the stern: up the starboard side, over the deck, down to
/// port.
Section HullSection(const HullShape& hull, float along, float raised) {
    constexpr float Widest = 0.42f;
    constexpr float Draught = 0.05f;
    constexpr float WaterLineLength = 0.84f;

    const bool aft = along < Widest;
    // toEnd is 0 at the widest section and 1 at the stern or the bow. Aft, the hull narrows to
    // SternWidth. Forward, it closes to nothing at the bow, and a higher Bluntness keeps it wide
    // for longer: with 2.4, the hull halfway to the bow still has about 81% of its width.
    const float toEnd = aft ? 1 - along / Widest : (along - Widest) / (1 - Widest);
    const float narrowing = aft ? (1 - hull.SternWidth) * toEnd * toEnd : std::pow(toEnd, hull.Bluntness);
    const float half = hull.Size.x / 2 * (1 - narrowing);
    const float side = hull.Size.y + (aft ? hull.Sheer.x : hull.Sheer.y) * toEnd * toEnd;
    const float top = side + raised;
    // Near the bow the rail would take up more than the half width, and the limit of 0 keeps the
    // two sides from crossing.
    const float inner = std::max(half * 0.95f - hull.Size.x * 0.085f, 0.0f);
    const float deck = top - hull.Well;

    const std::array<Vec2, 8> starboard{{{half * 0.7f, -Draught},
                                         {half * 0.97f, side * 0.45f},
                                         {half, side * 0.78f},
                                         {half * 0.95f, top},
                                         {inner, top},
                                         {inner, deck},
                                         {inner * 0.6f, deck},
                                         {inner * 0.2f, deck}}};
    const auto place = [&](Vec2 point, float hand) {
        // The hull is 84% of its length at the water and below, and full length from Size.y up, so
        // both ends lean outwards. For a length of 10 that is -4.2 to 4.2 at y = 0 and -5 to 5 at
        // the rail.
        const float rake = glm::mix(WaterLineLength, 1.0f, std::clamp(point.y / hull.Size.y, 0.0f, 1.0f));
        return Vec3(point.x * hand, point.y, (along - 0.5f) * hull.Size.z * rake);
    };
    Section section;
    for (const Vec2 point : starboard)
        section.push_back(place(point, 1));
    // Port mirrors starboard in reverse order, so point i faces point 15 - i. MakeHull relies on
    // this to find opposite points.
    for (auto point = starboard.rbegin(); point != starboard.rend(); ++point)
        section.push_back(place(*point, -1));
    return section;
}

} // namespace

Facets MakeLathe(std::span<const Joint> profile, int sides) {
    std::vector<Section> sections;
    for (const Joint& joint : profile)
        sections.push_back(Circle(joint.Centre, joint.Radius, sides));
    // A profile that ends exactly where it began closes on itself and has no ends to cap.
    const bool isRing =
        profile.front().Centre == profile.back().Centre && profile.front().Radius == profile.back().Radius;
    return SkinJoints(sections, profile, !isRing);
}

Facets MakeTube(std::span<const Joint> path, int sides) {
    std::vector<Section> sections;
    Vec3 right(1, 0, 0);
    for (size_t i = 0; i < path.size(); ++i) {
        // The heading runs from the point before to the point after, and at an end from or to the
        // end itself. The path needs at least two points.
        const Vec3 heading = glm::normalize(path[std::min(i + 1, path.size() - 1)].Centre - path[i ? i - 1 : 0].Centre);
        // Carrying the last section's axis along keeps the tube from twisting.
        if (std::abs(glm::dot(right, heading)) > 0.99f)
            right = Vec3(right.y, right.z, right.x);
        const Vec3 forward = glm::normalize(glm::cross(right, heading));
        right = glm::cross(heading, forward);
        sections.push_back(Circle(path[i].Centre, path[i].Radius, sides, right, forward));
    }
    return SkinJoints(sections, path, true);
}

Facets MakePrism(std::vector<Vec2> outline, float height, Vec2 taper, Pigment walls, Pigment top) {
    // This sums to twice the area, negative for an outline listed the other way round from Circle.
    // The square (0,0), (1,0), (1,1), (0,1) gives -2 and is reversed, so outlines may be written
    // in either direction without turning the walls inside out.
    float clockwiseArea = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        clockwiseArea += outline[i].y * next.x - outline[i].x * next.y;
    }
    if (clockwiseArea < 0)
        std::ranges::reverse(outline);

    std::array<Section, 2> sections;
    for (const Vec2 point : outline) {
        sections[0].emplace_back(point.x, 0, point.y);
        // The taper scales about the origin and not about the outline's middle, so an outline that
        // lies off the origin also leans towards it.
        sections[1].emplace_back(point.x * taper.x, height, point.y * taper.y);
    }
    Facets facets;
    facets.AddLoft(sections, [&](size_t, size_t) { return walls; });
    facets.AddPolygon(Reversed(sections[0]), walls);
    facets.AddPolygon(sections[1], top);
    return facets;
}

Facets MakeLeaf(Vec3 size, float droop, Pigment paint) {
    const Vec3 root(0);
    const Vec3 crest(0, size.y, size.z * 0.5f);
    const Vec3 tip(0, -droop, size.z);
    // This is the offset from the crest to a side corner. A size of (1, 0.2, 2) puts the corners
    // at x = 0.5 and -0.5, y = -0.02 and z = 1.12, so both halves fold down from the ridge.
    const Vec3 edge(size.x / 2, -size.x * 0.22f, size.z * 0.06f);
    Facets facets;
    facets.AddQuad(crest, tip, crest + edge, root, paint);
    // The mirrored half lists its corners the other way round, so that it faces the same way as
    // the first.
    facets.AddQuad(crest, root, crest + edge * Vec3(-1, 1, 1), tip, Shaded(paint, 0.88f));
    return facets;
}

Facets MakeHull(const HullShape& hull) {
    std::vector<Section> sections{HullSection(hull, 0, hull.Castle.y)};
    if (hull.Castle.x > 0)
        sections.push_back(HullSection(hull, hull.Castle.x, hull.Castle.y));
    const float waist = hull.Castle.x > 0 ? hull.Castle.x : 0.16f;
    // With a castle, the waist repeats the castle's last section without the raised height, which
    // makes the step down to the deck.
    for (const float along : {waist, 0.46f, 0.68f, 0.86f, 1.0f})
        sections.push_back(HullSection(hull, along, 0));

    const Pigment seam = Shaded(hull.Deck, 0.91f);
    const std::array strakes{Shaded(hull.Planks, 0.8f),  hull.Stripe, hull.Planks, hull.Rail,
                             Shaded(hull.Planks, 0.75f), hull.Deck,   seam,        hull.Deck};
    const size_t keel = sections[0].size() - 1;
    Facets facets;
    // Sides 0 to 14 mirror about side 7, so side 13 gets strake 1 like its twin. Side 15 closes
    // the loop under the hull and needs its own case, as 14 - 15 would wrap round and the index
    // would run past the eight strakes.
    facets.AddLoft(sections,
                   [&](size_t, size_t side) { return strakes[side == keel ? 0 : std::min(side, keel - 1 - side)]; });

    const Section& stern = sections[0];
    // The loft leaves the stern open, and these three strips close it up to the rail. The bow
    // needs none, since its section has no width.
    for (size_t strake = 0; strake < 3; ++strake) {
        const Vec3 port = stern[keel - strake], portAbove = stern[keel - strake - 1];
        facets.AddQuad(stern[strake], port, portAbove, stern[strake + 1], strakes[strake]);
    }
    const Vec3 railWidth(0, 0, hull.Size.x * 0.085f);
    facets.AddQuad(stern[4], stern[keel - 4], stern[keel - 4] + railWidth, stern[4] + railWidth, hull.Rail);
    return facets;
}

Facets MakeSail(const SailShape& sail) {
    const auto rows = float(sail.Panels.size());
    const auto columns = float(sail.Panels[0].size());
    const auto point = [&](size_t row, size_t column) {
        // Row 0 is the head, where up is 1, and the edge below the last row is the foot, where up
        // is 0.
        const float up = 1 - float(row) / rows;
        const float across = 2 * float(column) / columns - 1;
        // The foot flies free, which shows the cloth to a camera above whichever way the ship heads.
        const float fill = std::sin((1 - up * up) * Pi * 0.6f) * (1 - 0.4f * across * across);
        const float roach = 0.14f * (1 - up) * (1 - across * across);
        // A wide head narrows with the square of the height, which curves the sides: 0.88 still
        // leaves 97% halfway up. A head of 0.5 or less narrows evenly, with straight sides.
        return Vec3(across * sail.Size.x / 2 * glm::mix(1.0f, sail.HeadWidth, up * (sail.HeadWidth > 0.5f ? up : 1)) +
                        sail.Skew * up,
                    (up + roach) * sail.Size.y, sail.Belly * fill);
    };
    Facets facets;
    for (size_t row = 0; row < sail.Panels.size(); ++row)
        for (size_t column = 0; column < sail.Panels[row].size(); ++column)
            facets.AddSheet(point(row, column), point(row, column + 1), point(row + 1, column + 1),
                            point(row + 1, column), sail.Panels[row][column]);
    return facets;
}

Facets MakeRock(const RockShape& rock) {
    constexpr std::array<Vec2, 3> Profile{{{0.46f, -0.1f}, {0.5f, 0.42f}, {0.3f, 0.88f}}};
    std::vector<Section> sections;
    int draw = 0;
    for (const Vec2 level : Profile) {
        sections.push_back(Circle({0, level.y, 0}, level.x, rock.Sides));
        for (Vec3& point : sections.back()) {
            ++draw;
            // draw runs on through all rings, so each point has its own nudge, repeatable for a
            // seed. The lowest ring is not moved up or down and so stays level below the ground.
            const Vec3 nudge(LatticeNoise(draw, 0, rock.Seed), LatticeNoise(draw, 1, rock.Seed) * (level.y > 0),
                             LatticeNoise(draw, 2, rock.Seed));
            point = (point + nudge * rock.Roughness) * rock.Size;
        }
    }
    // The peak is repeated once per side, because the loft needs as many points here as in the
    // rings.
    sections.emplace_back(size_t(rock.Sides), Vec3(0, rock.Size.y, 0));

    Facets facets;
    facets.AddLoft(sections, [&](size_t band, size_t) {
        // There is one paint for each band between the four sections, so another level in Profile
        // needs another paint.
        return std::array{Shaded(rock.Flanks, 0.85f), rock.Flanks, rock.Top}[band];
    });
    return facets;
}

} // namespace skerrow
