/*
 * Compiles variants of one pair of shader texts and gives them the values that a camera pass
 * shares. Use picks the variant for a set of feature bits, building it the first time it is asked
 * for, and makes it current. SetScene then fills in the camera, light, fog and shadow uniforms, so
 * it must follow Use. A driver that rejects a shader ends in an exception that carries its log.
 */
#include "engine/render/gl/Program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

namespace skerrow::gl {
namespace {

// The position of a name is its bit in the features: 3 defines TEXTURED and SHADOWED. Changing the
// order means changing the feature flags with it.
constexpr std::array FeatureMacros = {"TEXTURED", "SHADOWED", "UNLIT",      "RIM",       "CLIPPED",
                                      "GREY",     "FOAM",     "DEPTH_ONLY", "UNFILTERED"};

constexpr std::string_view SharedText = R"(
precision highp float;

uniform mat4 WorldToClip;
uniform vec3 EyePosition;
uniform vec3 ToSun;
uniform vec3 Sun;
uniform vec3 SkyAmbient;
uniform vec3 GroundAmbient;
uniform vec4 FogColor;
uniform vec2 FogRamp;

float FogAt(float depth) {
    return clamp(depth * FogRamp.x + FogRamp.y, 0.0, 1.0) * FogColor.a;
}

float Brightness(vec3 color) {
    return dot(color, vec3(0.3, 0.59, 0.11));
}

// A cheaper smoothstep.
float Ramp(float from, float to, float value) {
    return clamp((value - from) * (1.0 / (to - from)), 0.0, 1.0);
}

#ifdef SHADOWED
uniform mat4 WorldToShadow;
uniform vec2 ShadowSoftnessAndStrength;
uniform highp sampler2DShadow ShadowMap;

float ShadeAt(vec3 point) {
    float reach = ShadowSoftnessAndStrength.x;
    float lit = texture(ShadowMap, point + vec3(reach, 0.4 * reach, 0.0))
              + texture(ShadowMap, point + vec3(-reach, -0.4 * reach, 0.0))
              + texture(ShadowMap, point + vec3(-0.4 * reach, reach, 0.0))
              + texture(ShadowMap, point + vec3(0.4 * reach, -reach, 0.0));
    vec3 fromCentre = abs(point - 0.5);
    float inside = Ramp(0.5, 0.47, max(max(fromCentre.x, fromCentre.y), fromCentre.z));
    return (1.0 - 0.25 * lit) * inside * ShadowSoftnessAndStrength.y;
}
#endif
)";

void AttachShader(GLuint program, GLenum stage, unsigned features, std::string_view body) {
    // The version has to be the first line of a shader, and the macros must precede the shared
    // text, which already tests SHADOWED.
    std::string text = "#version 300 es\n";
    for (std::size_t bit = 0; bit < FeatureMacros.size(); ++bit) {
        if (features >> bit & 1u)
            text += fmt::format("#define {}\n", FeatureMacros[bit]);
    }
    text.append(SharedText).append(body);

    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, so its status can still be read below, and
    // it goes when the program does.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("The graphics driver cannot compile a shader: {}", log.data()));
    }
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("The graphics driver cannot link a shader: {}", log.data()));
    }
}

} // namespace

Program::~Program() {
    for (const auto& [features, program] : Variants)
        glDeleteProgram(program);
}

void Program::Use(unsigned features) {
    // Each set of features is compiled once. A new entry means a pause for the driver at its first
    // use.
    const auto [variant, isNew] = Variants.try_emplace(features);
    if (isNew) {
        variant->second = glCreateProgram();
        AttachShader(variant->second, GL_VERTEX_SHADER, features, Text.Vertex);
        AttachShader(variant->second, GL_FRAGMENT_SHADER, features, Text.Fragment);
        Link(variant->second);
    }
    Current = variant->second;
    glUseProgram(Current);
    if (isNew) {
        // A sampler's unit stays with its program, so it is set once per variant, after
        // glUseProgram because glUniform1i writes to the program in use.
        glUniform1i(Find("Picture"), PictureUnit);
        glUniform1i(Find("Pattern"), PatternUnit);
        glUniform1i(Find("Shores"), ShoresUnit);
        glUniform1i(Find("ShadowMap"), ShadowUnit);
    }
}

void Program::SetScene(const CameraPass& pass) const {
    // Targets are drawn upside down, which puts their top row first like that of any other texture.
    const Mat4 flip = ComposeMatrix({0, 0, 0}, Quat(1, 0, 0, 0), Vec3(1, pass.Target ? -1 : 1, 1));
    Set("WorldToClip", flip * pass.Eye.WorldToClip);
    Set("EyePosition", pass.Eye.Position);

    const Lighting& light = pass.Light;
    Set("ToSun", light.ToSun);
    Set("Sun", light.Sun);
    Set("SkyAmbient", light.SkyAmbient);
    Set("GroundAmbient", light.GroundAmbient);
    Set("FogColor", light.FogColor);
    // FogAt computes depth * x + y. Fog from 20 to 120 gives x = 0.01 and y = -0.2, so a depth of
    // 70 is half fogged. The lower limit avoids a division by zero when start and end are equal.
    Set("FogRamp", Vec2(1, -light.FogStart) / std::max(light.FogEnd - light.FogStart, 0.001f));

    if (pass.SunEye) {
        // Clip positions run from -1 to 1 and texture positions from 0 to 1, so each axis is
        // halved and moved by 0.5, depth included.
        const Mat4 clipToTexture = ComposeMatrix(Vec3(0.5f), Quat(1, 0, 0, 0), Vec3(0.5f));
        Set("WorldToShadow", clipToTexture * pass.SunEye->WorldToClip);
        // The softness is the width of one shadow map pixel, 1/2048 for a map of 2048, and ShadeAt
        // spreads its four reads by it.
        Set("ShadowSoftnessAndStrength", Vec2(1 / pass.SunEye->PixelSize.x, light.ShadowStrength));
    }
}

} // namespace skerrow::gl
