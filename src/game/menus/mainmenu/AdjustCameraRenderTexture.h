#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace skerrow {

class Camera;
class Picture;

/// Gives a camera a texture of exactly its display's size, the first time the display is shown, and shows it there.
class AdjustCameraRenderTexture : public Component {
    REFLECTED(AdjustCameraRenderTexture);

public:
    Ref<Camera> CameraComponent;
    Ref<Picture> DisplayTexture;
    TextureHandle RendTex;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine CreateTexture();
};

} // namespace skerrow
