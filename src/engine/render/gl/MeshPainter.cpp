/*
 * Draws lists of meshes with instancing: neighbours of equal style become one call. For each list,
 * UploadInstances writes all the per-copy data into one buffer, ForEachRun splits the list, and
 * DrawInstances points the attributes at the run's part of that buffer. A mesh's own vertices are
 * uploaded when it is first drawn and kept with the mesh. DrawShadowMap must come before Draw in a
 * pass with a sun, since lit meshes then read the map from the shadow unit.
 */
#include "engine/render/gl/MeshPainter.h"

#include "engine/render/gl/Surface.h"

namespace skerrow::gl {
namespace {

// Models are flat-shaded, so lighting their vertices gives the same picture as lighting each pixel.
constexpr ShaderText MeshShader{R"(
layout(location = 0) in vec3 Position;
layout(location = 1) in vec3 Normal;
layout(location = 2) in vec4 Color;
layout(location = 3) in vec3 UvAndGlow;
layout(location = 4) in mat3x4 Rows;
layout(location = 7) in vec4 Tint;
layout(location = 8) in vec2 SaturationAndCover;
uniform vec4 UvTransform;

#ifndef DEPTH_ONLY
out vec4 Lit;
#endif
#ifdef TEXTURED
out vec2 Uv;
#endif
#ifdef SHADOWED
out vec3 Sunlight;
out vec3 ShadowPoint;
#endif

void main() {
    vec3 world = vec4(Position, 1.0) * Rows;
    gl_Position = WorldToClip * vec4(world, 1.0);
#ifndef DEPTH_ONLY
    mat3 axes = mat3(Rows);
    vec3 squaredScale = axes[0] * axes[0] + axes[1] * axes[1] + axes[2] * axes[2];
    vec3 normal = normalize((Normal / max(squaredScale, 1e-12)) * axes);
    vec3 paint = mix(vec3(0.2 + Brightness(Color.rgb)), Color.rgb, SaturationAndCover.x) * Tint.rgb;
    float alpha = Color.a * Tint.a;
    float fog = FogAt(gl_Position.w);

#if defined(RIM)
    float rim = 1.0 - abs(dot(normal, normalize(EyePosition - world)));
    vec3 color = Tint.rgb + 0.4 * rim * rim;
    alpha *= 0.22 + 0.78 * rim * rim;
#elif defined(UNLIT)
    vec3 color = paint;
#else
    float glow = UvAndGlow.z;
    vec3 sunlight = paint * Sun * max(dot(normal, ToSun), 0.0) * (1.0 - glow);
    vec3 color = paint * mix(mix(GroundAmbient, SkyAmbient, 0.5 + 0.5 * normal.y), vec3(1.0), glow) + sunlight;
#ifdef SHADOWED
    Sunlight = sunlight * (1.0 - fog) * alpha;
    ShadowPoint = (WorldToShadow * vec4(world + 0.035 * normal + 0.02 * ToSun, 1.0)).xyz;
#endif
#endif

    Lit = vec4(mix(color, FogColor.rgb, fog), SaturationAndCover.y) * alpha;
#ifdef TEXTURED
    Uv = UvAndGlow.xy * UvTransform.xy + UvTransform.zw;
#endif
#endif
}
)",
                                R"(
#ifdef DEPTH_ONLY
void main() {}
#else
in vec4 Lit;
out vec4 Result;
#ifdef TEXTURED
in vec2 Uv;
uniform sampler2D Picture;
#endif
#ifdef SHADOWED
in vec3 Sunlight;
in vec3 ShadowPoint;
#endif

void main() {
    Result = Lit;
#ifdef SHADOWED
    Result.rgb -= Sunlight * ShadeAt(ShadowPoint);
#endif
#ifdef TEXTURED
    Result *= texture(Picture, Uv);
#endif
}
#endif
)"};

// Locations 4 to 8 in the shader: the matrix takes 4, 5 and 6, the tint 7, and saturation with
// cover 8. Instance keeps its fields in the same order.
constexpr GLuint FirstInstanceAttribute = 4;
constexpr GLuint InstanceAttributes = 5;

struct Vertex {
    Vec3 Position;
    Vec3 Normal;
    Pixel Paint;
    Vec3 UvAndGlow;
};

template <typename T>
T ItemOr(const std::vector<T>& items, std::size_t index, T fallback) {
    // A mesh may leave out normals, colours, coordinates or glows, or have fewer of them than
    // positions.
    return index < items.size() ? items[index] : fallback;
}

struct UploadedMesh : GpuResource {
    explicit UploadedMesh(const Mesh& mesh) {
        std::vector<Vertex> vertices(mesh.Positions.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            // A mesh without coordinates of its own takes a picture as if laid on it from above, as the sea is seen.
            const Vec3 position = mesh.Positions[i];
            vertices[i] = {position, ItemOr(mesh.Normals, i, {0, 1, 0}),
                           Pixel::From(ItemOr(mesh.Colors, i, Color::White)),
                           Vec3(ItemOr(mesh.Uvs, i, {position.x, position.z}), ItemOr(mesh.Glows, i, 0.f))};
        }
        // The vertex array must be bound first, because it records the index buffer and the
        // attributes set below.
        glBindVertexArray(Layout);
        Fill(GL_ELEMENT_ARRAY_BUFFER, Indices, mesh.Indices, GL_STATIC_DRAW);
        Fill(GL_ARRAY_BUFFER, Vertices, vertices, GL_STATIC_DRAW);
        PointAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
        PointAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Normal));
        PointAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Paint));
        PointAttribute(3, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, UvAndGlow));
        // These attributes advance once per copy and not per vertex. Their pointers are left to
        // DrawInstances, since they change with each run.
        for (GLuint i = 0; i < InstanceAttributes; ++i)
            glVertexAttribDivisor(FirstInstanceAttribute + i, 1);
    }

    VertexArray Layout;
    Buffer Vertices;
    Buffer Indices;
};

