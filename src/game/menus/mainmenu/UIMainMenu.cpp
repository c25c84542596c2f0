/*
 * Runs the title menu, where a click plays a press clip and its action follows when the clip has
 * ended. Press starts the clip through PlayAnimation and stores the action in OnAnimFinished,
 * which FireAfter raises after the clip's length. The clip players are held still on creation and
 * started together once AnimationDelay has passed. The chest objects show while the profiles hold
 * at least one chest. OpenChestClick skips the press clip and changes the menu at once.
 */
#include "game/menus/mainmenu/UIMainMenu.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UIMainMenu, Component, FIELDS(AnimationDelay, AllAnimations, Chest, ChestCircle, NumChestsText),
        OPERATIONS(PlayClick, OptionsClick, CreditsClick, QuitClick, GooglePlayClick, WebsiteClick, FacebookClick,
                   InstagramClick, TwitterClick, OpenShopClick, OpenChestClick));

void UIMainMenu::OnCreate() {
    // The players are switched off here so that StartAnimations alone decides when they begin. The
    // chests stay hidden until UpdateChests has looked at the profiles.
    for (const Ref<ClipPlayer>& player : AllAnimations) {
        player->PlayOnActivate = false;
        player->SetEnabled(false);
    }
    if (Chest)
        Chest->SetActive(false);
    if (ChestCircle)
        ChestCircle->SetActive(false);
}

void UIMainMenu::OnEnable() {
    // Drops an action still stored from an earlier showing, so that it cannot run in this one.
    ResetAnimEvent();
    UpdateChests();
}

void UIMainMenu::OnFirstFrame() {
    StartRoutine(StartAnimations());
}

Routine UIMainMenu::StartAnimations() {
    co_await Seconds(AnimationDelay);
    // Each player is enabled before it is told to play, and its first clip runs with that clip's
    // own wrap mode. A player without clips is enabled but plays nothing.
    for (const Ref<ClipPlayer>& player : AllAnimations) {
        player->SetEnabled(true);
        player->PlayOnActivate = true;
        if (!player->GetClips().All().empty())
            player->Play(player->GetClips().All().front(), 1, player->GetClips().All().front().Wrap);
    }
    co_await Seconds(0.25f);
    // Counts again after the clips have begun, so a change since OnEnable shows as well.
    UpdateChests();
}

void UIMainMenu::OnUpdate() {
    // Asked again on every update, so a banner that appears while the menu is up goes away at the
    // next one.
    BrinkoAdManager::HideBannerAd();
}

void UIMainMenu::ResetAnimEvent() {
    OnAnimFinished.Clear();
}

void UIMainMenu::UpdateChests() {
    const bool any = PlayerProfile::GetTotalNumChests() >= 1;
    if (Chest)
        Chest->SetActive(any);
    if (ChestCircle)
        ChestCircle->SetActive(any);
}

// Tries every player, not just the first that fits. Each match restarts the wait, so the last one
// sets the time: matches of 0.5 and then 0.3 seconds raise OnAnimFinished after 0.3.
void UIMainMenu::PlayAnimation(std::string_view objectName, std::string_view clipName, E_GAME_SFX sound) {
    const std::string clipPart = ToLower(clipName);
    bool played = false;
    for (const Ref<ClipPlayer>& player : AllAnimations) {
        if (!player || !ToLowerContains(player->Self().Name, objectName))
            continue;
        const AnimationClip* clip = player->GetClips().Containing(clipPart);
        if (!clip)
            continue;
        player->SetEnabled(true);
        player->Play(*clip, 1, Playback::Once);
        PlaySoundEffect(sound, 1, false, true);
        // Ending the earlier wait leaves a single one running, so two quick presses do not raise
        // the event twice.
        PendingClip.Stop();
        PendingClip = StartRoutine(FireAfter(clip->Length));
        played = true;
    }
    // A press action runs only through a clip that was started, so a renamed object or clip shows
    // up here as an error.
    if (!played)
        Log::Error("UIMainMenu.PlayAnimation: no clip '{}' on an object named '{}'", clipPart, objectName);
}

