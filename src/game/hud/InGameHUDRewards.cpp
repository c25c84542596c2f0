/*
 * Throws showers of reward particles and picks the glow colors for an item's rarity. The spawn
 * methods take showers from the object pool, pose them either at the HUD or at a given place
 * facing away from the 3D UI camera, and start them. Currency and goods showers also get a
 * StashAfterDelay component.
 */
#include "game/hud/InGameHUD.h"

#include "engine/render/Camera.h"
#include "game/core/helpers/ColorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/weapons/effects/RewardParticles.h"

namespace skerrow {

namespace {

constexpr float CurrencyShowerTime = 10;
constexpr float CurrencyShowerPitch = 7;

// Scale and layer are set anew because a pooled object may still carry those of its last use.
// Activation comes last, so the object never shows in its old place. The layer is set on this one
// object, not on its children.
void Pose(SceneObject& shower, Vec3 position, Quat rotation) {
    shower.SetPose(position, rotation);
    shower.SetLocalScale(Vec3(1));
    shower.SetLayer(LAYER_UI_3D);
    shower.SetActive(true);
}

// Posing also activates the object, so it must come before the particles start.
void Play(CurrencyParticle& shower, Vec3 position, Quat rotation) {
    Pose(shower.Self(), position, rotation);
    shower.Play();
}

/// Turned straight away from the camera.
void PlayOn(CurrencyParticle& shower, const SceneObject& place, const Camera& camera) {
    // The direction is place minus camera: with the camera at (0, 0, 0) and the place at (0, 0,
    // 5), the shower faces along (0, 0, 5).
    Play(shower, place.Position(), Facing(place.Position() - camera.Self().Position()));
}

} // namespace

// Both outputs are written for any rarity, even one without a case of its own, so callers need not
// preset them.
void InGameHUD::SetGlowSpriteColors(E_ITEM_RARITY rarity, Color& glowColor, Color& animatedGlowColor) {
    const auto use = [&](std::string_view glow, std::string_view animated) {
        glowColor = TryParseHtmlString(glow);
        animatedGlowColor = TryParseHtmlString(animated);
    };
    switch (rarity) {
    case E_ITEM_RARITY::COMMON: return use(CommonGlowColor, CommonGlowColorAnimated);
    case E_ITEM_RARITY::UNCOMMON: return use(UncommonGlowColor, UncommonGlowColorAnimated);
    case E_ITEM_RARITY::RARE: return use(RareGlowColor, RareGlowColorAnimated);
    case E_ITEM_RARITY::LEGENDARY: return use(LegendaryGlowColor, LegendaryGlowColorAnimated);
    default: return use("", "");
    }
}

// One currency amount can yield several showers; they all start from the HUD's own position with
// the same fixed tilt, and each gets its own timer.
void InGameHUD::SpawnCurrencyParticles(const Currency& currency) {
    for (const Ref<CurrencyParticle>& shower : BrinkoObjectManager::Instance->GetCurrencyParticles(currency)) {
        Play(*shower, Self().Position(), FromEuler(CurrencyShowerPitch, 0, 0));
        shower->Self().Add<StashAfterDelay>().Timer = CurrencyShowerTime;
    }
}

void InGameHUD::SpawnCurrencyParticlesOnMe(const Currency& currency, const SceneObject& myTransform) {
    for (const Ref<CurrencyParticle>& shower : BrinkoObjectManager::Instance->GetCurrencyParticles(currency)) {
        PlayOn(*shower, myTransform, *UI3DCam);
        shower->Self().Add<StashAfterDelay>().Timer = CurrencyShowerTime;
    }
}

// Does nothing when the pool has no particle for the quantity. The timer keeps its own default
// here, unlike the currency showers.
void InGameHUD::SpawnGoodsParticleOnMe(int quantity, const SceneObject& spawnTransform) {
    if (const Ref<CurrencyParticle> shower = BrinkoObjectManager::Instance->GetGoodsParticle(quantity)) {
        PlayOn(*shower, spawnTransform, *UI3DCam);
        shower->Self().Add<StashAfterDelay>();
    }
}

// A null place means the HUD's own position.
void InGameHUD::SpawnDabloonsParticle(int quantity, const SceneObject* spawnTransform) {
    const Ref<CurrencyParticle> shower = BrinkoObjectManager::Instance->GetDabloonsParticle(quantity);
    if (!shower)
        return;
    SceneObject& root = shower->Self();
    const auto parts = root.GetAllInChildren<Component>();
    PlayOn(*shower, spawnTransform ? *spawnTransform : Self(), *UI3DCam);
    // Pose reaches a single object, so the parts below the root are brought to the root's
    // position, rotation, scale and layer one by one. An object with several components is posed
    // repeatedly, with the same result.
    for (const Ref<Component>& part : parts)
        Pose(part->Self(), root.Position(), root.Rotation());
}

} // namespace skerrow
