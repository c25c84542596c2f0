/*
 * Paints the water as a single flat quad around the eye and leaves its whole look to the fragment
 * shader. That shader combines two drifting layers of one repeating wave pattern with a small
 * top-down picture of the nearby shores, which Prepare redraws for each pass that has a sea.
 * Prepare must run before the pass binds its target, since it switches framebuffer and viewport;
 * Draw must follow it, since it relies on the textures left on their units. The water is opaque
 * and writes depth, so what is drawn later is hidden beneath it.
 */
#include "engine/render/gl/SeaPainter.h"

#include "engine/render/Quality.h"
#include "engine/render/gl/Surface.h"
#include "engine/render/sea/WavePattern.h"

#include <array>

namespace skerrow::gl {
namespace {

// Places a shore's picture as a parallelogram: Origin is one corner and Edges holds its two sides,
// all in clip space. Red and blue hold closeness to land, and Scale steepens their fall from 1: at
// a scale of 2, a closeness of 0.8 becomes 1 - 0.2 * 2 = 0.6, while 1 stays 1. Scales below 1
// change nothing, and values that fall below zero are stored as zero.
constexpr ShaderText ShoreText{R"(
layout(location = 0) in vec2 Corner;
uniform vec2 Origin;
uniform vec4 Edges;
out vec2 Uv;

void main() {
    Uv = Corner;
    gl_Position = vec4(Origin + Corner.x * Edges.xy + Corner.y * Edges.zw, 0.0, 1.0);
}
)",
                               R"(
in vec2 Uv;
out vec4 Result;
uniform sampler2D Picture;
uniform float Scale;
uniform float Strength;

void main() {
    // Shallows grow with the land, but foam is as wide around a scaled-up island as around any other.
    Result = texture(Picture, Uv);
    Result.rb = 1.0 - (1.0 - Result.rb) * max(Scale, 1.0);
    Result *= Strength;
}
)"};

// The quad reaches HeightAndReach.y to each side of the eye, so it travels with the camera, while
// the pattern is placed by position and stays put in the world. Shore coordinates run from 0 to 1
// across the nearby patch; beyond it the clamped texture repeats its clear border, which reads as
// open water. The broad layer is sampled first because it bends the coordinates of the fine one,
// and its red channel then drives swell, crests and surf alike.
constexpr ShaderText WaterText{R"(
layout(location = 0) in vec2 Corner;
uniform vec2 HeightAndReach;
uniform vec4 LayerScales;
uniform vec4 LayerOffsets;
uniform vec3 NearbyCentreAndSide;
out vec4 LayerUvs;
out vec3 ShoreUvAndDepth;
#ifdef SHADOWED
out vec3 ShadowPoint;
#endif

void main() {
    vec2 point = EyePosition.xz + (Corner * 2.0 - 1.0) * HeightAndReach.y;
    vec4 world = vec4(point.x, HeightAndReach.x, point.y, 1.0);
    gl_Position = WorldToClip * world;
    LayerUvs = point.xyxy * LayerScales + LayerOffsets;
    ShoreUvAndDepth = vec3((point - NearbyCentreAndSide.xy) / NearbyCentreAndSide.z + 0.5, gl_Position.w);
#ifdef SHADOWED
    ShadowPoint = (WorldToShadow * world).xyz;
#endif
}
)",
                               R"(
in vec4 LayerUvs;
in vec3 ShoreUvAndDepth;
#ifdef SHADOWED
in vec3 ShadowPoint;
#endif
out vec4 Result;
uniform sampler2D Pattern;
uniform sampler2D Shores;
uniform vec3 Deep;
uniform vec3 Shallow;
uniform vec3 Crest;
uniform vec3 Foam;
uniform float WavePower;
uniform float Surge;
uniform vec2 DetailRamp;

void main() {
#ifdef UNFILTERED
    // The broad layer is smooth and drawn at about a texel to a pixel, so its nearest texel does as well as four.
    ivec2 size = textureSize(Pattern, 0);
    vec3 broad = texelFetch(Pattern, min(ivec2(fract(LayerUvs.xy) * vec2(size)), size - 1), 0).rgb;
#else
    vec3 broad = texture(Pattern, LayerUvs.xy).rgb;
#endif
    vec4 fine = texture(Pattern, LayerUvs.zw + (broad.rb - 0.5) * vec2(0.03, 0.007));
    vec3 shore = texture(Shores, ShoreUvAndDepth.xy).rgb;
    float depth = ShoreUvAndDepth.z;

    // The pattern has no mipmaps, which are slow in software; it fades before it would shimmer.
    float detail = clamp(depth * DetailRamp.x + DetailRamp.y, 0.0, 1.0);
    float power = WavePower * detail;
    float swell = broad.r - 0.5;
    float wave = 0.8 * swell + fine.r - 0.5;

    float shallows = clamp(shore.g * (1.0 + 0.4 * swell), 0.0, 1.0);
    shallows = shallows * (0.25 + 0.67 * shallows) + 0.08 * Ramp(0.6, 0.63, shallows + 0.12 * wave);
    float sky = 0.1 + 0.22 * Ramp(5.0, 22.0, depth);
    float bands = 0.2 * swell + 0.05 * Ramp(0.04, 0.055, wave) - 0.04 * Ramp(-0.13, -0.145, wave);

    // Wavelets rise and sink as the swell passes under them.
    float rise = Ramp(0.42, 0.78, broad.r) * (1.0 - shore.g);
    float crest = Ramp(0.0, 0.07, fine.a - 1.02 + 0.42 * rise);
    bands += 0.5 * min(fine.a - 0.5, 0.0) * rise;
    vec3 color = mix(Deep, Shallow, sky + (1.0 - sky) * shallows + bands * power);

    float net = Ramp(0.72, 0.95, fine.g + 0.3 * swell) * (0.02 + 0.16 * shallows);
    float glint = Ramp(0.8, 0.97, fine.g) * Ramp(0.74, 0.86, broad.b);
    color = mix(color, Crest, min((net + 0.55 * crest + glint) * power, 1.0));

    // A solid line hugs the shore, and thinner ones roll in towards it, past whatever stands in the water off it.
    float uneven = 0.04 * (fine.b - 0.5) + 0.1 * swell;
    float ragged = 1.0 - shore.r + uneven;
    float fromLand = 1.0 - shore.b;
    float roll = fract((fromLand + uneven) * 3.6 + Surge);
    float breaker = Ramp(0.0, 0.04, roll) * Ramp(0.04, 0.0, roll - 0.5 * shore.b * fine.r - 0.2 * fine.g + 0.1);
    float lap = abs(fract(Surge + broad.r) - 0.5);
    // The line is thin and unbroken where it touches the land, and frays into lace as it spills out over the water.
    float spill = ragged - 0.024 - 0.07 * lap - 0.05 * fine.g * fine.g;
    float surf = Ramp(0.01, 0.0, spill);
    float lace = Ramp(0.085, 0.0, spill) * Ramp(0.33, 0.48, fine.b + 0.35 * fine.g - 0.3 * Ramp(0.0, 0.085, spill));
    surf = max(surf, 0.85 * lace);
    // Breakers roll in over shallows, so a rock on a narrow shoal has few.
    breaker *= Ramp(0.7, 0.15, fromLand) * Ramp(0.25, 0.8, shore.g) * 0.85;
    color = mix(color, Foam, max(max(surf, 0.26 * Ramp(0.3, 0.0, ragged)), breaker));

#ifdef SHADOWED
    color *= 1.0 - vec3(0.46, 0.38, 0.27) * ShadeAt(ShadowPoint + vec3(0.002 * wave, 0.0, 0.0));
#endif
    Result = vec4(mix(color, FogColor.rgb, FogAt(depth)), 1.0);
}
)"};

