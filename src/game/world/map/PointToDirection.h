#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// An arrow that lies under the ship and points the way.
class PointToDirection : public Component {
    REFLECTED(PointToDirection);

public:
    Ref<SceneObject> ArrowComp;

    Vec3 TargetPosition() const { return Target; }
    virtual int MarkerSize() const;
    virtual int ArrowSize() const;
    virtual void SetTarget(Vec3 targetPos);
    void SetTarget(const SceneObject& target) { SetTarget(target.Position()); }

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void PointArrow();

    Vec3 Target{0};
};

} // namespace skerrow