void BindMesh(const Mesh& mesh) {
    std::unique_ptr<GpuResource>& slot = mesh.Uploaded.Resource;
    // A layout from a context that was given up is built again. The old names then skip their
    // deletion, which could otherwise hit new objects with the same numbers.
    if (!slot || !static_cast<UploadedMesh&>(*slot).Layout.IsAlive())
        slot = std::make_unique<UploadedMesh>(mesh);
    glBindVertexArray(static_cast<UploadedMesh&>(*slot).Layout);
}

/// Calls draw(style, first, count) for each run of one style.
void ForEachRun(std::span<const MeshDraw> draws, auto draw) {
    // Only neighbours are joined, so the order of drawing is kept: styles A, A, B, A give three
    // runs, of 2, 1 and 1. The caller's sorting decides how few calls are made.
    for (std::size_t first = 0, end = 0; first < draws.size(); first = end) {
        while (++end < draws.size() && draws[end].Style == draws[first].Style) {
        }
        draw(draws[first].Style, first, end - first);
    }
}

unsigned FeaturesOf(const MeshStyle& style, const CameraPass& pass) {
    const unsigned picture = style.Picture ? Textured : 0u;
    switch (style.Shader) {
    case Shading::Unlit: return picture | Unlit;
    case Shading::Rim: return picture | Rim;
    case Shading::Lit: break;
    }
    // Only lit meshes take shadows. The unlit and rim branches of the shader never write the
    // sunlight that the shadow would take away.
    return pass.SunEye ? picture | Shadowed : picture;
}

} // namespace

MeshPainter::ShadowMap::ShadowMap(int size) : Size(size) {
    AllocateTexture(Depths, GL_DEPTH_COMPONENT16, size, size);
    // The shader's sampler2DShadow needs this mode, in which a read returns how far the point
    // passes the depth comparison and not the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, Target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Depths, 0);
}

MeshPainter::MeshPainter(DrawStats& stats) : Stats(stats), Shader(MeshShader) {}

void MeshPainter::DrawShadowMap(const CameraPass& pass) {
    if (!pass.SunEye)
        return;
    const int size = static_cast<int>(pass.SunEye->PixelSize.x);
    // The map is kept from pass to pass and made again only when the sun's view changes its size.
    if (!Shadows || Shadows->Size != size)
        Shadows.emplace(size);
    glBindFramebuffer(GL_FRAMEBUFFER, Shadows->Target);
    glViewport(0, 0, size, size);
    // Clearing obeys the depth mask, which Draw leaves off after a blended run.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Pushes the stored depths slightly away from the sun, so that surfaces do not speckle
    // themselves with shadow.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 2);

    Shader.Use(DepthOnly);
    // No flip is applied here, even when the camera draws into a target. SetScene builds
    // WorldToShadow without one too, and the two must agree.
    Shader.Set("WorldToClip", pass.SunEye->WorldToClip);
    UploadInstances(pass.ShadowCasters);
    ForEachRun(pass.ShadowCasters, [&](const MeshStyle& style, std::size_t first, std::size_t count) {
        DrawInstances(*style.Geometry, first, count);
    });

    glDisable(GL_POLYGON_OFFSET_FILL);
    BindTexture(ShadowUnit, Shadows->Depths);
}

