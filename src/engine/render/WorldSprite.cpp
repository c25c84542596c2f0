/*
 * Draws one picture as a single quad, either in the object's own plane or turned to the camera,
 * and registers a check that named pictures can be loaded.
 */
#include "engine/render/WorldSprite.h"

#include "engine/assets/ContentCheck.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(WorldSprite, Drawable, FIELDS(Picture, Size, SpriteColor, FaceCamera, OnTop));

Bounds WorldSprite::WorldBounds() const {
    // A sprite of 3 by 4 that turns to the camera takes its diagonal, 5, on each axis, as its
    // bounds cannot depend on which camera looks.
    const Vec3 size = FaceCamera ? Vec3(Length(Size)) : Vec3(Size, 0);
    return Bounds::Around(Vec3(0), size).Transformed(Self().WorldMatrix());
}

void WorldSprite::Submit(CameraPass& pass) const {
    QuadStyle style = MaterialQuadStyle();
    // The sprite's own picture replaces the material's even if it fails to load, and the disc then
    // stands in.
    if (!Picture.empty())
        style.Picture = Pictures::Load(Picture).get();
    if (!style.Picture)
        style.Picture = &Pictures::SoftDisc();
    style.DepthTest = !OnTop;

    const Mat4& pose = Self().WorldMatrix();
    Vec3 toRight = pose[0] * (Size.x / 2);
    Vec3 toTop = pose[1] * (Size.y / 2);
    if (FaceCamera) {
        // Only the lengths of the object's axes are kept, so its scale still counts and its
        // rotation does not.
        toRight = pass.Eye.Right * Length(toRight);
        toTop = pass.Eye.Up * Length(toTop);
    }
    pass.Quads.AddCentred(style, pose[3], toRight, toTop, SpriteColor * Tint());
}

const ContentRule PicturesExist("Pictures", [](ContentCheck& check) {
    // An empty path passes, because drawing has a fallback for it.
    for (const WorldSprite* sprite : check.All<WorldSprite>())
        check.Expect(sprite->Picture.empty() || Pictures::Load(sprite->Picture), *sprite, "its picture is missing");
    for (const Material* material : check.All<Material>())
        check.Expect(material->Picture.empty() || material->GetTexture(), *material, "its picture is missing");
});

} // namespace skerrow
