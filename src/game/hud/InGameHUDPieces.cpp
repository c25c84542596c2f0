/*
 * Passes game state on to the HUD's widgets and switches groups of them on and off. The ability
 * button goes through a cycle: StartAbilityCooldown locks it, UpdateCooldown moves the fill, and
 * DoneCooldown unlocks it. Boss bars are spawned onto a sliding panel that is raised and lowered
 * by separate calls. The sailing toggles are built from the smaller toggles, so a change to one of
 * those reaches the combined ones too. The remaining methods act on ships or bounty directly.
 */
#include "game/hud/InGameHUD.h"

#include "engine/animation/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/bars/BossHealthbarAnimController.h"
#include "game/hud/bars/BountyAnimController.h"
#include "game/hud/bars/UIBountyBar.h"
#include "game/hud/bars/UIHealthbar.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/hud/displays/UIUpdateCurrency.h"
#include "game/screens/UIUnlockLocaleButton.h"
#include "game/ship/Ship.h"

namespace skerrow {

// Both a zero time scale and the pause flag block the shot, so a press while the game stands still
// does not spend the ability.
void InGameHUD::FireAbility() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (ship && Time::Scale() > 0 && !GameManager::GameIsPaused())
        ship->FireActiveAbility();
}

// Switching off the hit box is what stops further presses; DoneCooldown has to follow, or the
// button stays dead. The fill is not set here but keeps its last value until UpdateCooldown writes
// one.
void InGameHUD::StartAbilityCooldown() {
    AbilityEventTrigger->Self().Require<HitBox>().SetEnabled(false);
    AbilityCooldown->Self().SetActive(true);
    AbilityGlow->SetActive(false);
}

// The value goes to the sprite's fill as it comes, with no division by a cooldown length, so a
// caller that counts seconds must scale them first.
void InGameHUD::UpdateCooldown(float time) {
    AbilityTexture->Self().SetActive(true);
    AbilityCooldown->Fill = time;
}

// The fill is written even when the sprite is being hidden. DoneCooldown hides it with 1, so the
// next StartAbilityCooldown shows it at 1 until the first UpdateCooldown.
void InGameHUD::ToggleCooldownSprite(bool state, float percent) {
    AbilityCooldown->Self().SetActive(state);
    AbilityCooldown->Fill = percent;
}

// Undoes each step of StartAbilityCooldown. The glow is activated before its tween restarts, so
// that the pulse begins on a visible object.
void InGameHUD::DoneCooldown() {
    ToggleCooldownSprite(false, 1);
    AbilityEventTrigger->Self().Require<HitBox>().SetEnabled(true);
    AbilityGlow->SetActive(true);
    AbilityGlowAlphaTween->Restart();
}

// The new object becomes a child of the ability texture and so is hidden and shown along with it.
// A null prefab is logged and gives null back, which callers have to expect.
Ref<SceneObject> InGameHUD::SpawnAbilityUI(const SceneObject* prefab) {
    if (!prefab) {
        Log::Error("InGameHUD.SpawnAbilityUI prefab to spawn is NULL!");
        return nullptr;
    }
    return AddChild(AbilityTexture->Self(), *prefab);
}

void InGameHUD::SetBossNameText(std::string_view text) {
    BossHealthbarAnimator->SetNameText(text);
}

// Picks the backdrop that fits the bar, then adds the bar. The panel does not rise by this;
// ActivateBossHealthBar sends that trigger.
Ref<UIBossHealthbar> InGameHUD::SpawnWideHealthbar() {
    BossHealthbarAnimator->ShowWideBGSprite();
    return BossHealthbarAnimator->AddBar(*WideBossHealthbarPrefab);
}

Ref<UIBossHealthbar> InGameHUD::SpawnNarrowHealthbar() {
    BossHealthbarAnimator->ShowNarrowBGSprite();
    return BossHealthbarAnimator->AddBar(*NarrowBossHealthbarPrefab);
}

void InGameHUD::ActivateBossHealthBar() {
    BossHealthbarAnimator->SetAnimatorTrigger(E_ANIM_MOVE_STATE::UP);
}

// Ends the bars that the two spawn methods handed out, so holders must not count on them after
// this call.
void InGameHUD::DeactivateBossHealthBar() {
    BossHealthbarAnimator->DestroyBars();
    BossHealthbarAnimator->SetAnimatorTrigger(E_ANIM_MOVE_STATE::DOWN);
}

