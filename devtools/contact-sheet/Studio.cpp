/*
 * Builds a small scene of sea, camera and caption, and photographs one subject at a time in it.
 * Run lets time pass, Frame places the camera and Shoot sets the caption and takes the picture, so
 * a subject must be framed before it is shot.
 */
#include "Studio.h"

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "platform/Screenshot.h"

namespace skerrow {

namespace {

constexpr std::string_view Set = R"(
children:
  Sea: {components: {SeaSurface: {Material: Materials/Water, FogStart: 500, FogEnd: 1000}}}
  Camera:
    components: {Camera: {FieldOfView: 30, NearClip: 0.1, FarClip: 300, Background: "#56707F"}}
    children:
      Caption:
        position: [0, -0.048, 0.2]
        scale: 0.00022
        components: {Label: {Size: [470, 44], FontSize: 34, Wrap: false, Tint: white, OutlineColor: black}}
)";

/// How much of the sea is shown around a subject that has no mesh, such as an effect.
constexpr float PlainSpan = 4;

// Stays empty when there is no mesh, which lets Frame fall back on a plain span.
std::optional<Bounds> MeshBounds(const SceneObject& subject) {
    std::optional<Bounds> bounds;
    for (const MeshRenderer* mesh : subject.GetAllInChildren<MeshRenderer>()) {
        if (!bounds)
            bounds = mesh->WorldBounds();
        bounds->Enclose(mesh->WorldBounds());
    }
    return bounds;
}

void BlendOnto(Pixel& ground, Pixel paint) {
    // The arithmetic runs in int, so a darker paint gives a negative step without wrapping. Paint
    // 200 at alpha 128 over 100 gives 100 + 12800 / 255 = 150.
    const auto mix = [&](uint8_t under, uint8_t over) { return uint8_t(under + (over - under) * paint.A / 255); };
    ground = {mix(ground.R, paint.R), mix(ground.G, paint.G), mix(ground.B, paint.B), ground.A};
}

} // namespace

Studio::Studio(float pitch, std::optional<float> span) : Span(span) {
    SceneObject& set = SpawnCopy(Resources::BuildTemplate(DataNode::Parse(Set, "studio")));
    Eye = set.GetInChildren<Camera>();
    Caption = set.GetInChildren<Label>();
    Sea = set.FindChild("Sea");
    Eye->Self().SetEuler({pitch, 0, 0});
}

void Studio::Run(float seconds) {
    for (int frames = RoundToInt(seconds / Time::PhysicsStep); frames > 0; --frames)
        Engine::RunFrame(Time::PhysicsStep);
}

void Studio::Frame(const SceneObject& subject) {
    constexpr float Margin = 1.3f;
    const std::optional<Bounds> bounds = MeshBounds(subject);
    // Dividing by the margin cancels the multiplication below, so the span comes out as exactly
    // PlainSpan.
    const Vec3 size = bounds ? bounds->Size() : Vec3(PlainSpan / Margin);
    const float span = Span.value_or(Margin * std::max({size.x, size.y, size.z}));
    // Half the span over the tangent of half the view angle: a span of 4 at 30 degrees puts the
    // camera about 7.5 away.
    const float distance = span / 2 / std::tan(Radians(Eye->FieldOfView / 2));
    Eye->Self().SetPosition((bounds ? bounds->Centre() : subject.Position()) - Eye->Self().Forward() * distance);
}

Image Studio::Shoot(std::string_view caption) {
    Caption->Text = caption;
    // A frame of zero length brings the new caption in without moving the subject on.
    Engine::RunFrame(0);
    return TakeScreenshot();
}

Image Studio::ShootFlat(const Image& picture, std::string_view caption) {
    Sea->SetActive(false);
    Image shot = Shoot(caption);
    Sea->SetActive(true);

    // The picture must fit within the shot. A third of the spare height goes above it, leaving
    // more room below for the caption.
    const int left = (shot.Width - picture.Width) / 2;
    const int top = (shot.Height - picture.Height) / 3;
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            BlendOnto(shot.At(left + x, top + y), picture.At(x, y));
    return shot;
}

} // namespace skerrow
