#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

#include <optional>

namespace skerrow {

class IntVariable;
class StringVariable;

/// When a big-map marker shows: never, while its object is active, while the ship is near, or always.
ENUM(E_MAP_SHOW_TYPE, NEVER, ACTIVE, DISTANCE, ALWAYS);

/// Keeps one scene object on a map, as a sprite keyed by this component's id.
class UpdateMapPosition : public Component {
    REFLECTED(UpdateMapPosition);

public:
    Ref<StringVariable> SpriteName;
    Ref<IntVariable> SpriteSize;
    int RenderOrder = 0;
    Ref<SceneObject> TransformComp;

    /// The order changes only when one is given.
    void ChangeMapInfo(Ref<StringVariable> spriteName, Ref<IntVariable> spriteSize,
                       std::optional<int> renderOrder = {});

protected:
    UpdateMapPosition() = default;

    void OnCreate() override;

    std::string_view Name() const;
    int Side() const;
};

/// On the full map, refreshed whenever the map camera comes on and on every frame that the map is open.
class UpdateMapPosition_BigMap : public UpdateMapPosition {
    REFLECTED(UpdateMapPosition_BigMap);

public:
    E_MAP_SHOW_TYPE ShowType = E_MAP_SHOW_TYPE::ACTIVE;
    Color SpriteColor = Color::White;
    bool DestroyOnDisable = false;

    void InitSettings(bool destroyOnDisable, Color spriteColor);
    /// NEVER takes the sprite away at once; the others show at once when asked to.
    void SetShowType(E_MAP_SHOW_TYPE newShowType, bool immediate);
    void RemoveFromMap();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnMapToggle();
    void AddToMap();
};

/// On the minimap, every frame while it is enabled.
class UpdateMapPosition_Minimap : public UpdateMapPosition {
    REFLECTED(UpdateMapPosition_Minimap);

public:
    bool ShowWhenEnabled = true;
    bool RemoveOnDisable = true;
    bool DestroyOnDisable = false;
    Color SpriteColor = Color::White;
    /// Where the sprite stays, in place of the object's own position.
    std::optional<Vec3> position;

    void InitSettings(bool destroyOnDisable, Color spriteColor, int renderOrder,
                      std::optional<Vec3> fixedPosition = {});
    void RemoveFromMinimap();

protected:
    void OnUpdate() override;
    void OnDisable() override;
};

} // namespace skerrow
