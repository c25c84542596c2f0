/*
 * Checks the audio template and the music packs and reports what is missing or unsuitable. One
 * rule covers the sound effects, the other the music with its mixers, rotations and packs. Both
 * load the same template and stop early if the component they need is not on it. The tables go
 * through a shared helper that tells an id not yet filled from an entry without a usable clip.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/MusicPack.h"

#include <set>

namespace skerrow {
namespace {

constexpr float ShortestTuneSeconds = 45;
// With a single tune a rotation would step from 0 to (0 + 1) % 1 = 0 and play the same one again.
constexpr size_t FewestTunesPerLocale = 2;

// Some tables hold bare clips and others hold records with a clip inside. These two overloads let
// one helper read both; for a bare clip the plain function is preferred to the template.
AudioClip ClipIn(AudioClip clip) {
    return clip;
}

AudioClip ClipIn(const auto& record) {
    return record.Clip;
}

/// An id without an entry is yet to be filled; an entry must lead to a clip that lasts.
template <class Id, class Entry>
void ExpectEveryId(ContentCheck& check, const Object& manager, const std::map<Id, Entry>& table) {
    for (const Id id : EnumValues<Id>()) {
        // NONE stands for no sound or tune at all, so it needs no entry.
        if (id == Id::NONE)
            continue;
        if (const auto entry = table.find(id); entry == table.end())
            check.Unfilled(fmt::format("{}.{}", TableOf(id).Name, id));
        else
            check.Expect(ClipIn(entry->second).Length() > 0, manager, fmt::format("{} has no clip", id));
    }
}

void CheckEffects(ContentCheck& check) {
    const auto* effects = check.ExpectResource<BrinkoSFXManager>(BrinkoAudioManager::TemplatePath);
    if (!effects)
        return;
    ExpectEveryId(check, *effects, effects->Clips);
    ExpectEveryId(check, *effects, effects->DedClips);
    ExpectEveryId(check, *effects, effects->BountyClips);
    check.Expect(effects->MissionProgressClip && effects->CaptainsLogNotificationClip, *effects,
                 "a notification has no clip");
    check.Expect(effects->SFXMixer && effects->BountyMixer && effects->MasterGroup && effects->BountyGroup, *effects,
                 "a mixer group is missing");
}

void CheckPacks(ContentCheck& check, const BrinkoBGMManager& music) {
    for (const std::string_view id : {MusicPack::DefaultPackID, MusicPack::MusicPackID})
        check.Expect(MusicPack::GetMusicPackByID(id), "Music Packs", fmt::format("there is no pack '{}'", id));
    check.Expect(MusicPack::AllMusicPacks().size() <= 2, "Music Packs", "a save keeps only two packs");

    // Shared by all packs, so a tune is reported whether it appears twice in one pack or once in
    // each of two.
    std::set<E_GAME_MUSIC> offered;
    for (const Ref<MusicPack>& pack : MusicPack::AllMusicPacks()) {
        for (const E_GAME_MUSIC track : pack->GetAllMusic()) {
            check.Expect(offered.insert(track).second, *pack, fmt::format("{} is offered twice", track));
            // The type matters to PlayBGM, which asks CanChangeBGM before it switches to a GAME
            // track.
            check.Expect(music.GetClip(track).MusicType == E_MUSIC_TYPE::GAME, *pack,
                         fmt::format("{} is not of type GAME", track));
        }
        // Only the default pack has to cover every locale of the rotation; another pack may leave
        // some out.
        if (pack->ID == MusicPack::DefaultPackID)
            for (const E_WORLD_LOCALE locale : BrinkoBGMManager::RotationLocales)
                check.Expect(pack->GetMusicFor(locale).size() >= FewestTunesPerLocale, *pack,
                             fmt::format("{} has too few tunes", locale));
    }
}

void CheckMusic(ContentCheck& check) {
    const auto* music = check.ExpectResource<BrinkoBGMManager>(BrinkoAudioManager::TemplatePath);
    if (!music)
        return;
    ExpectEveryId(check, *music, music->GameClips);
    // The limit itself passes: 45 seconds is long enough, 44.9 is not.
    for (const auto& [id, track] : music->GameClips)
        check.Expect(track.Clip.Length() >= ShortestTuneSeconds, *music, fmt::format("{} repeats too soon", id));
    // The manager asks for DEFAULT on its first frame. A type without a mixer would leave the
    // source's output unchanged.
    for (const E_MIXER_TYPE type : {E_MIXER_TYPE::DEFAULT, E_MIXER_TYPE::PROFILE})
        check.Expect(FindIf(music->Mixers, [&](const MusicMixer& mixer) { return mixer.MixerType == type; }), *music,
                     fmt::format("there is no {} mixer", type));
    // Compared as sequences, so a missing, extra or swapped locale fails as well.
    check.Expect(std::ranges::equal(music->LocaleBGMProperties, BrinkoBGMManager::RotationLocales, {},
                                    &LocaleBGMProperty::Locale),
                 *music, "the rotations must be HUMAN, ELF, ORC, DWARF, VIKING");
    CheckPacks(check, *music);
}

// Nothing calls the two checks directly; these objects hand them over under the names given here.
const ContentRule effectsRule("Sound effects", CheckEffects);
const ContentRule musicRule("Music", CheckMusic);

} // namespace
} // namespace skerrow
