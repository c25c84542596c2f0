/*
 * Lets the player choose which tracks each locale's rotation holds, and listen to them first. Each
 * time the menu is enabled it rebuilds its grid, with a header for each locale and a row for each
 * track the music packs offer there. ToggleSong writes straight into the music manager's rotations
 * and then raises MusicChanged, so that the manager can correct its indexes. Previews use a source
 * of their own, with one row at a time marked as playing.
 */
#include "game/services/audio/MusicMenu.h"

#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/menus/options/UIOptionsMenu.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/MusicPack.h"
#include "game/services/audio/UISongToggle.h"

namespace skerrow {
namespace {

/// The level at which the natives' coast becomes the kingdom's.
constexpr int GoldmaneLevel = 10;

// What a locale's header shows; the size goes with the sigil, as each image has its own
// proportions.
struct Heraldry {
    std::string_view Name;
    std::string_view Sigil;
    Vec2 SigilSize;
};

Heraldry HeraldryOf(E_WORLD_LOCALE locale) {
    switch (locale) {
    case E_WORLD_LOCALE::ELF: return {"RAVENDALE", "Sigel_Elfs", {100, 69}};
    case E_WORLD_LOCALE::ORC: return {"GREYMARSH", "Sigel_Orc", {66, 78}};
    case E_WORLD_LOCALE::DWARF: return {"IRONWIND", "Sigel_Dwarf", {78, 80}};
    case E_WORLD_LOCALE::VIKING: return {"WINTERDELL", "Sigel_Viking", {100, 84}};
    // The human coast lands here. At level 10 it becomes GOLDMANE; at level 9, or with no profile
    // loaded, it is still NATIVE LANDS.
    default:
        if (PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->PlayerLevel >= GoldmaneLevel)
            return {"GOLDMANE", "Sigel_Human", {76, 82}};
        return {"NATIVE LANDS", "Sigel_Natives", {74, 88}};
    }
}

Ref<MusicMenu> Found;

} // namespace

REFLECT(MusicMenu, Component,
        FIELDS(MusicLocalePrefab, MusicPrefab, MusicGrid, BannerText, DescriptionText, MusicPreviewSource),
        OPERATIONS(GoBack));

Ref<MusicMenu> MusicMenu::Instance() {
    // Inactive objects are searched too, because the music manager subscribes while the menu may
    // still be closed.
    if (!Found)
        Found = Scene::Find<MusicMenu>(Inactive::Include);
    return Found;
}

void MusicMenu::OnEnable() {
    Initialize();
}

void MusicMenu::OnDisable() {
    MusicPreviewSource->Stop();
    // A row may be gone by now, hence the test before unsubscribing.
    for (UISongToggle* row : SongTogglesList)
        if (row)
            row->OnTryPreviewMusic.Remove(this, &MusicMenu::TryPreviewMusic);
}

void MusicMenu::Initialize() {
    BannerText->Text = "Music Selection";
    DescriptionText->Text = PostBuyDescription;
    for (SceneObject* cell : MusicGrid->Self().ChildList())
        Destroy(cell);
    // Has to go together with the grid's cells, or later loops would reach rows that are being
    // destroyed.
    SongTogglesList.clear();

    SceneObject::Create("Spacer", &MusicGrid->Self());
    for (const E_WORLD_LOCALE locale : BrinkoBGMManager::RotationLocales) {
        AddHeader(locale);
        // A track offered for two locales gets a row under each.
        for (const Ref<MusicPack>& pack : MusicPack::AllMusicPacks())
            for (const E_GAME_MUSIC music : pack->GetMusicFor(locale))
                AddRow(locale, music);
    }
    MusicGrid->SetEnabled(true);
    CheckRowsInRotation();
}

void MusicMenu::AddHeader(E_WORLD_LOCALE locale) {
    const Heraldry heraldry = HeraldryOf(locale);
    // The prefab's first child must hold the sigil first and the name second, as they are found by
    // position.
    const SceneObject& parts = SpawnCopy(*MusicLocalePrefab, &MusicGrid->Self()).Child(0);
    auto& sigil = parts.Child(0).Require<Sprite>();
    sigil.Image = heraldry.Sigil;
    sigil.Size = heraldry.SigilSize;
    parts.Child(1).Require<Label>().Text = heraldry.Name;
}

void MusicMenu::AddRow(E_WORLD_LOCALE locale, E_GAME_MUSIC music) {
    UISongToggle& row = SpawnCopy(*MusicPrefab, &MusicGrid->Self());
    row.OnTryPreviewMusic.Set(this, &MusicMenu::TryPreviewMusic);
    row.Initialize(locale, music);
    SongTogglesList.push_back(row);
}

void MusicMenu::CheckRowsInRotation() {
    for (const Ref<UISongToggle>& row : SongTogglesList) {
        // Any rotation that holds the track checks the row, whichever locale the row stands under.
        const auto holdsTrack = [&](const LocaleBGMProperty& rotation) {
            return Contains(rotation.BGMClip, row->Music);
        };
        row->CanToggle = true;
        // Set silently, so that showing the state is not taken for the player's choice.
        row->Toggle->SetSilently(std::ranges::any_of(BrinkoAudioManager::BGMManager->LocaleBGMProperties, holdsTrack));
        row->LockSprite->SetActive(false);
    }
}

// A locale's position in RotationLocales doubles as its index in LocaleBGMProperties, so the two
// must keep the same order. A list too short for it makes at() throw.
void MusicMenu::ToggleSong(UISongToggle& toggle, bool value) {
    const int position = IndexOf(BrinkoBGMManager::RotationLocales, toggle.Locale);
    if (position < 0)
        return;
    std::vector<E_GAME_MUSIC>& tracks = BrinkoAudioManager::BGMManager->LocaleBGMProperties.at(position).BGMClip;
    if (value) {
        tracks.push_back(toggle.Music);
    } else if (tracks.size() < 2) {
        // The last track cannot be removed: its box is checked again, and no change is announced.
        toggle.Toggle->SetSilently(true);
        return;
    } else {
        std::erase(tracks, toggle.Music);
    }
    // Raised after the edit because the listener measures the new list: a Current of 2 goes back
    // to 0 once only two tracks remain.
    MusicChanged.Raise();
}

void MusicMenu::TryPreviewMusic(UISongToggle& row) {
    // The last preview's timer goes with it, or it would cut the next one short.
    StopAllRoutines();
    // A second press on the row being previewed just stops it.
    if (row.IsPreviewingSong) {
        MusicPreviewSource->Stop();
        row.StopPlaying();
        return;
    }
    // Clears the mark on every row, this one included, before the new preview sets its own.
    for (const Ref<UISongToggle>& other : SongTogglesList)
        other->StopPlaying();
    MusicPreviewSource->Clip = BrinkoAudioManager::BGMManager->GetClip(row.Music).Clip;
    MusicPreviewSource->Volume = BrinkoPlayerPrefs::BGMVolume();
    MusicPreviewSource->Play();
    StartRoutine(EndPreviewLater(row));
    row.StartPlaying();
}

Routine MusicMenu::EndPreviewLater(Ref<UISongToggle> row) {
    co_await Seconds(PreviewMusicTime);
    MusicPreviewSource->Stop();
    // The grid may have been rebuilt during the wait, leaving no row to reset.
    if (row)
        row->StopPlaying();
}

void MusicMenu::GoBack() {
    // The options menu is looked for under the HUD during a run and under the main menu otherwise,
    // so one of the two must exist.
    const SceneObject& screens =
        InGameHUD::Instance ? InGameHUD::Instance->Self() : MainMenuController::Instance->Self();
    if (auto* options = screens.GetInChildren<UIOptionsMenu>())
        options->GoBack();
}

} // namespace skerrow
