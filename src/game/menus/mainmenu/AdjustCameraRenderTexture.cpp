#include "game/menus/mainmenu/AdjustCameraRenderTexture.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"

namespace skerrow {

REFLECT(AdjustCameraRenderTexture, Component, FIELDS(CameraComponent, DisplayTexture));

void AdjustCameraRenderTexture::OnCreate() {
    if (!CameraComponent)
        CameraComponent = Self().Get<Camera>();
}

void AdjustCameraRenderTexture::OnEnable() {
    StartRoutine(CreateTexture());
}

Routine AdjustCameraRenderTexture::CreateTexture() {
    co_await EndOfFrame();
    if (RendTex)
        co_return;
    if (!DisplayTexture) {
        Log::Error("{}.{} has no DisplayTexture assigned!", ClassName(), Self().Name);
        co_return;
    }
    const int width = std::max(1, TruncateToInt(DisplayTexture->Size.x));
    const int height = std::max(1, TruncateToInt(DisplayTexture->Size.y));
    RendTex = Texture::MakeTarget(width, height);
    if (CameraComponent)
        CameraComponent->Target = RendTex;
    DisplayTexture->Image = Artwork(RendTex);
}

void AdjustCameraRenderTexture::OnDestroy() {
    if (CameraComponent && CameraComponent->Target == RendTex)
        CameraComponent->Target = nullptr;
    RendTex = nullptr;
}

} // namespace skerrow
