#pragma once

#include "engine/scene/Ref.h"

namespace skerrow {

class SceneObject;

/// Something that sleeps until the ship comes near. The EntityActivationTrigger finds it by its collider.
class IActivate {
public:
    virtual ~IActivate() = default;

    virtual bool IsActive() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

inline namespace BrinkoObjectExtensions {

/// On the object, below it or above it.
Ref<IActivate> GetActivateEntity(const SceneObject& object);

} // namespace BrinkoObjectExtensions
} // namespace skerrow
