#pragma once

#include "engine/scene/Component.h"
#include "game/world/IDiscoverable.h"
#include "game/world/volumes/IActivate.h"

namespace skerrow {

class Animated;
class Camera;
class Interaction;
class ParticleEmitter;
class RadarController;

/// A hut that sells a look at a distant place: the player pays, chooses the place on the map, the fog lifts there for
/// the rest of the run, and the map's camera shows it while the ship and every unit hold still.
class Cartographer : public Component, public IActivate, public IDiscoverable {
    REFLECTED(Cartographer);

public:
    /// Shown while the ship is near enough to go in.
    Ref<SceneObject> TargetCircle;
    Ref<RadarController> RadarControllerTemplate;
    /// The layer, 0 to 31, of the advanced look's sweep.
    int IgnoreLayer = 0;
    bool IsAdvanced = false;
    Vec3 DiscoverLocation{0};
    Ref<SceneObject> TransformComp;
    Ref<Interaction> InteractionComp;

    void OpenCartographerMenu();
    void StartDiscoverProcess(bool isAdvanced);
    void OnDetectTouch(Vec3 worldLocation);
    static void StopAllBehaviors();
    static void ResumeAllBehaviors();
    void ShowOnMap();

    // What the activation trigger sees: the hut, its first child.
    bool IsActive() const override;
    void Activate() override;
    void Deactivate() override;

    bool ShouldSave() const override { return false; }
    bool HasBeenDiscovered() const override { return Discovered; }
    void SetHasBeenDiscovered(bool discovered) override { Discovered = discovered; }
    Vec3 WorldPosition() const override;
    void Discover() override { ShowOnMap(); }

protected:
    void OnCreate() override;

private:
    static constexpr float FreezeDelay = 0.1f;
    static constexpr float RadarSweepLifetime = 6;
    static constexpr float RevealerWait = 0.5f;
    static constexpr float PingWait = 2;
    static constexpr float ShowPlaceWait = 5;
    /// Just above the water.
    static constexpr float SweepHeight = 0.01f;

    Routine Reveal();
    Routine RevealPlace();

    bool Discovered = false;
};

/// The effect where a cartographer's customer looks. Its template's animation drives it.
class CartographerMapRevealer : public Component {
    REFLECTED(CartographerMapRevealer);

public:
    float Lifetime = 3;
    Ref<Animated> AnimComp;
    Ref<Camera> CameraComp;
    Ref<ParticleEmitter> CloudParticle;

protected:
    void OnCreate() override;
};

} // namespace skerrow
