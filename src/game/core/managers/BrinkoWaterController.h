#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class Collider;

/// How the water looks in one locale. Only the main colour and the wave power are applied.
struct LocaleWaterProperty {
    RECORD(LocaleWaterProperty);
    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::NONE;
    Color MainColor;
    Color WaveColor;
    float WavePower = 1;
    Vec2 WaveSpeed;
};

/// Gives the sea each locale's look. When the ship crosses a border it blends to the new one, and only then tells the
/// rest of the game that the locale has changed.
class BrinkoWaterController : public Component {
    REFLECTED(BrinkoWaterController);

public:
    /// The start locale's look, or black during the undead chapter.
    void SetWaterPropertiesInstant();
    void ChangeToBlack_Instant();
    /// Stops any blend and shows the locale's look at once, announcing nothing: the final fight's water, which keeps
    /// one look however the ship came into it.
    void ChangeToLocale_Instant(E_WORLD_LOCALE locale);
    void ChangeToBlack(Callback<> onFinished = {});
    /// Blends back to the current locale's look.
    void ChangeToLocale();

    /// The object that draws the sea.
    Ref<SceneObject> WaterGO;
    /// Stands for the surface. The in-game camera keeps it under the ship.
    Ref<Collider> FresnelCollider;
    /// The size of the water, to which its texture is scaled.
    Vec3 WaterBounds;
    float TimeToTransition = 1;
    /// NONE is the look beyond the world's edge, and SPECIAL is black. The third stands in for any that is missing.
    std::vector<LocaleWaterProperty> LocaleWaterProperties;

    /// A sheet of frames, for shores that have drawn waves beside the sea's own foam.
    Ref<Material> ShoreWaveMaterial;
    int RowCount = 1;
    int ColCount = 10;
    int FPS = 8;

    /// What WaterGO is drawn with.
    Ref<Material> WaterMaterial;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    LocaleWaterProperty GetWaterProperty(E_WORLD_LOCALE locale) const;
    void Apply(const LocaleWaterProperty& look);

    void OnPreLocaleChange(E_WORLD_LOCALE locale);
    void OnExitWater();
    void ShiftTexture();

    void AnnounceLocale();
    void StopBlend();
    Routine TryTweenWater(LocaleWaterProperty look, Callback<> onFinished);
    Routine TweenWaterCallback(LocaleWaterProperty look, Callback<> onFinished);

    RoutineHandle Blend;
    /// The locale that the running blend will announce.
    std::optional<E_WORLD_LOCALE> EnteredLocale;
    /// Where the ship was before a wrap.
    Vec3 StartPosition;
};

/// Plays a sheet of frames on a foam mesh, in a colour that may be animated.
class WaveFadeController : public Component {
    REFLECTED(WaveFadeController);

public:
    Color FoamColor;
    int RowCount = 1;
    int ColCount = 10;
    int FPS = 8;

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Material& WaterMaterial() const;
};

} // namespace skerrow
