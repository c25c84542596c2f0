#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace skerrow {

class Camera;
class Picture;

/// Gives a camera a texture with a pixel for each pixel of the screen that its display covers, the first time the
/// display is shown, and shows it there. The texture is made again when the display changes size, and the graphics
/// device keeps its pixels only while the camera is on.
class AdjustCameraRenderTexture : public Component {
    REFLECTED(AdjustCameraRenderTexture);

public:
    Ref<Camera> CameraComponent;
    Ref<Picture> DisplayTexture;
    TextureHandle RendTex;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine CreateTexture();
    /// Makes the texture anew when the display covers another number of pixels than it has.
    void FitTexture();

    /// The display whose changes of size are followed.
    Ref<Picture> Watched;
};

} // namespace skerrow