constexpr int ShoresSize = 384;
constexpr float FarthestWater = 600;

/// World units that one tile of the pattern covers in each layer; the negative one mirrors the fine layer.
constexpr glm::dvec2 BroadTile{17, 15};
constexpr glm::dvec2 FineTile{-7.3, 6.7};
constexpr double SurgesPerSecond = 0.22;

/// Waves begin to fade at the first distance and are gone at the second.
constexpr float DetailFadeStart = 16;
constexpr float DetailFadeEnd = 70;

// The pattern repeats with every tile, so whole tiles can be dropped. Doing so in doubles keeps
// the offset small and exact enough for a float however far the sea has drifted: with a tile of
// 17, no origin and a drift of 35.7, -2.1 tiles become 0.9.
Vec2 LayerOffset(const SeaDraw& sea, glm::dvec2 tile, glm::dvec2 driftShare) {
    return Vec2(glm::fract(-(glm::dvec2(sea.PatternOrigin) + sea.Drift * driftShare) / tile));
}

} // namespace

SeaPainter::SeaPainter(DrawStats& stats) : Stats(stats), WaterShader(WaterText), ShoreShader(ShoreText) {
    glBindVertexArray(Layout);
    // The corners are in triangle strip order and double as texture coordinates from 0 to 1. Both
    // shaders stretch this same square.
    Fill(GL_ARRAY_BUFFER, Corners, std::array<Vec2, 4>{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, GL_STATIC_DRAW);
    PointAttribute(0, 2, GL_FLOAT, sizeof(Vec2), 0);

    // Its alpha is data, so it cannot go through Texture, which would multiply that into the colours.
    const Image pattern = PaintWavePattern();
    AllocateTexture(Pattern, GL_RGBA8, pattern.Width, pattern.Height, {.Repeat = true});
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pattern.Width, pattern.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pattern.Pixels.data());

    // Without Repeat the texture clamps to its edge, which the clear border made in GatherShores
    // depends on.
    AllocateTexture(Shores, GL_RGBA8, ShoresSize, ShoresSize);
    glBindFramebuffer(GL_FRAMEBUFFER, ShoresTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Shores, 0);
}

