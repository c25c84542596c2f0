/*
 * Turns a model's name and palette, or a mesh set by hand, into draws for a camera's pass.
 * GetShape finds or builds the Shape when it is first needed, and renderers of the same model and
 * palette share it through Known. Submit queues the mesh and perhaps a blob shadow; SubmitToSea
 * queues foam and shadow casters, which can matter while the mesh itself is out of view. Both rely
 * on MakeDraw to decide whether the mesh counts as opaque.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Pictures.h"
#include "engine/render/recipes/Model.h"
#include "engine/render/sea/ShoreMap.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <map>

namespace skerrow {

// Model and Palette come first because make_shared fills them by position.
struct MeshRenderer::Shape {
    std::string Model;
    std::string Palette;
    MeshHandle Geometry;
    Bounds Extent{};
    std::optional<ShoreMap> Shores;
    std::optional<ShoreMap> Waterline;

    void Take(MeshHandle mesh) {
        Geometry = std::move(mesh);
        if (!Geometry)
            return;
        Extent = Geometry->MeasureBounds();
        if (std::vector<ShoreMap::Edge> edges = ShoreMap::WaterlineOf(*Geometry); !edges.empty())
            Waterline.emplace(std::move(edges));
    }

    /// A model that cannot be built is reported once, and is then drawn as nothing.
    void Build() {
        try {
            const auto model = LoadModel(Model, Palette);
            // Offshore reads the Waterline that Take works out, so Take must come first.
            Take(model->Geometry);
            if (std::vector<ShoreMap::Edge> edges = ShoreMap::EdgesOf(model->Shores); !edges.empty()) {
                std::vector<ShoreMap::Edge> offshore = Offshore(edges);
                Shores.emplace(std::move(edges), std::move(offshore));
            }
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }

    /// Where jetties' piles, boats and rocks stand in the water off a shore, to foam as the shore does.
    std::vector<ShoreMap::Edge> Offshore(std::span<const ShoreMap::Edge> shore) const {
        // The land's own waterline runs along its shore, a little inland or out.
        constexpr float AlongTheShore = 0.15f;
        std::vector<ShoreMap::Edge> offshore;
        if (!Waterline)
            return offshore;
        // An edge counts as offshore when its middle lies at least 0.15 from every shore edge.
        // Squares are compared, so the limit is 0.0225.
        for (const ShoreMap::Edge& edge : Waterline->AllEdges()) {
            const Vec2 middle = (edge.From + edge.To) / 2.f;
            if (std::ranges::none_of(shore, [&](const auto& land) {
                    return ShoreMap::SquaredDistance(middle, land) < Square(AlongTheShore);
                }))
                offshore.push_back(edge);
        }
        return offshore;
    }

    static std::shared_ptr<const Shape> Of(const std::string& model, const std::string& palette) {
        std::shared_ptr<Shape>& shape = Known[{model, palette}];
        if (!shape) {
            // The shape is in Known before it is built, so a model that fails is not tried again
            // while it stays there.
            shape = std::make_shared<Shape>(model, palette);
            if (!model.empty())
                shape->Build();
        }
        return shape;
    }

    static inline std::map<std::pair<std::string, std::string>, std::shared_ptr<Shape>> Known;
    static inline const ResetHook Forget{[] { Known.clear(); }};
};

REFLECT(MeshRenderer, Drawable, FIELDS(Model, Palette, CastShadows, Foam));

const MeshRenderer::Shape& MeshRenderer::GetShape() const {
    // A shape from SetMesh carries the names that the renderer had then, so it stays until Model
    // or Palette changes. Revision 0 makes WorldBounds measure the new shape even if the object
    // has not moved.
    if (!Current || Current->Model != Model || Current->Palette != Palette) {
        Current = Shape::Of(Model, Palette);
        LastBoundsRevision = 0;
    }
    return *Current;
}

void MeshRenderer::KeepWhatTheSceneHolds() {
    for (const MeshRenderer* renderer : Scene::FindAll<MeshRenderer>(Inactive::Include))
        renderer->GetShape();
    // A count of 1 means that Known alone holds the shape, which is why the renderers take up
    // their current ones first. Shapes hold geometry, so they go before the models.
    std::erase_if(Shape::Known, [](const auto& known) { return known.second.use_count() == 1; });
    ForgetUnheldModels();
}

const MeshHandle& MeshRenderer::GetMesh() const {
    return GetShape().Geometry;
}

void MeshRenderer::SetMesh(MeshHandle mesh) {
    // With a name left in Model, GetShape would go back to that model at the next call.
    Model.clear();
    auto shape = std::make_shared<Shape>(Model, Palette);
    shape->Take(std::move(mesh));
    Current = std::move(shape);
    LastBoundsRevision = 0;
}

Bounds MeshRenderer::LocalBounds() const {
    return GetShape().Extent;
}

Bounds MeshRenderer::WorldBounds() const {
    // This must come before the revision check, because GetShape may take up a new shape and set
    // LastBoundsRevision to 0.
    const Bounds local = LocalBounds();
    if (const uint32_t revision = Self().PoseRevision(); revision != LastBoundsRevision) {
        LastWorldBounds = local.Transformed(Self().WorldMatrix());
        LastBoundsRevision = revision;
    }
    return LastWorldBounds;
}

MeshDraw MeshRenderer::MakeDraw() const {
    MeshDraw draw{.LocalToWorld = Self().WorldMatrix(), .Tint = Tint(), .Saturation = GetNumber("_Saturation", 1)};
    MeshStyle& style = draw.Style;
    style.Geometry = GetMesh().get();
    // Mirroring turns triangles inside out: a scale of (-1, 1, 1) has a negative determinant,
    // while two mirrored axes cancel out.
    style.Mirrored = glm::determinant(glm::mat3(draw.LocalToWorld)) < 0;
    if (Material) {
        const skerrow::Material& material = *Material;
        style.Picture = material.GetTexture().get();
        style.UvTransform = Vec4(material.TextureScale, material.TextureOffset);
        style.Shader = material.Shader;
        style.Blend = material.Blend;
        style.TwoSided = material.TwoSided;
    }
    // A see-through tint or a rim needs blending even if the material says opaque. That also moves
    // the draw to Translucent and keeps it from casting a shadow.
    if (style.Blend == Blending::Opaque && (draw.Tint.A < 1 || style.Shader == Shading::Rim))
        style.Blend = Blending::Alpha;
    return draw;
}

void MeshRenderer::Submit(CameraPass& pass) const {
    if (!GetMesh())
        return;
    const MeshDraw draw = MakeDraw();
    (draw.Style.Blend == Blending::Opaque ? pass.Opaque : pass.Translucent).push_back(draw);
    if (pass.BlobShadows && CastShadows && draw.Style.Blend == Blending::Opaque)
        SubmitBlob(pass);
}

void MeshRenderer::SubmitBlob(CameraPass& pass) const {
    constexpr float SmallestReach = 0.1f;
    constexpr float LargestReach = 3;
    constexpr float Spread = 1.45f;
    constexpr Color Shade{0.01f, 0.07f, 0.2f, 0.36f};

    const Mat4& pose = Self().WorldMatrix();
    const Bounds bounds = LocalBounds();
    // The pose's x and z axes are flattened, so the blob lies level under a tilted object.
    const Vec3 across = WithY(pose[0], 0) * bounds.Extents().x;
    const Vec3 along = WithY(pose[2], 0) * bounds.Extents().z;
    const float reach = std::max(Length(across), Length(along));
    // Most of the bulk lies low, under thin masts.
    const Vec3 centre = TransformPoint(pose, WithY(bounds.Centre(), Lerp(bounds.Min.y, bounds.Max.y, 0.25f)));
    const float height = centre.y - pass.Sea->Height;
    if (GetShape().Shores || Foam || reach < SmallestReach || reach > LargestReach || height < -SmallestReach)
        return;

    const Vec3 toSun = pass.Light.ToSun;
    // The blob slides away from the sun with height: at height 2 and ToSun (0.6, 0.8, 0) it moves
    // 1.5 towards -x. The floor of 0.5 keeps a low sun from throwing it far off, and 0.004 lifts
    // it off the sea's plane.
    const Vec3 fallsOn = WithY(centre - toSun * (height / std::max(toSun.y, 0.5f)), pass.Sea->Height + 0.004f);
    pass.Scenery.AddCentred({.Picture = &Pictures::SoftDisc()}, fallsOn, across * Spread, along * Spread,
                            Shade.WithAlpha(Shade.A * pass.Light.ShadowStrength));
}

void MeshRenderer::SubmitToSea(CameraPass& pass) const {
    /// How far below the sea a hull may ride in the swell, and how much deeper the foam has faded out.
    constexpr float SwellDepth = 0.25f;
    constexpr float FoamFadeDepth = 0.9f;

    const Shape& shape = GetShape();
    // Land or a wreck that goes down takes its foam under with it; a hull that rides the swell keeps its own.
    const float sunk = pass.Sea->Height - Self().Position().y - SwellDepth;
    // With the sea at 0 and the object at -0.7, sunk is 0.45 and the foam has half its strength.
    // From -1.15 down there is none.
    const float strength = Clamp01(1 - sunk / FoamFadeDepth);
    // Shores win where the model has them; the waterline stands in when it has none and Foam is
    // on.
    if (const std::optional<ShoreMap>& shore = shape.Shores || !Foam ? shape.Shores : shape.Waterline;
        shore && strength > 0) {
        if (std::optional<ShoreDraw> draw = shore->Place(Self().WorldMatrix(), pass.Sea->Nearby)) {
            draw->Strength = strength;
            pass.Shores.push_back(*draw);
        }
    }
    // This asks the sun's view, not the camera's, since something out of sight can throw its
    // shadow into the picture.
    if (pass.SunEye && CastShadows && shape.Geometry && pass.SunEye->Sees(WorldBounds())) {
        if (const MeshDraw draw = MakeDraw(); draw.Style.Blend == Blending::Opaque)
            pass.ShadowCasters.push_back(
                {.Style = {.Geometry = draw.Style.Geometry}, .LocalToWorld = draw.LocalToWorld});
    }
}

// Empty names pass, as a renderer may do without a model or a palette.
const ContentRule ModelsExist("Models", [](ContentCheck& check) {
    for (const MeshRenderer* renderer : check.All<MeshRenderer>()) {
        check.Expect(renderer->Model.empty() || HasModel(renderer->Model), *renderer,
                     fmt::format("there is no model '{}'", renderer->Model));
        check.Expect(renderer->Palette.empty() || HasPalette(renderer->Palette), *renderer,
                     fmt::format("there is no palette '{}'", renderer->Palette));
    }
});

} // namespace skerrow
