/*
 * Fills a CameraPass with all that one camera shows in a frame. PlanPass empties the pass, adds
 * the sea, chooses the kind of shadows, and lets each drawable on a visible layer submit itself.
 * The mesh lists are sorted only when they are complete, because clipping relies on a drawable's
 * draws lying at the end of the lists until then.
 */
#include "engine/render/Culling.h"

#include "engine/render/ClipAreas.h"
#include "engine/render/Drawable.h"
#include "engine/render/Quality.h"
#include "engine/render/SunLight.h"
#include "engine/render/sea/SeaSurface.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <tuple>

namespace skerrow {
namespace {

/// Looks along the sun's rays at a patch of sea.
View SunViewOf(const SeaDraw& sea, Vec3 toSun, int mapSize) {
    constexpr float DepthMargin = 15;
    const float radius = sea.Nearby.Side * 0.6f;
    // With the sun almost overhead, the up axis would run along the line of sight and leave the
    // view's roll undefined, so the forward axis takes its place.
    const Quat rotation = Facing(-toSun, std::abs(toSun.y) > 0.99f ? Axis::Forward : Axis::Up);

    // Moving only by whole pixels of the map keeps the edges of shadows from crawling.
    const float pixel = 2 * radius / static_cast<float>(mapSize);
    // The centre is rounded in the sun's own axes, where the map's pixels lie, and then turned
    // back. A patch with side 100 has radius 60, so on a map of 1024 it moves in steps of 120 /
    // 1024, about 0.117.
    const Vec3 centre = Inverse(rotation) * Vec3(sea.Nearby.Centre.x, sea.Height, sea.Nearby.Centre.y);
    const float reach = radius + DepthMargin;
    View view = View::Looking(rotation * (glm::round(centre / pixel) * pixel), rotation,
                              glm::orthoLH_NO(-radius, radius, -radius, radius, -reach, reach));
    view.PixelSize = Vec2(static_cast<float>(mapSize));
    return view;
}

// The lists are emptied but not replaced, so a pass used again for the next frame keeps its
// memory.
void Begin(const Camera& camera, CameraPass& pass) {
    pass.Eye = camera.GetView();
    pass.FarClip = camera.FarClip;
    pass.Target = camera.Target.get();
    pass.Clear = camera.Clear;
    pass.Background = camera.Background;
    pass.Light = SunLight::CurrentLighting();
    pass.Sea.reset();
    pass.SunEye.reset();
    pass.BlobShadows = false;
    pass.Shores.clear();
    for (std::vector<MeshDraw>* draws : {&pass.Opaque, &pass.Translucent, &pass.ShadowCasters})
        draws->clear();
    for (QuadList* quads : {&pass.Scenery, &pass.Wakes, &pass.Quads})
        quads->Clear();
}

// Shadows need a sea in the pass and a perspective camera. A map size of zero selects blobs in
// place of the shadow map.
void ChooseShadows(CameraPass& pass) {
    if (!pass.Sea || pass.Eye.Orthographic || !Quality::Shadows() || pass.Light.ShadowStrength <= 0)
        return;
    if (Quality::ShadowMapSize() > 0)
        pass.SunEye = SunViewOf(*pass.Sea, pass.Light.ToSun, Quality::ShadowMapSize());
    else
        pass.BlobShadows = true;
}

void SortIntoBatches(std::vector<MeshDraw>& draws) {
    std::ranges::stable_sort(draws, {}, [](const MeshDraw& draw) {
        const MeshStyle& style = draw.Style;
        return std::tuple(style.Shader, style.Picture, style.Geometry, style.TwoSided, style.Mirrored);
    });
}

void SortFarToNear(std::vector<MeshDraw>& draws, Vec3 forward) {
    // Depth is measured from the world's origin: the eye's own position would shift every value
    // equally and leave the order as it is.
    std::ranges::stable_sort(draws, std::greater(),
                             [&](const MeshDraw& draw) { return Dot(Vec3(draw.LocalToWorld[3]), forward); });
}

} // namespace

void PlanPass(const Camera& camera, CameraPass& pass) {
    Begin(camera, pass);
    if (const SeaSurface* sea = SeaSurface::ShownIn(pass.Eye))
        sea->Surround(camera, pass);
    // Has to follow the sea, since without one in the pass no shadows are chosen.
    ChooseShadows(pass);

    for (const Drawable* drawable : Drawable::All()) {
        if (!pass.Eye.Shows(drawable->Self().Layer()))
            continue;
        if (pass.Eye.Sees(drawable->WorldBounds())) {
            // Counted just before Submit, so that Confine can tell this drawable's meshes from
            // earlier ones.
            const std::size_t opaque = pass.Opaque.size();
            const std::size_t translucent = pass.Translucent.size();
            drawable->Submit(pass);
            ClipAreas::Confine(*drawable, pass, opaque, translucent);
        }
        // Outside the bounds test on purpose of reach: a drawable out of view may still add to the
        // sea.
        if (pass.Sea)
            drawable->SubmitToSea(pass);
    }
    SortIntoBatches(pass.Opaque);
    SortIntoBatches(pass.ShadowCasters);
    SortFarToNear(pass.Translucent, pass.Eye.Forward);

    CollectQuads(QuadStage::Widgets, pass.Eye, pass.Quads);
    CollectQuads(QuadStage::Particles, pass.Eye, pass.Quads);
}

} // namespace skerrow
