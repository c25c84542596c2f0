/*
 * Blends the sea's material from one locale's look to another's, and steps through frame sheets on
 * the shore and foam materials. Crossing a border stores the entered locale and starts a blend,
 * which announces that locale when it ends. Each new blend first stops the one before it and
 * forgets its announcement, so a caller that still needs the announcement must make it before
 * stopping. Teleports are handled apart from this, by shifting the water's texture.
 */
#include "game/core/managers/BrinkoWaterController.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/core/managers/GameManager.h"
#include "game/missions/StoryMission.h"

namespace skerrow {
namespace {

constexpr std::string_view WaterColorProperty = "_Color";
constexpr std::string_view WavePowerProperty = "_WaveTexturePower";
constexpr int FallbackLook = 2;

/// The texture offset of the frame that is due. It suits sheets of one row only.
Vec2 SheetOffset(int rows, int columns, int framesPerSecond) {
    // Both counts are divided by below, so anything under 1 becomes 1.
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    const auto column = static_cast<float>(TruncateToInt(Scene::Age() * framesPerSecond) % columns);
    // With 10 columns at 8 frames a second, an age of 1.6 seconds gives frame 12, so column 2 and
    // an x offset of 0.2. With one row, y is a whole number, here -2, which a repeating texture
    // does not show.
    return {column / columns, 1 - (1 + column) / rows};
}

} // namespace

REFLECT_RECORD(LocaleWaterProperty, FIELDS(Locale, MainColor, WaveColor, WavePower, WaveSpeed));
REFLECT(BrinkoWaterController, Component,
        FIELDS(WaterGO, FresnelCollider, ShoreWaveMaterial, WaterBounds, TimeToTransition, LocaleWaterProperties,
               RowCount, ColCount, FPS));
REFLECT(WaveFadeController, Component, FIELDS(FoamColor, RowCount, ColCount, FPS));

void BrinkoWaterController::OnCreate() {
    GameManager::OnPreLocaleChange.Add(this, &BrinkoWaterController::OnPreLocaleChange);
    // Kept from before the teleport, so that ShiftTexture can measure the jump after it.
    GameManager::OnPrePlayerTeleport.Add(this, [this] { StartPosition = GameManager::GetPlayerPosition(); });
    GameManager::OnPlayerTeleported.Add(this, &BrinkoWaterController::ShiftTexture);
    GameManager::OnExitWaterEvent.Add(this, &BrinkoWaterController::OnExitWater);
    GameManager::OnEndPlay.Add(this, [this] { SetEnabled(false); });

    // Apply and the blends write to this material, so they need OnCreate to have run.
    WaterMaterial = WaterGO->Require<Drawable>().Material;
    WaterMaterial->TextureOffset = {};
}

void BrinkoWaterController::OnUpdate() {
    if (ShoreWaveMaterial)
        ShoreWaveMaterial->TextureOffset = SheetOffset(RowCount, ColCount, FPS);
}

LocaleWaterProperty BrinkoWaterController::GetWaterProperty(E_WORLD_LOCALE locale) const {
    if (const auto* look = FindIf(LocaleWaterProperties, [&](const auto& each) { return each.Locale == locale; }))
        return *look;
    Log::Error("Couldn't find locale {}.  Returning Human Locale.", locale);
    // Throws if the list holds fewer than three looks.
    return LocaleWaterProperties.at(FallbackLook);
}

void BrinkoWaterController::Apply(const LocaleWaterProperty& look) {
    WaterMaterial->SetColor(WaterColorProperty, look.MainColor);
    WaterMaterial->SetNumber(WavePowerProperty, look.WavePower);
}

void BrinkoWaterController::SetWaterPropertiesInstant() {
    Apply(GetWaterProperty(StoryMission::IsUndeadChapterOn() ? E_WORLD_LOCALE::SPECIAL
                                                             : GameManager::SpawnStartData.Locale));
}

void BrinkoWaterController::ChangeToBlack_Instant() {
    Apply(GetWaterProperty(E_WORLD_LOCALE::SPECIAL));
}

void BrinkoWaterController::ChangeToLocale_Instant(E_WORLD_LOCALE locale) {
    StopBlend();
    Apply(GetWaterProperty(locale));
}

void BrinkoWaterController::ChangeToBlack(Callback<> onFinished) {
    // Comes before StopBlend, which would clear the entered locale and leave the listeners untold.
    AnnounceLocale();
    StopBlend();
    // Starts the tween directly, so the final fight and the undead chapter do not hold it back as
    // they do in TryTweenWater.
    Blend = StartRoutine(TweenWaterCallback(GetWaterProperty(E_WORLD_LOCALE::SPECIAL), std::move(onFinished)));
}

void BrinkoWaterController::ChangeToLocale() {
    // First, since it is what brings the current locale up to date.
    AnnounceLocale();
    StopBlend();
    Blend = StartRoutine(TryTweenWater(GetWaterProperty(GameManager::Instance()->CurrentLocale), {}));
}

void BrinkoWaterController::OnPreLocaleChange(E_WORLD_LOCALE locale) {
    StopBlend();
    // Must follow StopBlend, which clears this field. A locale entered earlier but not yet
    // announced is dropped in favour of this one.
    EnteredLocale = locale;
    Blend = StartRoutine(TryTweenWater(GetWaterProperty(locale), {this, &BrinkoWaterController::AnnounceLocale}));
}

void BrinkoWaterController::OnExitWater() {
    StopBlend();
    Blend = StartRoutine(TryTweenWater(GetWaterProperty(E_WORLD_LOCALE::NONE), {}));
}

void BrinkoWaterController::AnnounceLocale() {
    // Emptied before the event is raised, so a locale is announced once even if a listener leads
    // back here.
    if (const std::optional<E_WORLD_LOCALE> locale = std::exchange(EnteredLocale, std::nullopt))
        GameManager::OnLocaleChange.Raise(*locale);
}

void BrinkoWaterController::StopBlend() {
    Blend.Stop();
    EnteredLocale.reset();
}

// Both parameters are taken by value, because the routine outlives the call that started it.
Routine BrinkoWaterController::TryTweenWater(LocaleWaterProperty look, Callback<> onFinished) {
    if (GameManager::Instance()->IsFightingFinalBoss) {
        // The water keeps its look, the callback is not run, and the entered locale is forgotten
        // so that no later call announces it.
        EnteredLocale.reset();
    } else if (StoryMission::IsUndeadChapterOn()) {
        // The water stays as it is in this chapter, but the callback still comes after the time
        // that a blend would take.
        co_await GameManager::PlaySeconds(TimeToTransition);
        onFinished();
    } else {
        co_await TweenWaterCallback(look, onFinished);
    }
}

Routine BrinkoWaterController::TweenWaterCallback(LocaleWaterProperty look, Callback<> onFinished) {
    Log::Info("BrinkoWaterController.TweenWaterCallback water locale: {}", look.Locale);
    // Starts from what the material shows now, so a blend that replaces an unfinished one goes on
    // without a jump.
    const Color startColor = WaterMaterial->GetColor(WaterColorProperty);
    const float startPower = WaterMaterial->GetNumber(WavePowerProperty);
    // A transition time of 0 skips the loop, which also avoids dividing by it, and the look is
    // applied at once.
    for (float time = 0; time < TimeToTransition;) {
        co_await GameManager::WhilePaused();
        const float blend = time / TimeToTransition;
        Apply({.MainColor = Lerp(startColor, look.MainColor, blend),
               .WavePower = Lerp(startPower, look.WavePower, blend)});
        time += Time::Delta();
        co_await NextFrame();
    }
    // Inside the loop the blend stays below 1, so the exact look is set here.
    Apply(look);
    onFinished();
}

void BrinkoWaterController::ShiftTexture() {
    const Vec3 jump = GameManager::GetPlayerPosition() - StartPosition;
    // The jump as a share of the water's size, times the texture's repeats: 50 units over a width
    // of 200 at scale 2 shifts it by 0.5. The bounds must not be 0 in x or z.
    WaterMaterial->TextureOffset += WaterMaterial->TextureScale * Vec2(jump.x / WaterBounds.x, jump.z / WaterBounds.z);
}

Material& WaveFadeController::WaterMaterial() const {
    return *Self().Require<Drawable>().Material;
}

void WaveFadeController::OnFirstFrame() {
    WaterMaterial().SetColor(WaterColorProperty, FoamColor);
}

void WaveFadeController::OnUpdate() {
    WaterMaterial().TextureOffset = SheetOffset(RowCount, ColCount, FPS);
    // Written again each frame, so that a change to FoamColor shows.
    WaterMaterial().SetColor("_FoamColor", FoamColor);
}

} // namespace skerrow