void SeaPainter::Prepare(const CameraPass& pass) {
    // Bound even without a sea, because foam quads read the pattern too.
    BindTexture(PatternUnit, Pattern);
    if (!pass.Sea)
        return;
    GatherShores(pass);
    BindTexture(ShoresUnit, Shores);
}

void SeaPainter::GatherShores(const CameraPass& pass) {
    glBindFramebuffer(GL_FRAMEBUFFER, ShoresTarget);
    // The clear comes before the scissor is switched on; otherwise the border would keep its old
    // contents.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // The outermost pixels stay clear, since all water beyond the picture reads them.
    glViewport(0, 0, ShoresSize, ShoresSize);
    glScissor(1, 1, ShoresSize - 2, ShoresSize - 2);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Each channel keeps the largest value drawn there, so overlapping shores merge, in any order,
    // without adding up to more than either.
    glBlendEquation(GL_MAX);

    ShoreShader.Use();
    const SeaPatch& patch = pass.Sea->Nearby;
    // Clip space is 2 wide. For a patch 200 units across, a point 100 units from its centre lands
    // at 100 * 0.01 = 1, the edge.
    const float toClip = 2 / patch.Side;
    for (const ShoreDraw& shore : pass.Shores) {
        BindTexture(PictureUnit, *shore.Closeness);
        ShoreShader.Set("Origin", (shore.Origin - patch.Centre) * toClip);
        ShoreShader.Set("Edges", Vec4(shore.AlongU, shore.AlongV) * toClip);
        ShoreShader.Set("Scale", shore.Scale);
        ShoreShader.Set("Strength", shore.Strength);
        DrawUnitSquare();
    }
    // Later painters set a blend function but not the equation, and a scissor left on would crop
    // their clears and draws.
    glBlendEquation(GL_FUNC_ADD);
    glDisable(GL_SCISSOR_TEST);
}

void SeaPainter::Draw(const CameraPass& pass) {
    if (!pass.Sea)
        return;
    const SeaDraw& sea = *pass.Sea;
    // Without a sun eye the shadow code is left out of the variant altogether.
    WaterShader.Use((pass.SunEye ? Shadowed : 0u) | (Quality::Level() == 0 ? Unfiltered : 0u));
    WaterShader.SetScene(pass);
    WaterShader.Set("HeightAndReach", Vec2(sea.Height, std::min(pass.FarClip, FarthestWater)));
    WaterShader.Set("LayerScales", Vec4(1.0 / BroadTile, 1.0 / FineTile));
    // The layers take different shares of the drift, so they slide across each other instead of
    // moving as one sheet.
    WaterShader.Set("LayerOffsets", Vec4(LayerOffset(sea, BroadTile, {1, 1}), LayerOffset(sea, FineTile, {-0.7, 0.3})));
    WaterShader.Set("NearbyCentreAndSide", Vec3(sea.Nearby.Centre, sea.Nearby.Side));
    WaterShader.Set("Deep", sea.Deep);
    WaterShader.Set("Shallow", sea.Shallow);
    WaterShader.Set("Crest", sea.Crest);
    WaterShader.Set("Foam", sea.Foam);
    WaterShader.Set("WavePower", sea.WavePower);
    // The shader adds this inside fract, so the jump from 1 back to 0 does not show. After 10
    // seconds, 2.2 surges leave a phase of 0.2.
    WaterShader.Set("Surge", static_cast<float>(glm::fract(sea.Time * SurgesPerSecond)));
    // Gives the shader a slope and an offset for the fade: at a depth of 43 it gets (70 - 43) / 54
    // = 0.5.
    WaterShader.Set("DetailRamp", Vec2(-1, DetailFadeEnd) / (DetailFadeEnd - DetailFadeStart));

    glEnable(GL_DEPTH_TEST);
    // Gathering the shores switches blending on and the depth test off, and quads switch depth
    // writes off, so all three are set again here.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawUnitSquare();
}

void SeaPainter::DrawUnitSquare() {
    // The sides of a shore's picture can run either way round, so culling might drop it.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(Layout);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++Stats.DrawCalls;
    Stats.Triangles += 2;
}

} // namespace skerrow::gl
