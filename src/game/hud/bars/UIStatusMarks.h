#pragma once

#include "engine/scene/Component.h"
#include "game/core/pools/PoolIds.h"
#include "game/ship/StatusEffectData.h"

#include <map>
#include <optional>

namespace skerrow {

class IDamageable;
class StatusEffect;

/// Beside the HUD, the marks of the status effects that the units and the ship hold: a badge of its kind hangs over
/// whatever an effect holds, in a row with the badges of its other effects, above its health bar, while the effect
/// lasts. They show only while the player wants damage shown, as the bars do.
class UIStatusMarks : public Component {
    REFLECTED(UIStatusMarks);

public:
    /// Kinds without a mark, and effects shown already, are left alone.
    static void Register(const StatusEffect& effect, IDamageable* holder);
    /// By the effect's InstanceId.
    static void Unregister(ObjectId id);
    /// The badge that marks an effect of that kind, if it has one.
    static std::optional<E_POOL_UI> BadgeOf(E_STATUS_EFFECT effect);

    /// Interface units above the point at which a unit's health bar hangs, and between two marks of one holder.
    float Rise = 56;
    float Spacing = 60;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Mark {
        Ref<SceneObject> Badge;
        Ref<IDamageable> Holder;
    };

    static UIStatusMarks* OnTheHud(bool make);
    void Place();

    std::map<ObjectId, Mark> Marks;
};

} // namespace skerrow
