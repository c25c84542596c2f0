/*
 * Turns the live particles into textured quads for one view, without changing the emitter. Draw
 * derives each particle's size, place and colour from its birth values and the lists over its
 * life, skips what has ended or is out of sight, and adds up to three quads: the streak, the
 * shadow and last the picture. Plane gives the directions a picture is laid out on, and MakeQuad
 * finds its cell in a sheet that all emitters share.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/base/Files.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Quads.h"
#include "engine/render/Quality.h"
#include "engine/render/SunLight.h"
#include "engine/ui/images/Atlas.h"

namespace skerrow {
namespace {

constexpr int SheetColumns = 8;
constexpr int SheetRows = 6;
constexpr float SheetPixelsPerUnit = 3;

/// Shares of its size by which a particle is drawn nearer the camera, so that the sea and hulls do not cut it.
constexpr float PullTowardsCamera = 0.6f;
constexpr float FlatClearance = 0.02f;
constexpr float TrailSeconds = 0.15f;
constexpr float Soot = 0.2f;
/// A shadow on the sea takes the water's own deep blue, as the hulls' do.
constexpr Color ShadowShade{0.01f, 0.07f, 0.2f, 0.5f};
/// Just above the wakes, which lie at the water's height.
constexpr float ShadowClearance = 0.006f;

const Texture& ShapeSheet() {
    // Rasterised once, at the first call, and kept from then on.
    static const Texture sheet(
        SpriteArt(Files::ContentFolder() / "sprites/particles/shapes.svg").Rasterise(SheetPixelsPerUnit),
        {.Mipmaps = true});
    return sheet;
}

Quad MakeQuad(ParticleSprite sprite, Vec3 centre, Vec3 toRight, Vec3 toTop, Color color) {
    const Vec2 cell{1.f / SheetColumns, 1.f / SheetRows};
    // Cells are numbered along the rows, so the order of ParticleSprite must match the sheet.
    // Value 26 lies in column 2 of row 3, which makes min (0.25, 0.5).
    const Vec2 min = Vec2(ToInt(sprite) % SheetColumns, ToInt(sprite) / SheetColumns) * cell;
    const Vec2 max = min + cell;
    // Both directions are half extents. The corners run from the top left by way of the top right,
    // with the smaller v at the top.
    return {{{centre - toRight + toTop, min, color},
             {centre + toRight + toTop, {max.x, min.y}, color},
             {centre + toRight - toTop, max, color},
             {centre - toRight - toTop, {min.x, max.y}, color}}};
}

/// Overexposing takes orange through yellow to white; underexposing takes it through red to soot, as fire does.
Color Heated(Color tint, float heat) {
    const auto channel = [heat](float value) {
        // The squared term lifts even a channel at zero, so strong heat whitens any tint: at heat
        // 1, 0.5 becomes 0.8 + 0.06 = 0.86 and 0 becomes 0.06.
        if (heat >= 0)
            return std::min(1.f, value * (1 + 0.6f * heat) + 0.06f * Square(heat));
        // Squaring darkens weak channels most, which leaves red standing. The share of soot is 0
        // at heat -0.45 and about 0.18 at -1.
        return Lerp(Lerp(value, Square(value), -heat), Soot, -heat / 3 - 0.15f);
    };
    return {channel(tint.R), channel(tint.G), channel(tint.B), tint.A};
}

/// Two unit vectors that a particle's picture is laid out on.
struct Plane {
    Vec3 Right;
    Vec3 Top;

    // A positive angle turns clockwise as seen: at 90 degrees Top becomes the old Right.
    Plane Turned(float sine, float cosine) const { return {Right * cosine - Top * sine, Top * cosine + Right * sine}; }
    Plane Turned(float degrees) const { return Turned(std::sin(Radians(degrees)), std::cos(Radians(degrees))); }
    // Uses the direction's parts along Right and Top as sine and cosine, which points Top along it
    // without a call to atan. A direction with no part in the plane leaves the plane as it is.
    Plane TurnedTo(Vec3 direction) const {
        const Vec2 along = Normalized(Vec2(Dot(direction, Right), Dot(direction, Top)));
        return along == Vec2(0) ? *this : Turned(along.x, along.y);
    }
};

} // namespace

void ParticleEmitter::Draw(const View& view, QuadList& quads) const {
    const QuadStyle style{.Picture = &ShapeSheet(), .Blend = Additive ? QuadBlend::Additive : QuadBlend::Alpha};
    const QuadStyle shadowStyle{.Picture = &ShapeSheet()};
    const Mat4 toWorld = SpaceToWorld();
    const float worldPerUnit = Length(Vec3(toWorld[0]));
    const Vec3 drift = Drift * CurrentPlacement().Unit;
    const bool level = Align == ParticleAlign::Flat || Align == ParticleAlign::Heading;
    const bool alongPath = Align == ParticleAlign::Motion || Align == ParticleAlign::Heading;
    const Plane facing = level ? Plane{Axis::Right, Axis::Forward} : Plane{view.Right, view.Up};

    // Low suns would stretch shadows off the screen; they stay within a little more than the height.
    const Lighting light = SunLight::CurrentLighting();
    const float shadowAlpha = Quality::Shadows() ? Shadow * light.ShadowStrength * ShadowShade.A : 0;
    // Offset for each unit of height: a sun towards (0.8, 0.6, 0) gives -0.8 / 0.6, so a bird 3
    // units up has its shadow 4 units away.
    const Vec3 shadowReach = -WithY(light.ToSun, 0) / std::max(light.ToSun.y, 0.6f);

    for (std::size_t i = 0; i < Swarm.Count(); ++i) {
        // Ended particles can still be in the swarm here, waiting to be removed.
        if (Swarm.Remaining[i] <= 0)
            continue;
        const float age = Swarm.Age(i);
        const float life = age / Swarm.Lifetimes[i];
        const float size = Swarm.Sizes[i] * worldPerUnit * SampleOverLife(Growth, life, 1.f);
        const Vec3 velocity = TransformVector(toWorld, Swarm.Velocities[i] + drift);
        // A particle of size 0.2 and Aspect 1 at speed 10 with Stretch 0.05 is 0.2 + 0.5 = 0.7
        // high.
        const float height = size * Aspect + (Stretch > 0 ? Stretch * Length(velocity) : 0);
        Vec3 centre = TransformPoint(toWorld, Swarm.Positions[i]);
        if (size <= 0 || !view.Sees(centre, std::max(size, height)))
            continue;

        // Shifts only the drawn place; the swarm keeps the real one.
        if (level)
            centre.y += FlatClearance;
        else
            centre -=
                (view.Orthographic ? view.Forward : Normalized(centre - view.Position)) * (size * PullTowardsCamera);

        Color color = Swarm.StartColors[i] * SampleOverLife(ColorOverLife, life, Color::White);
        if (!Heat.empty())
            color = color * Heated(Look.Tint, SampleOverLife(Heat, life, 0.f));
        color.A *= SampleOverLife(Fade, life, 1.f);

        if (Trails) {
            const Plane streak = facing.TurnedTo(velocity);
            // The streak runs from the particle back over at most the last 0.15 seconds, 1.5 units
            // at speed 10. Limiting it to the age keeps a newborn's streak from reaching back past
            // its start.
            const Vec3 half = velocity * (std::min(age, TrailSeconds) / 2);
            quads.Add(style, MakeQuad(ParticleSprite::Ray, centre - half, streak.Right * (size / 3), -half, color));
        }

        const Plane plane =
            alongPath ? facing.TurnedTo(velocity) : facing.Turned(Swarm.Rolls[i] + Swarm.Spins[i] * age);
        // The variation shifts the phase, so that particles born together do not turn in step.
        // With Flutter 1 and variation 0, the age 0.25 gives turn 0, and the width shrinks to 0.35
        // of the size, never to nothing.
        const float turn = Flutter > 0 ? std::abs(std::cos(2 * Pi * (Flutter * age + Swarm.Variations[i]))) : 1;
        const float width = size * Lerp(0.35f, 1, turn);
        if (shadowAlpha > 0 && centre.y > 0) {
            const Vec3 under = WithY(centre + shadowReach * centre.y, ShadowClearance);
            // Upright pictures are laid down on the world's axes for their shadow, since their own
            // plane faces the camera; level ones keep their turn.
            const Plane ground = level ? plane : Plane{Axis::Right, Axis::Forward};
            quads.Add(shadowStyle, MakeQuad(Sprite, under, ground.Right * (width / 2), ground.Top * (height / 2),
                                            ShadowShade.WithAlpha(shadowAlpha * color.A)));
        }
        quads.Add(style, MakeQuad(Sprite, centre, plane.Right * (width / 2), plane.Top * (height / 2), color));
    }
}

} // namespace skerrow
