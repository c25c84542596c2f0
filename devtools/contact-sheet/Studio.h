#pragma once

#include "engine/render/Image.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace skerrow {

class Camera;
class Label;

/// A patch of sea with a camera over it, where one thing at a time has its picture taken under a caption.
class Studio {
public:
    /// Without a span, the camera moves in on each subject.
    Studio(float pitch, std::optional<float> span);

    /// Lets game time pass in whole frames.
    static void Run(float seconds);

    void Frame(const SceneObject& subject);
    Image Shoot(std::string_view caption);
    /// Shows a picture on a plain ground instead of the sea.
    Image ShootFlat(const Image& picture, std::string_view caption);

private:
    std::optional<float> Span;
    Ref<Camera> Eye;
    Ref<Label> Caption;
    Ref<SceneObject> Sea;
};

} // namespace skerrow
