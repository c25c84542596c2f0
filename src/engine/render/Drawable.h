#pragma once

#include "engine/render/Material.h"
#include "engine/render/Quads.h"
#include "engine/scene/Component.h"

#include <span>

namespace skerrow {

struct CameraPass;

/// Something in the world that cameras draw while it is enabled: a mesh, a ribbon, a sprite or the sea.
class Drawable : public Component {
    REFLECTED(Drawable);

public:
    /// Without one, a mesh is lit and opaque, and a ribbon or sprite is blended by its alpha.
    Held<skerrow::Material> Material;
    /// Values that replace the material's for this drawable alone. They cost no extra draw call.
    MaterialValues Overrides;

    /// Whether some camera had it in view after the late updates of the last frame, judged on where things stand
    /// rather than where they are drawn; this needs no window. When that changes, the components of its object get
    /// OnBecameVisible or OnBecameInvisible. Disabling it makes it unseen without a word.
    bool IsVisible() const { return Visible; }

    /// The override, else the material's value, else the fallback.
    Color GetColor(std::string_view name, Color fallback = Color::White) const;
    float GetNumber(std::string_view name, float fallback) const;

    virtual Bounds WorldBounds() const = 0;

    /// Adds itself to the pass of a camera that sees its bounds.
    virtual void Submit(CameraPass& pass) const = 0;

    /// Adds what it does to the sea around it, which a camera may see without seeing the drawable.
    virtual void SubmitToSea(CameraPass&) const {}

    /// The enabled drawables on active objects.
    static std::span<Drawable* const> All();

    /// Brings IsVisible up to date and tells the objects.
    static void UpdateVisibility();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// "_Color" times "_MainColor".
    Color Tint() const;

    /// The material's texture and blending, for drawables that are made of quads.
    QuadStyle MaterialQuadStyle() const;

private:
    std::size_t PlaceInList = 0;
    bool Visible = false;
};

} // namespace skerrow
