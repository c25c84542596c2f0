/*
 * Writes the profile's goods and currencies into labels, on each currency update, player spawn and
 * enabling. The HUD's bar adds a timed stay: calls to ShowFullBar add to one shared time, and a
 * single routine folds the bar out, counts that time down and folds it in again. The menu's bar
 * instead hides the objects meant for the other kind of device and opens the trade-goods screen.
 */
#include "game/hud/displays/UIUpdateCurrency.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Device.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/shop/UITradeGoodsMenu.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

namespace {

constexpr float PhoneX = -75;
constexpr float AdoptLayerDelay = 0.25f;

} // namespace

REFLECT(UIUpdateCurrency, Component, FIELDS(GoodsText, GoldText, EmeraldText, SapphireText, RubyText, DiamondText));
REFLECT(UIUpdateCurrency_HUD, UIUpdateCurrency, FIELDS(AnimationComp, ClickFoldInDelay));
REFLECT(UIUpdateCurrency_Menu, UIUpdateCurrency, FIELDS(PhoneOnlyGos, TabletOnlyGos), OPERATIONS(OpenTradeGoodsMenu));

void UIUpdateCurrency::OnCreate() {
    Inventory::OnCurrencyUpdated.Add(this, &UIUpdateCurrency::UpdateCurrency);
    // The first profile is made after the HUD has appeared.
    GameManager::OnPlayerSpawned.Add(this, &UIUpdateCurrency::UpdateCurrency);
}

void UIUpdateCurrency::OnEnable() {
    UpdateCurrency();
    const Vec3 place = Self().LocalPosition();
    Self().SetLocalPosition({BrinkoStatics::IsTablet() ? 0 : PhoneX, place.y, place.z});
}

void UIUpdateCurrency::OnFirstFrame() {
    // Reads the parent's layer when the delay has passed, not on the first frame, so a layer given
    // to the parent in between is picked up. An object without a parent keeps its own.
    const auto adoptLayer = [this] {
        if (const SceneObject* parent = Self().Parent())
            Self().SetLayerOfTree(parent->Layer());
    };
    CallAfter(AdoptLayerDelay, {this, adoptLayer});
}

void UIUpdateCurrency::UpdateCurrency() {
    if (!PlayerProfile::LoadedProfile)
        return;
    const Inventory& inventory = PlayerProfile::LoadedProfile->PlayerInventory;
    GoodsText->Text = std::to_string(inventory.PlayerGoods);
    GoldText->Text = std::to_string(inventory.PlayerCurrency.Gold);
    EmeraldText->Text = std::to_string(inventory.PlayerCurrency.Emerald);
    SapphireText->Text = std::to_string(inventory.PlayerCurrency.Sapphire);
    RubyText->Text = std::to_string(inventory.PlayerCurrency.Ruby);
    DiamondText->Text = std::to_string(inventory.PlayerCurrency.Diamond);
}

void UIUpdateCurrency_HUD::OnEnable() {
    UIUpdateCurrency::OnEnable();
    // Hiding the bar stops its clip, perhaps halfway.
    const AnimationClip* fold = AnimationComp->GetClips().Named(FOLD_OUT_ANIM_NAME);
    // Puts the bar where the routine believes it to be: the end of the fold-out clip while a stay
    // is under way, otherwise its start, which is the folded bar.
    if (fold)
        AnimationComp->Pose(*fold, IsPlayingAnimation ? 1 : 0);
}

void UIUpdateCurrency_HUD::ShowFullBar(float seconds) {
    // The time is added before the routine starts, because StayOut folds in at once when none is
    // left. A call for 2 seconds with 1.5 left makes 3.5 and starts no second routine.
    TimeRemaining += seconds;
    if (!IsPlayingAnimation)
        GameManager::Instance()->StartRoutine(StayOut());
}

void UIUpdateCurrency_HUD::PlayFullAnimCycle() {
    // The clip's own length is added so that the delay counts from the fully open bar: a clip of
    // 0.5 seconds and a delay of 1 make a stay of 1.5.
    ShowFullBar(GetAnimationTime(AnimationComp.Get(), FOLD_OUT_ANIM_NAME) + ClickFoldInDelay);
}

void UIUpdateCurrency_HUD::PlayFoldOutAnimation() {
    PlayAnimation(*AnimationComp, FOLD_OUT_ANIM_NAME);
}

void UIUpdateCurrency_HUD::PlayFoldInAnimation() {
    PlayAnimation(*AnimationComp, FOLD_IN_ANIM_NAME);
}

Routine UIUpdateCurrency_HUD::StayOut() {
    IsPlayingAnimation = true;
    PlayFoldOutAnimation();
    while (TimeRemaining > 0) {
        // Paused frames pass without using up the stay.
        if (!GameManager::GameIsPaused())
            TimeRemaining -= Time::Delta();
        co_await NextFrame();
    }
    PlayFoldInAnimation();
    IsPlayingAnimation = false;
}

void UIUpdateCurrency_Menu::OnCreate() {
    // The base call makes the subscriptions, without which the labels would change only on
    // enabling.
    UIUpdateCurrency::OnCreate();
    for (const Ref<SceneObject>& object : BrinkoStatics::IsTablet() ? PhoneOnlyGos : TabletOnlyGos)
        object->SetActive(false);
}

void UIUpdateCurrency_Menu::OpenTradeGoodsMenu() {
    PlayButtonPush();
    UITradeGoodsMenu::OpenMenu();
}

} // namespace skerrow
