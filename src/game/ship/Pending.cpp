#include "game/core/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/PlayerHealthContainer.h"

// PENDING: delete this file once the HUD and the game manager define these.
namespace skerrow {

[[gnu::weak]] void GameManager::CreateActivationTrigger() {}
[[gnu::weak]] void GameManager::CheckLocaleQuest() const {}
[[gnu::weak]] void InGameHUD::TogglePause() {}
[[gnu::weak]] void InGameHUD::ToggleMap() {}
[[gnu::weak]] void InGameHUD::ToggleCaptainsLog() {}
[[gnu::weak]] void InGameHUD::StartAbilityCooldown() {}
[[gnu::weak]] void InGameHUD::UpdateCooldown(float) {}
[[gnu::weak]] void InGameHUD::DoneCooldown() {}
[[gnu::weak]] void InGameHUD::RegisterHealthbar(IBrinkoAI*) {}
[[gnu::weak]] void InGameHUD::UnregisterHealthbar(ObjectId) {}
[[gnu::weak]] void InGameHUD::RegisterProgressBar(SceneObject&, float, E_POOL_UI) {}
[[gnu::weak]] void InGameHUD::UnregisterProgressBar(ObjectId) {}
[[gnu::weak]] void InGameHUD::UpdateWantedBar(float, float) {}
[[gnu::weak]] void InGameHUD::UpdateWantedIcon(E_WANTED_STAGE, bool) {}
[[gnu::weak]] void InGameHUD::ThrowScreenLabel(std::string_view, IDamageable*, E_POOL_LABEL) {}
[[gnu::weak]] void PlayerHealthContainer::UpdateHealth() {}
[[gnu::weak]] void PlayerHealthContainer::UpdateHealth(int) {}
[[gnu::weak]] void PlayerHealthContainer::UpdateHealthClamped(int) {}
[[gnu::weak]] const TypeInfo& PlayerHealthContainer::RuntimeType() const {
    return Asset::StaticType();
}
[[gnu::weak]] PlayerHealthContainer& PlayerHealthContainer::Container() {
    static auto* container = new PlayerHealthContainer;
    return *container;
}

} // namespace skerrow
