#pragma once

#include "engine/scene/Component.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class IntVariable;
class StringVariable;

/// A stretch of sea that belongs to one locale. It changes the game's locale as the ship sails in, and leaves the
/// locale's emblem on the map where that first happened.
class WorldLocaleVolume : public Component {
    REFLECTED(WorldLocaleVolume);

public:
    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::ORC;
    /// The emblem's place.
    Ref<SceneObject> LocaleSpriteTransform;
    Ref<StringVariable> SpriteVariable;
    Ref<IntVariable> IconSize;
    /// How far inside the point of entry the emblem goes.
    float Offset = 1;

    bool LocaleDiscovered = false;
    Bounds LocaleBounds{};

    /// At water level.
    Vec3 GetClosestPoint(Vec3 position) const;
    void ToggleColliderComponent(bool on);
    void DelayedEnableCollider();

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;

private:
    void ShowOnMap();
};

} // namespace skerrow
