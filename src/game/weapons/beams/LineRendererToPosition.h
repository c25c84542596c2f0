#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class LineRibbon;

/// A line from a moving source whose far end runs across the water from one point to another in a second; a second
/// after it has gone dark, a row of blasts bursts along the path that it swept.
class LineRendererToPosition : public Component {
    REFLECTED(LineRendererToPosition);

public:
    /// Marks the far end.
    Ref<SceneObject> EndTransform;
    Ref<LineRibbon> LineRendererComp;
    /// What each blast along the swept path deals.
    int Damage = 50;

    void StartMoving(Ref<SceneObject> source, Vec3 start, Vec3 end);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    static constexpr int Blasts = 6;
    static constexpr float BlastRadius = 1;

    Routine Move(Ref<SceneObject> source, Vec3 start, Vec3 end);
    Routine BurstAfterDark(Vec3 start, Vec3 end);
    void Burst(Vec3 start, Vec3 end) const;
};

} // namespace skerrow
