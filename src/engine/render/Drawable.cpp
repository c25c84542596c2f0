#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Reflect.h"

#include <algorithm>

namespace skerrow {
namespace {

std::vector<Drawable*> EnabledDrawables;

bool IsSeenByAny(const Drawable& drawable, std::span<const View> views) {
    const int layer = drawable.Self().Layer();
    const Bounds bounds = drawable.WorldBounds();
    return std::ranges::any_of(views, [&](const View& view) { return view.Shows(layer) && view.Sees(bounds); });
}

/// Sight is judged where things really are, before anything is moved to where it is drawn between two steps: so the
/// game learns the same whether or not its frames are shown.
constexpr int BeforeDrawnPoses = -2000;
const FrameSystem Visibility("Visibility", Phase::Layout, &Drawable::UpdateVisibility, BeforeDrawnPoses);

} // namespace

REFLECT(Drawable, Component, FIELDS(Material, Overrides));

Color Drawable::GetColor(std::string_view name, Color fallback) const {
    return Overrides.GetColor(name, Material ? Material->GetColor(name, fallback) : fallback);
}

float Drawable::GetNumber(std::string_view name, float fallback) const {
    return Overrides.GetNumber(name, Material ? Material->GetNumber(name, fallback) : fallback);
}

Color Drawable::Tint() const {
    return GetColor("_Color") * GetColor("_MainColor");
}

QuadStyle Drawable::MaterialQuadStyle() const {
    if (!Material)
        return {};
    return {.Picture = Material->GetTexture().get(),
            .Blend = Material->Blend == Blending::Additive ? QuadBlend::Additive
                     : Material->Blend == Blending::Erase  ? QuadBlend::Erase
                                                           : QuadBlend::Alpha};
}

std::span<Drawable* const> Drawable::All() {
    return EnabledDrawables;
}

void Drawable::UpdateVisibility() {
    std::vector<View> views;
    for (const Camera* camera : Camera::AllInDrawOrder())
        views.push_back(camera->GetView());

    std::vector<Ref<Drawable>> changed;
    for (Drawable* drawable : EnabledDrawables) {
        if (IsSeenByAny(*drawable, views) != drawable->Visible)
            changed.emplace_back(drawable);
    }
    // A hook may disable or destroy any drawable, so none is told while the list is being walked.
    for (const Ref<Drawable>& drawable : changed) {
        if (!drawable || !drawable->IsLive())
            continue;
        const bool seen = IsSeenByAny(*drawable, views);
        if (std::exchange(drawable->Visible, seen) != seen)
            drawable->Self().Notify([&](Component& told) { seen ? told.OnBecameVisible() : told.OnBecameInvisible(); });
    }
}

void Drawable::OnEnable() {
    PlaceInList = EnabledDrawables.size();
    EnabledDrawables.push_back(this);
}

void Drawable::OnDisable() {
    EnabledDrawables.back()->PlaceInList = PlaceInList;
    EnabledDrawables[PlaceInList] = EnabledDrawables.back();
    EnabledDrawables.pop_back();
    Visible = false;
}

} // namespace skerrow
