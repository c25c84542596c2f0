#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/services/audio/SoundIds.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class AudioSource;
class Grid;
class Label;
class UISongToggle;

/// The page of the options on which the player chooses each locale's tracks.
class MusicMenu : public Component {
    REFLECTED(MusicMenu);

public:
    static constexpr std::string_view PostBuyDescription = "Select music that will play when you are in each faction.";
    static constexpr float PreviewMusicTime = 60;

    /// The scene's menu, shown or not; empty when it has none.
    static Ref<MusicMenu> Instance();

    /// Raised after every change of a rotation.
    Event<> MusicChanged;
    /// A locale's header. Its first child holds the sigil, then the name.
    Ref<SceneObject> MusicLocalePrefab;
    Ref<UISongToggle> MusicPrefab;
    Ref<Grid> MusicGrid;
    Ref<Label> BannerText;
    Ref<Label> DescriptionText;
    Ref<AudioSource> MusicPreviewSource;
    /// In the order shown.
    std::vector<Ref<UISongToggle>> SongTogglesList;

    /// Builds the rows afresh.
    void Initialize();
    /// Puts the row's track into its locale's rotation or takes it out. A locale's last track stays.
    void ToggleSong(UISongToggle& toggle, bool value);
    void GoBack();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddHeader(E_WORLD_LOCALE locale);
    void AddRow(E_WORLD_LOCALE locale, E_GAME_MUSIC music);
    void CheckRowsInRotation();
    void TryPreviewMusic(UISongToggle& row);
    Routine EndPreviewLater(Ref<UISongToggle> row);
};

} // namespace skerrow
