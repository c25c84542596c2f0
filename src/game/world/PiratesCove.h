#pragma once

#include "engine/base/Statics.h"
#include "engine/scene/Component.h"
#include "game/world/IDiscoverable.h"
#include "game/world/WorldLocale.h"
#include "game/world/volumes/IActivate.h"

#include <array>

namespace skerrow {

class BrinkoHintLookup;
class Collider;
class Interaction;

/// The pirates' harbour of a locale. Once found it shows on both maps; visiting it opens the cove's menu, with the
/// story's word when a mission has left one and otherwise the next hint.
class PiratesCove : public Component, public IActivate, public IDiscoverable {
    REFLECTED(PiratesCove);

public:
    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::HUMAN;
    Ref<SceneObject> TargetCircle;
    Ref<BrinkoHintLookup> HintLookup;
    Ref<Collider> TriggerComp;
    Ref<Interaction> InteractionComp;
    /// The next visit shows the story's text in place of a hint.
    bool ShouldShowStoryText = false;

    /// The cove of each main locale in this scene, by the locale's value.
    static inline std::array<Ref<PiratesCove>, 5> PirateCoves = Resettable(PirateCoves);
    static Ref<PiratesCove> GetPirateCoveByLocale(E_WORLD_LOCALE locale);

    void ShowOnMap();
    void RemoveFromMap();
    void OnClickCallback();

    // IActivate: its first child.
    bool IsActive() const override;
    void Activate() override;
    void Deactivate() override;

    // IDiscoverable.
    bool ShouldSave() const override { return true; }
    bool HasBeenDiscovered() const override { return Discovered; }
    void SetHasBeenDiscovered(bool discovered) override { Discovered = discovered; }
    Vec3 WorldPosition() const override { return Self().Position(); }
    void Discover() override { ShowOnMap(); }

protected:
    void OnCreate() override;

private:
    void SetVisible(bool visible) const;

    bool Discovered = false;
};

} // namespace skerrow
