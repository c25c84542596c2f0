#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class TrailRibbon;

/// A trail, with the values that its template gave it. The trail may be gone, taken down with a part of the effect.
struct TrailRendererInfo {
    Ref<TrailRibbon> TrailComponent;
    float Lifetime = 0;
    Color StartColor;
    Color EndColor;

    void ResetTrail() const;
    void FadeOut(float deltaTime) const;
    void Shorten(float deltaTime) const;
};

/// Lets the trails of a pooled in-air effect die away after its projectile has ended, and then returns the effect.
class UpdateTrailRenderer : public Component {
    REFLECTED(UpdateTrailRenderer);

public:
    /// Fades the trails; otherwise they are shortened.
    bool ShouldFadeOut = false;

    void TrailDisappear();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Routine Disappear();

    std::vector<TrailRendererInfo> Trails;
};

} // namespace skerrow
