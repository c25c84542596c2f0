/*
 * Draws the player's health during play and in menus. The health bars are driven by the
 * container's update event: it sets the text, the shield's visibility and the width of the heal
 * bar at once, then starts tweens that bring the health and shield bars to their new widths. The
 * other two components poll the loaded profile instead, one every two seconds for the shield
 * gauge, the other on each update for the ship's health text.
 */
#include "game/hud/displays/HealthDisplays.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/hud/PlayerHealthContainer.h"
#include "game/hud/displays/ProfileDisplays.h"
#include "game/items/kinds/ShieldItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

namespace skerrow {

namespace {

constexpr float ShieldCheckPeriod = 2;
constexpr float ShieldGaugeWidth = 246;

// A whole of zero or less gives 0 rather than a division by zero, and a part beyond the whole
// counts as full.
float ShareOf(int part, int whole) {
    return whole > 0 ? Clamp01(static_cast<float>(part) / whole) : 0;
}

} // namespace

REFLECT(UIUpdatePlayerHealth, Component,
        FIELDS(ShieldBar, CurrentHealthBar, FinalHealthBar, HealthText, HealthContainer));
REFLECT(UIUpdateShieldBar, Component, FIELDS(SpriteComp));
REFLECT(UIUpdatePlayerStats, Component, FIELDS(HealthText));

void UIUpdatePlayerHealth::OnCreate() {
    HealthContainer->OnHealthUpdated.Add(this, &UIUpdatePlayerHealth::OnHealthUpdated);
}

// Cuts off the fraction: 80 of 100 health gives 244 * 0.8 = 195.2, so 195. Rounding down also
// keeps shares that add up to the whole within the bar.
float UIUpdatePlayerHealth::WidthOf(int health) const {
    return std::trunc(HEALTH_BAR_WIDTH * ShareOf(health, HealthContainer->MaxHealth));
}

float UIUpdatePlayerHealth::CalculateHealthBarWidth() const {
    return WidthOf(HealthContainer->CurrentHealth);
}

float UIUpdatePlayerHealth::CalculateFinalHealthBarWidth() const {
    return WidthOf(HealthContainer->FinalHealth);
}

float UIUpdatePlayerHealth::CalculateShieldBarWidth() const {
    return WidthOf(HealthContainer->ShieldHealth);
}

void UIUpdatePlayerHealth::OnHealthUpdated() {
    const PlayerHealthContainer& health = *HealthContainer;
    // This only shows the heal bar. Hiding it waits for HideFinishedHeal, so that it stays visible
    // while the health bar grows towards it.
    if (health.FinalHealth > health.CurrentHealth)
        FinalHealthBar->Alpha = 1;
    ShieldBar->Alpha = health.ShieldHealth > 0 ? 1 : 0;
    FinalHealthBar->Size.x = CalculateFinalHealthBarWidth();
    HealthText->Text = fmt::format("{}/{}", health.CurrentHealth, health.MaxHealth);
    TweenBars();
}

void UIUpdatePlayerHealth::TweenBars() {
    WidthTween::Start(CurrentHealthBar->Self(), TWEEN_DURATION, CalculateHealthBarWidth())
        .Then({this, &UIUpdatePlayerHealth::HideFinishedHeal});

    // The shield carries on from the health where there is room, and otherwise covers the bar's end.
    const float healthWidth = CalculateFinalHealthBarWidth();
    const float shieldWidth = CalculateShieldBarWidth();
    // With 100 as the maximum, health 80 and shield 20 give 195 + 48 = 243, which fits, so the
    // shield starts 195 to the right of the heal bar's x. A shield of 50 gives 195 + 122 = 317, so
    // it is pinned by its right edge to BarEnd.
    const bool fits = healthWidth + shieldWidth <= HEALTH_BAR_WIDTH;
    ShieldBar->MovePivot(fits ? WidgetPivot::Left : WidgetPivot::Right);
    SceneObject& shield = ShieldBar->Self();
    const float x = fits ? FinalHealthBar->Self().LocalPosition().x + healthWidth : BarEnd;
    WidthTween::Start(shield, TWEEN_DURATION, shieldWidth);
    PositionTween::Start(shield, TWEEN_DURATION, {x, shield.LocalPosition().y, 0});
}

void UIUpdatePlayerHealth::HideFinishedHeal() {
    // The tween's end is no proof that the heal is over: while health is still below its final
    // value the bar stays.
    if (HealthContainer->CurrentHealth >= HealthContainer->FinalHealth)
        FinalHealthBar->Alpha = 0;
}

void UIUpdateShieldBar::OnUpdate() {
    CheckInterval -= Time::Delta();
    // The interval starts below zero, so the first update checks at once. Without a profile it
    // isn't reset, so the check comes on the first update that has one.
    if (CheckInterval > 0 || !PlayerProfile::LoadedProfile)
        return;
    CheckInterval = ShieldCheckPeriod;
    CheckShield();
}

void UIUpdateShieldBar::CheckShield() {
    const PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    const Ref<ShieldItem> shield = profile.GetEquippedItemOfType<ShieldItem>();
    // A legendary shield hides the gauge just as no shield does. If the ship isn't found, the
    // gauge stays as it was.
    if (!shield || shield->ItemRarity == E_ITEM_RARITY::LEGENDARY) {
        SpriteComp->SetEnabled(false);
    } else if (const Ref<Ship> ship = Ship::GetPlayerShip(profile.NextShipID)) {
        SpriteComp->SetEnabled(true);
        SpriteComp->Size.x = Round(ShareOf(shield->MaxShieldHealth, ship->InitialHealth) * ShieldGaugeWidth);
    }
}

void UIUpdatePlayerStats::OnUpdate() {
    const Ref<PlayerProfile> profile = ProfileToDisplay();
    // OwnsShip hands the ship back through its second argument. The same number stands on both
    // sides, as this is the ship's initial health.
    if (Ref<Ship> ship; profile && profile->OwnsShip(profile->NextShipID, ship) && ship)
        HealthText->Text = fmt::format("{0}/{0}", ship->InitialHealth);
}

} // namespace skerrow