Routine UIMainMenu::FireAfter(float seconds) {
    co_await Seconds(seconds);
    OnAnimFinished.Raise();
    // Cleared after the raise, so that the end of a later clip does not repeat the action.
    ResetAnimEvent();
}

// Keeps one action at a time, the latest. If Options is pressed while the clip of Play still runs,
// the wait starts afresh and only the options open. The action is added after PlayAnimation, which
// works because FireAfter waits before it raises the event.
void UIMainMenu::Press(std::string_view objectName, std::string_view clipName, E_GAME_SFX sound, Callback<> action) {
    PlayAnimation(objectName, clipName, sound);
    ResetAnimEvent();
    OnAnimFinished.Add(this, [action] { action(); });
}

void UIMainMenu::PlayClick() {
    // The clip is looked up by this text, so its spelling has to match the name in the asset;
    // upper and lower case make no difference to the search text, which is lowered first.
    Press("MainMenu", "MainMenuBotton1_Pressed", E_GAME_SFX::CREAK_METAL_HEAVY,
          {this, [] { MainMenuController::Instance->SetFlagVisibility(true); }});
}

void UIMainMenu::OptionsClick() {
    Press("MainMenu", "MainMenuBotton2_Pressed", E_GAME_SFX::GATE_METAL_CLOSE,
          {this, [] { MainMenuController::Instance->GoToMenu("Options"); }});
}

void UIMainMenu::CreditsClick() {
    Press("MainMenu", "MainMenuBotton3_Pressed", E_GAME_SFX::GAME_METAL_CLOSE_DARK,
          {this, [] { MainMenuController::Instance->GoToMenu("Credits"); }});
}

void UIMainMenu::QuitClick() {
    Press("MainMenu", "MainMenuBotton4_Pressed", E_GAME_SFX::GENERIC_BUTTON_PUSH,
          {this, [] { Engine::RequestQuit(); }});
}

void UIMainMenu::GooglePlayClick() {
    // No games app runs beside the desktop game, so the button has nothing to start.
    Press("Google", "Press", E_GAME_SFX::GENERIC_BUTTON_PUSH,
          {this, [this] { PlayAnimation("Google", "Start", E_GAME_SFX::NONE); }});
}

void UIMainMenu::WebsiteClick() {
    Press("Kelvo", "Press", E_GAME_SFX::GENERIC_BUTTON_PUSH, {this, [this] {
                                                                  // The second clip starts once the press clip has
                                                                  // ended, and the page is asked for right away,
                                                                  // without waiting for this one.
                                                                  PlayAnimation("Kelvo", "Start", E_GAME_SFX::NONE);
                                                                  MainMenuController::Instance->GoToWebsite();
                                                              }});
}

void UIMainMenu::FacebookClick() {
    Press("Facebook", "Press", E_GAME_SFX::GENERIC_BUTTON_PUSH, {this, [this] {
                                                                     PlayAnimation("Facebook", "Start",
                                                                                   E_GAME_SFX::NONE);
                                                                     MainMenuController::Instance->GoToFacebook();
                                                                 }});
}

void UIMainMenu::InstagramClick() {
    Press("Instagram", "Press", E_GAME_SFX::GENERIC_BUTTON_PUSH, {this, [this] {
                                                                      PlayAnimation("Instagram", "Start",
                                                                                    E_GAME_SFX::NONE);
                                                                      MainMenuController::Instance->GoToInstagram();
                                                                  }});
}

void UIMainMenu::TwitterClick() {
    Press("Twitter", "Press", E_GAME_SFX::GENERIC_BUTTON_PUSH, {this, [this] {
                                                                    PlayAnimation("Twitter", "Start", E_GAME_SFX::NONE);
                                                                    MainMenuController::Instance->GoToTwitter();
                                                                }});
}

void UIMainMenu::OpenShopClick() {
    Press("Shop", "Press", E_GAME_SFX::GENERIC_BUTTON_PUSH, {this, [this] {
                                                                 PlayAnimation("Shop", "Unpress", E_GAME_SFX::NONE);
                                                                 MainMenuController::Instance->GoToStoreMenu();
                                                             }});
}

void UIMainMenu::OpenChestClick() {
    MainMenuController::Instance->GoToMenu("ProfileSelect");
}

} // namespace skerrow