void MeshPainter::Draw(const CameraPass& pass, std::span<const MeshDraw> draws) {
    if (draws.empty())
        return;
    UploadInstances(draws);
    glEnable(GL_DEPTH_TEST);
    std::optional<unsigned> featuresInUse;
    ForEachRun(draws, [&](const MeshStyle& style, std::size_t first, std::size_t count) {
        // Uniforms belong to a program, so the scene is set again after each switch of variant.
        // The empty optional makes the first run always do this.
        if (const unsigned features = FeaturesOf(style, pass); features != featuresInUse) {
            featuresInUse = features;
            Shader.Use(features);
            Shader.SetScene(pass);
        }
        if (style.Picture) {
            BindTexture(PictureUnit, *style.Picture);
            Shader.Set("UvTransform", style.UvTransform);
        }
        Switch(GL_BLEND, style.Blend != Blending::Opaque);
        // Blended meshes are tested against depth but do not write it, so they cannot hide what is
        // drawn after them.
        glDepthMask(style.Blend == Blending::Opaque);
        Switch(GL_CULL_FACE, !style.TwoSided);
        // A mirrored mesh reverses its winding, and so does the upside-down drawing into a target.
        // Clockwise is the front with neither or both, counterclockwise with just one.
        glFrontFace(style.Mirrored == (pass.Target != nullptr) ? GL_CW : GL_CCW);
        Switch(GL_SCISSOR_TEST, style.Scissor.has_value());
        if (const std::optional<PixelBox>& box = style.Scissor)
            glScissor(box->X, box->Y, box->Width, box->Height);
        DrawInstances(*style.Geometry, first, count);
    });
    // A box left on would also cut later clears and draws.
    glDisable(GL_SCISSOR_TEST);
}

void MeshPainter::UploadInstances(std::span<const MeshDraw> draws) {
    Instances.clear();
    for (const MeshDraw& draw : draws) {
        // The last row of a mesh's matrix is always 0, 0, 0, 1, so three rows are enough. The
        // transpose makes them columns, which is how Mat4 is indexed.
        const Mat4 rows = glm::transpose(draw.LocalToWorld);
        // The shader multiplies cover into the alpha it writes but not into the colour. An
        // additive mesh with an alpha of 0.5 thus writes half its colour and an alpha of 0.
        const float cover = draw.Style.Blend == Blending::Additive ? 0 : 1;
        Instances.push_back({{rows[0], rows[1], rows[2]}, draw.Tint, {draw.Saturation, cover}});
    }
    Fill(GL_ARRAY_BUFFER, InstanceBuffer, Instances, GL_STREAM_DRAW);
}

void MeshPainter::DrawInstances(const Mesh& mesh, std::size_t first, std::size_t count) {
    BindMesh(mesh);
    // An attribute takes the buffer bound when its pointer is set, and a first upload in BindMesh
    // leaves the mesh's vertices bound.
    glBindBuffer(GL_ARRAY_BUFFER, InstanceBuffer);
    for (GLuint i = 0; i < InstanceAttributes; ++i) {
        // OpenGL ES 3.0 cannot start at a later instance, so the pointers start there instead. For
        // a run that begins at draw 10, the tint is read from 10 * sizeof(Instance) + 3 *
        // sizeof(Vec4).
        PointAttribute(FirstInstanceAttribute + i, i + 1 < InstanceAttributes ? 4 : 2, GL_FLOAT, sizeof(Instance),
                       first * sizeof(Instance) + i * sizeof(Vec4));
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.Indices.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++Stats.DrawCalls;
    Stats.Triangles += static_cast<int>(mesh.TriangleCount() * count);
}

} // namespace skerrow::gl
