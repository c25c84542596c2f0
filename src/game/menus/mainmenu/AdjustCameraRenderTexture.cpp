#include "game/menus/mainmenu/AdjustCameraRenderTexture.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetRoot.h"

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
    if (!DisplayTexture) {
        Log::Error("{}.{} has no DisplayTexture assigned!", ClassName(), Self().Name);
        co_return;
    }
    if (Watched != DisplayTexture) {
        if (Watched)
            Watched->Placed.RemoveAll(this);
        Watched = DisplayTexture;
        Watched->Placed.Add(this, &AdjustCameraRenderTexture::FitTexture);
    }
    FitTexture();
}

void AdjustCameraRenderTexture::FitTexture() {
    if (!DisplayTexture)
        return;
    // Interface units are larger than pixels in a window under 1080 high: a texture as large in units would be
    // drawn at more than twice the pixels that are shown, and kept so.
    const float unitsPerPixel = WidgetRoot::UnitsPerPixel(WidgetRoot::Of(DisplayTexture->Self()));
    const int width = std::max(1, RoundToInt(DisplayTexture->Size.x / unitsPerPixel));
    const int height = std::max(1, RoundToInt(DisplayTexture->Size.y / unitsPerPixel));
    if (RendTex && RendTex->Width() == width && RendTex->Height() == height)
        return;
    RendTex = Texture::MakeTarget(width, height);
    if (CameraComponent)
        CameraComponent->Target = RendTex;
    DisplayTexture->Image = Artwork(RendTex);
}

// The camera draws its whole picture afresh each frame that it is on, so nothing is lost.
void AdjustCameraRenderTexture::OnDisable() {
    if (RendTex)
        RendTex->ForgetPixels();
}

void AdjustCameraRenderTexture::OnDestroy() {
    if (CameraComponent && CameraComponent->Target == RendTex)
        CameraComponent->Target = nullptr;
    RendTex = nullptr;
}

} // namespace skerrow
