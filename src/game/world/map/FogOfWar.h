#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Camera;
class Drawable;

/// The map's memory of where the ship has been: a camera that never clears its picture draws a stencil that follows
/// the ship, and one more wherever a cartographer looked. The picture is shown over the map and dies with the run.
class FogOfWar : public Component {
    REFLECTED(FogOfWar);

public:
    /// The effect where a cartographer looks.
    Ref<SceneObject> MapRevealerTemplate;
    Ref<SceneObject> StencilTemplate;
    /// The stencil that follows the ship.
    Ref<SceneObject> StencilGo;
    Ref<Camera> CameraComp;
    /// Shows the picture; the fog object's first child, kept out when the object is switched off.
    Ref<Drawable> GroundMesh;

    static Ref<FogOfWar> GetFogOfWar();
    static void EnableRender();
    static void DisableRender();
    /// Lifts the fog there for the rest of the run; the advanced look lifts it half as wide again.
    static void RevealAtLocation(Vec3 location, bool isAdvanced);
    /// The caller destroys it.
    static Ref<SceneObject> SpawnMapRevealer(Vec3 spawnPosition);

    /// Whether the picture is ready and building up.
    bool IsSetUp() const { return SetUpStep >= SetUpDone; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static constexpr int SetUpDone = 17;
    /// The scale of an advanced reveal's stencil.
    static constexpr float AdvancedScale = 1.5f;

    Routine SetUp();
    void SpawnStencilTemplate();
    void OnPauseToggled(bool paused);
    SceneObject& SpawnStencil(SceneObject* parent, Vec3 position) const;

    /// End-of-frame waits done so far; the set-up resumes from here whenever the object comes back on.
    int SetUpStep = 0;
};

} // namespace skerrow
