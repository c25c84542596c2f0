#include "engine/render/sea/SeaSurface.h"

#include "engine/base/Lists.h"
#include "engine/render/CameraPass.h"
#include "engine/scene/Reflect.h"

namespace skerrow {
namespace {

std::vector<SeaSurface*> EnabledSeas;

constexpr Color FairDeep{0.043f, 0.361f, 0.62f};
constexpr Color FairShallow{0.247f, 0.816f, 0.788f};
constexpr Color FairCrest{0.78f, 0.96f, 1};

float Strongest(Vec3 color) {
    return std::max({color.r, color.g, color.b});
}

/// Vivid water turns turquoise over sand, grey water only paler, and black water stays dark.
Vec3 ShallowsOf(Vec3 deep) {
    const float strongest = Strongest(deep);
    const float saturation = strongest > 0 ? 1 - std::min({deep.r, deep.g, deep.b}) / strongest : 0;
    const Vec3 lift = Lerp(Vec3(0.27f, 0.31f, 0.27f), Rgb(FairShallow - FairDeep), saturation / 0.93f);
    return deep + lift * Lerp(0.35f, 1, strongest / FairDeep.B);
}

/// Surf is white on bright water, and takes on more of the shallows' colour the darker the water is, so that on dark
/// water it reads as foam rather than as a drawn outline.
Vec3 SurfOn(Vec3 deep, Vec3 shallow, Vec3 foam) {
    return Lerp(shallow, foam, Lerp(0.3f, 1, Strongest(deep) / FairDeep.B));
}

/// The water that the corners of the view enclose, no farther away than shores and shadows can be made out.
SeaPatch PatchSeenBy(const Camera& camera, float height) {
    constexpr float Farthest = 48;
    constexpr float SideStep = 6;
    constexpr float PlacesPerSide = 32;

    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Ray ray = camera.ViewportToRay(corner);
        const float distance = ray.DistanceToPlane({0, height, 0}, Axis::Up).value_or(Farthest);
        const Vec2 point = OnWater(ray.At(std::min(distance, Farthest)));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Size and place change in steps, so that what is sampled over the patch does not swim as the camera moves.
    const float needed = std::max(high.x - low.x, high.y - low.y) * (1 + 2 / PlacesPerSide);
    const float side = std::max(std::ceil(needed / SideStep), 1.f) * SideStep;
    const float place = side / PlacesPerSide;
    return {glm::round((low + high) / (2 * place)) * place, side};
}

/// Whether every ray of the view meets the water nearer than the given distance, so that nothing above the water
/// and beyond that distance can show. The rays that do form a cone, so the frustum's four edges settle it.
bool WaterFillsView(const View& eye, float height, float distance) {
    const Mat4 clipToWorld = glm::inverse(eye.WorldToClip);
    const auto unproject = [&](Vec2 corner, float depth) {
        const Vec4 point = clipToWorld * Vec4(corner, depth, 1);
        return Vec3(point) / point.w;
    };
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 from = unproject(corner, -1);
        const Vec3 along = unproject(corner, 1) - from;
        if (along.y >= 0 || from.y <= height)
            return false;
        const Vec3 landing = from + along * ((height - from.y) / along.y);
        if (glm::length(OnWater(landing - eye.Position)) >= distance)
            return false;
    }
    return true;
}

} // namespace

REFLECT(SeaSurface, Drawable, FIELDS(Size, WaveSpeed, FogColor, FogStart, FogEnd, SkyColor));

const SeaSurface* SeaSurface::ShownIn(const View& view) {
    const auto* found = FindIf(EnabledSeas, [&](const SeaSurface* sea) { return view.Shows(sea->Self().Layer()); });
    return found ? *found : nullptr;
}

void SeaSurface::Surround(const Camera& camera, CameraPass& pass) const {
    // Water keeps its own colour in daylight, whatever the sun's angle, and only darkens with a weaker light.
    const Vec3 light = glm::min(pass.Light.SkyAmbient + pass.Light.Sun * 0.75f, 1.f);
    const Vec3 deep = Rgb(GetColor("_Color", FairDeep));

    SeaDraw& sea = pass.Sea.emplace();
    sea.Height = Self().Position().y;
    sea.Deep = deep * light;
    sea.Shallow = ShallowsOf(deep) * light;
    sea.Crest = Lerp(sea.Shallow, Rgb(GetColor("_WaveColor", FairCrest)) * light, 0.3f + 1.2f * Strongest(deep));
    sea.Foam = SurfOn(deep, sea.Shallow, Rgb(GetColor("_FoamColor")) * light);
    sea.WavePower = GetNumber("_WaveTexturePower", 1);
    if (Material && Material->TextureScale.x != 0 && Material->TextureScale.y != 0)
        sea.PatternOrigin = Material->TextureOffset / Material->TextureScale * Size;
    sea.Drift = Drift;
    sea.Time = Age;
    sea.Nearby = PatchSeenBy(camera, sea.Height);

    pass.Light.FogColor = Vec4(Rgb(FogColor), FogColor.A);
    pass.Light.FogStart = FogStart;
    pass.Light.FogEnd = FogEnd;
}

void SeaSurface::Submit(CameraPass& pass) const {
    const View& eye = pass.Eye;
    if (eye.Orthographic || SkyColor.A <= 0 || !pass.Sea)
        return;
    // A tent over the camera, inside its far plane. The water hides it from a camera that looks down.
    constexpr int Sides = 12;
    const float distance = std::min(pass.FarClip * 0.7f, 2 * FogEnd);
    const Vec3 foot = WithY(eye.Position, pass.Sea->Height);
    if (WaterFillsView(eye, pass.Sea->Height, distance * std::cos(glm::pi<float>() / Sides)))
        return;
    const auto corner = [&](int side, float rise, Color color) {
        const Vec3 outwards = AngleAxis(360.f * side / Sides, Axis::Up) * Axis::Forward;
        return QuadVertex{foot + (outwards + Axis::Up * rise) * distance, {}, color};
    };
    const Color haze = FogColor.WithAlpha(1);
    for (int side = 0; side < Sides; ++side) {
        const QuadVertex left = corner(side, 0.3f, SkyColor);
        const QuadVertex right = corner(side + 1, 0.3f, SkyColor);
        pass.Scenery.Add({}, Quad{corner(side, 0, haze), corner(side + 1, 0, haze), right, left});
        const QuadVertex zenith{foot + Axis::Up * distance, {}, SkyColor};
        pass.Scenery.Add({}, Quad{left, right, zenith, zenith});
    }
}

Bounds SeaSurface::WorldBounds() const {
    constexpr float Endless = 1e5f;
    return Bounds::Around(Self().Position(), {Endless, 0, Endless});
}

void SeaSurface::OnEnable() {
    Drawable::OnEnable();
    EnabledSeas.push_back(this);
}

void SeaSurface::OnDisable() {
    Drawable::OnDisable();
    RemoveFirst(EnabledSeas, this);
}

void SeaSurface::OnUpdate() {
    Age += Time::Delta();
    Drift += WaveSpeed * Time::Delta();
}

} // namespace skerrow