// A panel counts when it exists, is active in the scene and is up. The activity test matters
// because a panel hidden along with a parent may still report that it is up.
bool InGameHUD::IsPanelBelowWantedBarShown() const {
    const auto shown = [](const SlidingPanel* panel) {
        return panel && panel->Self().IsActiveInScene() && panel->IsUp();
    };
    return shown(BossHealthbarAnimator.Get()) || shown(HuntersPanel.Get());
}

void InGameHUD::UpdateWantedBar(float fillPercent, float period) {
    BountyBar->UpdateWantedBar(fillPercent, period);
}

// The stage is unnamed because it is not used: whatever the stage, just the active flag reaches
// the bar.
void InGameHUD::UpdateWantedIcon(E_WANTED_STAGE, bool active) {
    BountyBar->UpdateWantedIcon(active);
}

void InGameHUD::ToggleHUD(bool state) {
    Panel_HUD->Self().SetActive(state);
}

bool InGameHUD::IsHUDActive() const {
    return Panel_HUD->Self().IsActive();
}

// Switches things on and never off. The ship wheels, the map button and the HUD info keep the
// state they had.
void InGameHUD::ReturnToGameHUD() {
    ToggleHUD(true);
    HUD_WantedBar->SetActive(true);
    Btn_TurnLeft->SetActive(true);
    Btn_TurnRight->SetActive(true);
}

void InGameHUD::ToggleHudInfoState(bool state) {
    HudInfo->SetActive(state);
    ToggleBountyBar(state);
}

void InGameHUD::ToggleBountyBar(bool state) {
    BountyContainer->SetActive(state);
}

void InGameHUD::ToggleMapButtonState(bool state) {
    MinimapHolderGo->SetActive(state);
}

void InGameHUD::ToggleBiomeButtonState() {
    if (UnlockLocaleButton)
        UnlockLocaleButton->CheckBiomeState();
}

// The wheels need warmup mode as well: with true outside warmup, both turn buttons appear and the
// wheels are hidden; with false, all three go.
void InGameHUD::ToggleShipTurnButtons(bool state) {
    Btn_TurnLeft->SetActive(state);
    Btn_TurnRight->SetActive(state);
    ShipWheelsGo->SetActive(state && GameManager::IsWarmupMode());
}

// Health bars and lifetime bars both hang in the first container, labels in the second. Hiding the
// containers returns nothing to the pools, so whatever is still registered shows again with them.
void InGameHUD::ToggleContainers(bool state) {
    HealthbarContainer->SetActive(state);
    LabelContainer->SetActive(state);
}

// Leaves the main HUD panel alone, which is the one difference from ToggleSailingHUD.
void InGameHUD::ToggleSailingControls(bool state) {
    ToggleMapButtonState(state);
    ToggleHudInfoState(state);
    ToggleShipTurnButtons(state);
}

void InGameHUD::ToggleSailingHUD(bool state) {
    ToggleMapButtonState(state);
    ToggleHudInfoState(state);
    ToggleHUD(state);
    ToggleShipTurnButtons(state);
}

void InGameHUD::ShowPirateRankBtn() {
    Btn_PirateRank->SetActive(true);
}

void InGameHUD::ShowCurrencyBar(float time) {
    if (const auto bar = TryGetComponentInChildren<UIUpdateCurrency_HUD>(Self()))
        bar->ShowFullBar(time);
}

std::vector<Ref<UIBrinkoDragDropItem>> InGameHUD::ItemSlots() const {
    auto slots = TryGetComponentsInChildren<UIBrinkoDragDropItem>(Panel_HUD->Self());
    // A bar that was rebuilt in this frame still has its old slots.
    std::erase_if(slots, [](const UIBrinkoDragDropItem* slot) { return slot->Self().IsDoomed(); });
    return slots;
}

// The list is gathered before the first kill, and each entry is checked when its turn comes, so a
// ship that is gone by then is skipped.
void InGameHUD::KillAllEnemyShips() {
    for (const Ref<BrinkoEnemy>& enemy : Scene::FindAll<BrinkoEnemy>())
        if (enemy)
            enemy->Kill();
}

void InGameHUD::IncreaseBounty() {
    GameManager::BOUNTY_MANAGER->AddBounty();
}

// Takes a quarter of the initial health, not of what is left: a ship that began with 200 is hit
// for 50 each time.
void InGameHUD::DamageShip() {
    if (const Ref<Ship> ship = GameManager::GetPlayer())
        ship->Hit(ship->InitialHealth / 4, false, true, true);
}

void InGameHUD::GodMode() {
    if (const Ref<Ship> ship = GameManager::GetPlayer())
        ship->GodMode = !ship->GodMode;
}

} // namespace skerrow
