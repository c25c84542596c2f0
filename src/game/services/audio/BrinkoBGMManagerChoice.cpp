/*
 * Chooses the music from the state of the game and hands the choice to PlayBGM, which does the
 * switching. Requests arrive through PlayLocaleBGM or the locale-change event, and fights and
 * story come before the locale's own tracks. TargetLocaleBGMProperty carries the chosen rotation
 * between the methods, so SelectRotation has to run before PlayNextInRotation. Both that index and
 * each rotation's Current can outlive the lists they point into, and are checked for it.
 */
#include "game/services/audio/BrinkoBGMManager.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/UIMenuTab.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/missions/StoryMission.h"
#include "game/services/audio/MusicMenu.h"

namespace skerrow {
namespace {

constexpr float FightTransitionSeconds = 1;
constexpr float LocaleTransitionSeconds = 2;

bool IsHarbourMenuOpen() {
    return InGameHUD::Instance && InGameHUD::Instance->MenuTab && InGameHUD::Instance->MenuTab->Self().IsActive();
}

} // namespace

void BrinkoBGMManager::Initialize() {
    GameManager::OnLocaleChange.Add(this, &BrinkoBGMManager::OnLocaleChanged);
    // A scene without a music menu simply gets no subscription. Instance also finds an inactive
    // menu, so this works before the menu has been opened.
    if (const Ref<MusicMenu> menu = MusicMenu::Instance())
        menu->MusicChanged.Add(this, &BrinkoBGMManager::ResetMusicIndexes);
    // Nothing listens to the main menu's music page, which may have shortened a rotation since the last run.
    ResetMusicIndexes();
}

// Brings back an index that a shortened rotation has left behind: with two tracks left, a Current
// of 2 becomes 0 while 1 stays.
void BrinkoBGMManager::ResetMusicIndexes() {
    for (LocaleBGMProperty& rotation : LocaleBGMProperties)
        if (rotation.Current >= CountOf(rotation.BGMClip))
            rotation.Current = 0;
}

bool BrinkoBGMManager::CanChangeBGM() const {
    if (SourceData.empty()) {
        Log::Error("There's no audio source for BGM!");
        return false;
    }
    // In the main menu, or with no game manager, music may always change. The chase and the player
    // are asked about only during a run.
    return MainMenuController::Instance || !GameManager::Instance() ||
           (!BountyManager::ChaseIsOn() && GameManager::IsPlayerAlive());
}

bool BrinkoBGMManager::StartsFromTheTop(E_MUSIC_TYPE type) const {
    if (type == E_MUSIC_TYPE::BOUNTY)
        return GameManager::BOUNTY_MANAGER && !BountyManager::ChaseIsOn();
    return type != E_MUSIC_TYPE::GAME;
}

void BrinkoBGMManager::PlayLocaleBGM() {
    PlayLocaleMusic(/*keepAudibleTrack=*/true);
}

// The warm-up is settled first and skips the checks for fights, the player's death and the harbour
// menu.
void BrinkoBGMManager::PlayLocaleMusic(bool keepAudibleTrack) {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game)
        return;
    if (GameManager::IsWarmupMode()) {
        SelectRotation(GameManager::SpawnStartData.Locale);
        PlayNextInRotation(keepAudibleTrack);
        return;
    }
    // The order matters. PlayFightMusic starts a track as well as answering, and CanChangeBGM is
    // false during a chase, so asking that first would keep the bounty music from starting.
    if (!HasTargetRotation() || PlayFightMusic() || !CanChangeBGM())
        return;
    if (IsHarbourMenuOpen()) {
        Log::Error("{0}.PlayLocaleBGM MenuTab Active!", ClassName());
        return;
    }
    // A locale without a rotation leaves the target as it was, so the previous locale's tracks go
    // on.
    SelectRotation(game->CurrentLocale);
    PlayNextInRotation(keepAudibleTrack);
}

// A chase outranks a boss, and a boss outranks the undead chapter. The caller must have made sure
// that a game manager exists. Only the bounty track saves the current one, for UnPauseBGM to
// return to.
bool BrinkoBGMManager::PlayFightMusic() {
    if (BountyManager::ChaseIsOn())
        PlayBGM(GameManager::BOUNTY_MANAGER->GetBountyMusic(), FightTransitionSeconds, /*saveCurrentMusic=*/true,
                /*islooping=*/true);
    else if (GameManager::Instance()->IsBossCampAggroed)
        PlayBGM(BossMusic, FightTransitionSeconds);
    else if (StoryMission::IsUndeadChapterOn())
        PlayBGM(E_GAME_MUSIC::UNDEAD, FightTransitionSeconds);
    else
        return false;
    return true;
}

void BrinkoBGMManager::OnLocaleChanged(E_WORLD_LOCALE locale) {
    if (IsHarbourMenuOpen())
        Log::Error("Menus open");
    else if (StoryMission::IsUndeadChapterOn())
        PlayBGM(E_GAME_MUSIC::UNDEAD, FightTransitionSeconds);
    else if (SelectRotation(locale))
        PlayNextInRotation(/*keepAudibleTrack=*/true);
}

bool BrinkoBGMManager::SelectRotation(E_WORLD_LOCALE locale) {
    const auto found = std::ranges::find(LocaleBGMProperties, locale, &LocaleBGMProperty::Locale);
    if (found == LocaleBGMProperties.end())
        return false;
    TargetLocaleBGMProperty = static_cast<int>(found - LocaleBGMProperties.begin());
    return true;
}

bool BrinkoBGMManager::HasTargetRotation() const {
    // The list can be replaced by a shorter one when a profile loads, and an empty list fails even
    // for index 0.
    if (TargetLocaleBGMProperty < CountOf(LocaleBGMProperties))
        return true;
    Log::Error("{0}.PlayLocaleBGM TargetLocaleProperty= {1}", ClassName(), TargetLocaleBGMProperty);
    return false;
}

// Only the end of a track moves the rotation on: the locale announced at the start of a run, or the end of the
// warm-up, would otherwise cut short the tune that has just begun.
void BrinkoBGMManager::PlayNextInRotation(bool keepAudibleTrack) {
    // The warm-up comes here without the check.
    if (!HasTargetRotation())
        return;
    LocaleBGMProperty& rotation = LocaleBGMProperties[TargetLocaleBGMProperty];
    const Ref<AudioSource> source = MAIN_SOURCE();
    // A track shared by two locales therefore plays on when the ship crosses between them.
    if (keepAudibleTrack && CurrentSource.MusicType == E_MUSIC_TYPE::GAME &&
        Contains(rotation.BGMClip, CurrentSource.Music) && source && source->IsPlaying())
        return;
    PlayBGM(rotation.GetNext(), LocaleTransitionSeconds);
}

} // namespace skerrow
