#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <utility>

namespace skerrow {

struct MeshDraw;
class ShoreMap;

/// Draws a model from content/models, or any other mesh. A model that has shores gets foam and shallows around it.
class MeshRenderer : public Drawable {
    REFLECTED(MeshRenderer);

public:
    /// A recipe such as "ships/sloop" and the palette to build it in; both may be changed at any time.
    std::string Model;
    std::string Palette;
    bool CastShadows = true;
    /// Gives a model without shores, such as a rock or a wreck, foam where it passes through its own plane y = 0.
    bool Foam = false;

    /// None when there is neither a model nor a mesh.
    const MeshHandle& GetMesh() const;
    /// Draws this in place of the model. A copy of the renderer does not take it along.
    void SetMesh(MeshHandle mesh);

    /// Works out the shape of every renderer in the scene, awake or asleep, so that none is built as it wakes, and lets
    /// go of every shape and model that nothing holds any more: those of a sea that is gone, which the next may never
    /// draw again.
    static void KeepWhatTheSceneHolds();

    Bounds LocalBounds() const;
    Bounds WorldBounds() const override;
    void Submit(CameraPass& pass) const override;
    void SubmitToSea(CameraPass& pass) const override;

private:
    /// A mesh with what is worked out from it, shared by all renderers of one model.
    struct Shape;

    const Shape& GetShape() const;
    MeshDraw MakeDraw() const;
    void SubmitBlob(CameraPass& pass) const;

    mutable std::shared_ptr<const Shape> Current;
    /// The world bounds as of a pose revision of the object, which most meshes keep from frame to frame. No pose has
    /// revision 0 once it has been worked out.
    mutable Bounds LastWorldBounds{};
    mutable uint32_t LastBoundsRevision = 0;
};

/// Calls visit(renderer, point) for every vertex of every mesh that the model and its children draw, with the point in
/// world space. Boxes round a turned model's meshes stand well off it, so whatever fits a model to a frame or finds it
/// on the screen measures it by these.
template <class Visit>
void ForEachDrawnVertex(const SceneObject& model, Visit&& visit) {
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>()) {
        const MeshHandle& mesh = renderer->GetMesh();
        if (!mesh)
            continue;
        const Mat4& toWorld = renderer->Self().WorldMatrix();
        for (const Vec3 position : mesh->Positions)
            visit(std::as_const(*renderer), TransformPoint(toWorld, position));
    }
}

} // namespace skerrow
