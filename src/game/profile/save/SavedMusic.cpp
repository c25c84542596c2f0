/*
 * Moves the player's choice of music between the save's XML, a map by locale and the music
 * manager's rotations. Writing and reading both walk BrinkoBGMManager::RotationLocales, so a list
 * is matched to its locale by position and the two must keep the same order. Applying and
 * capturing carry the same map into and out of the manager.
 */
#include "game/profile/save/SavedMusic.h"

#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/MusicPack.h"

namespace skerrow::SaveDocument {

namespace {

// An unknown pack id yields an empty list, so callers need no null test.
std::vector<E_GAME_MUSIC> TracksOf(std::string_view packId, E_WORLD_LOCALE locale) {
    const MusicPack* pack = MusicPack::GetMusicPackByID(packId);
    return pack ? pack->GetMusicFor(locale) : std::vector<E_GAME_MUSIC>();
}

} // namespace

void WriteMusic(Writer root, const MusicSelection& selection) {
    std::vector<E_GAME_MUSIC> chosen;
    for (const auto& [locale, tracks] : selection)
        chosen.insert(chosen.end(), tracks.begin(), tracks.end());
    if (const MusicPack* standard = MusicPack::GetMusicPackByID(MusicPack::DefaultPackID); standard && chosen.empty())
        chosen = standard->GetAllMusic();

    Writer music = root.Add("Music");
    for (E_WORLD_LOCALE locale : BrinkoBGMManager::RotationLocales) {
        Writer list = music.Add(Capitalised(EnumName(locale)).c_str());
        for (std::string_view packId : {MusicPack::DefaultPackID, MusicPack::MusicPackID})
            for (E_GAME_MUSIC track : TracksOf(packId, locale))
                list.Add(EnumName(track).c_str(), LowerCaseFlag(Contains(chosen, track)));
    }
}

MusicSelection ReadMusic(Node music) {
    MusicSelection selection;
    std::vector<Node> lists = ChildrenOf(music);
    // A save with too few lists is padded with default nodes and one with too many is cut, so the
    // index below fits RotationLocales.
    lists.resize(BrinkoBGMManager::RotationLocales.size());
    for (size_t i = 0; i < lists.size(); ++i) {
        // The locale comes from the position alone; the element's name is not looked at.
        const E_WORLD_LOCALE locale = BrinkoBGMManager::RotationLocales[i];
        std::vector<E_GAME_MUSIC>& tracks = selection[locale];
        for (Node track : ChildrenOf(lists[i]))
            if (Strict<bool>(TextOf(track)))
                tracks.push_back(Lenient<E_GAME_MUSIC>(track.name()));
        if (tracks.empty())
            tracks = TracksOf(MusicPack::DefaultPackID, locale);
    }
    return selection;
}

void ApplyMusic(const MusicSelection& selection) {
    if (!BrinkoAudioManager::BGMManager)
        return;
    std::vector<LocaleBGMProperty>& rotations = BrinkoAudioManager::BGMManager->LocaleBGMProperties;
    // Cleared first, so that applying again replaces the rotations instead of adding to them.
    rotations.clear();
    for (E_WORLD_LOCALE locale : BrinkoBGMManager::RotationLocales)
        rotations.push_back(
            {locale, selection.contains(locale) ? selection.at(locale) : TracksOf(MusicPack::DefaultPackID, locale)});
}

// Overwrites the locales that the manager holds and leaves other entries of the selection as they
// were.
void CaptureMusic(MusicSelection& selection) {
    if (BrinkoAudioManager::BGMManager)
        for (const LocaleBGMProperty& rotation : BrinkoAudioManager::BGMManager->LocaleBGMProperties)
            selection[rotation.Locale] = rotation.BGMClip;
}

} // namespace skerrow::SaveDocument
