#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quads.h"

#include <optional>
#include <vector>

namespace skerrow {

/// A rectangle of pixels from the bottom left of a target.
struct PixelBox {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool Empty() const { return Width <= 0 || Height <= 0; }
    bool operator==(const PixelBox&) const = default;
};

/// What meshes must share to be drawn by one call.
struct MeshStyle {
    const Mesh* Geometry = nullptr;
    const Texture* Picture = nullptr;
    /// Scale in xy, offset in zw.
    Vec4 UvTransform{1, 1, 0, 0};
    Shading Shader = Shading::Lit;
    Blending Blend = Blending::Opaque;
    bool TwoSided = false;
    bool Mirrored = false;
    /// Where on the target the meshes may show; everywhere when there is none.
    std::optional<PixelBox> Scissor;

    bool operator==(const MeshStyle&) const = default;
};

struct MeshDraw {
    MeshStyle Style;
    Mat4 LocalToWorld{1};
    Color Tint;
    float Saturation = 1;
};

struct Lighting {
    Vec3 ToSun{0, 1, 0};
    Vec3 Sun{0};
    Vec3 SkyAmbient{1};
    Vec3 GroundAmbient{1};
    float ShadowStrength = 0;

    /// Alpha is how much the thickest fog hides.
    Vec4 FogColor{0};
    float FogStart = 0;
    float FogEnd = 1;
};

inline Vec2 OnWater(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 Rgb(Color color) {
    return {color.R, color.G, color.B};
}

/// A square of the water plane; its coordinates are x and z.
struct SeaPatch {
    Vec2 Centre{0};
    float Side = 1;
};

struct ShoreDraw {
    /// See ShoreMap.
    const Texture* Closeness = nullptr;
    /// The picture's corner (0, 0) on the water plane, and its edges along u and v.
    Vec2 Origin{0};
    Vec2 AlongU{0};
    Vec2 AlongV{0};
    float Scale = 1;
    /// Below 1 for land going down under the sea, whose foam and shallows fade with it.
    float Strength = 1;
};

struct SeaDraw {
    float Height = 0;
    Vec3 Deep{0};
    Vec3 Shallow{0};
    Vec3 Crest{1};
    Vec3 Foam{1};
    float WavePower = 1;
    /// Where the wave pattern is anchored, and how far the waves have travelled.
    Vec2 PatternOrigin{0};
    glm::dvec2 Drift{0};
    double Time = 0;
    /// The part of the sea that is near enough for shores and shadows.
    SeaPatch Nearby;
};

/// Everything that one camera draws in one frame, as plain data: the scene fills it in, the back end draws it.
struct CameraPass {
    View Eye;
    float FarClip = 1;
    const Texture* Target = nullptr;
    ClearMode Clear = ClearMode::Nothing;
    Color Background;
    Lighting Light;

    /// Meshes of one style lie together, so that each such run is one draw call.
    std::vector<MeshDraw> Opaque;
    /// From far to near.
    std::vector<MeshDraw> Translucent;

    /// What the sun sees, when there are real shadows.
    std::optional<View> SunEye;
    std::vector<MeshDraw> ShadowCasters;
    bool BlobShadows = false;

    std::optional<SeaDraw> Sea;
    std::vector<ShoreDraw> Shores;

    /// The sky and the blobs, and then the wakes, lie under everything translucent. Quads come last of all.
    QuadList Scenery;
    QuadList Wakes;
    QuadList Quads;
};

} // namespace skerrow
