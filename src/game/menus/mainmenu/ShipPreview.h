#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

// A live picture of a profile's ship: a camera of its own films a copy of the ship's menu model into a texture.
namespace skerrow {

class Camera;
class Label;
class ParticleEmitter;
class Picture;
class PlayerProfile;
class Sprite;
struct ShieldVFXProperty;

/// The camera that films a ship for a menu, and shows its shield as the ship's own does.
class ShipRenderer : public Component {
    REFLECTED(ShipRenderer);

public:
    /// The previews of several profiles stand this far apart.
    static constexpr float SpacingPerIndex = 25;

    virtual void SpawnShipMesh(const PlayerProfile* profile, int index);
    virtual std::string GetShipSprite(const PlayerProfile* profile, int index);
    TextureHandle CreateRenderTexture();
    virtual void ToggleShieldParticles(bool state);

    Ref<Camera> CameraComponent;
    Ref<SceneObject> ShipMesh;
    TextureHandle RendTex;
    std::vector<Ref<SceneObject>> ShieldParticles;
    Ref<ParticleEmitter> ShieldVFXParticle;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void AttachShieldEffect(float height);

private:
    void GatherShieldParticles();
    void OnShieldEquipped(ShieldVFXProperty shield);
};

/// In the main menu, where no ship sails, the shield is read from the profile every two seconds.
class ShipRenderer_MainMenu : public ShipRenderer {
    REFLECTED(ShipRenderer_MainMenu);

public:
    void SpawnShipMesh(const PlayerProfile* profile, int index) override;

    Ref<PlayerProfile> CurrentProfile;
    float CheckInterval = -1;

protected:
    void OnUpdate() override;

private:
    void UpdateShield();
};

/// Shows a profile's ship: filmed, or as its icon on a weak computer in the main menu.
class UIShipRenderer : public Component {
    REFLECTED(UIShipRenderer);

public:
    void DisplayShip(const PlayerProfile* profile, int index);

    Ref<ShipRenderer> CameraToSpawn;
    Ref<Picture> DisplayTexture;
    Ref<Sprite> IconSprite;
    Ref<Label> ShipLevelText;
    bool UsePlayerProfile = true;
    Ref<ShipRenderer> ShipCamera;
    TextureHandle RendTexture;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLoadedProfile();
};

} // namespace skerrow
