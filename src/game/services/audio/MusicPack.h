#pragma once

#include "engine/assets/Asset.h"
#include "game/services/audio/SoundIds.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

/// Tracks that the player can choose for each locale.
class MusicPack : public Asset {
    REFLECTED(MusicPack);

public:
    /// The pack that every new profile starts with, and the only other one that a save keeps.
    static constexpr std::string_view DefaultPackID = "default";
    static constexpr std::string_view MusicPackID = "music_pack";

    std::string ID;
    std::vector<E_GAME_MUSIC> HumanBGM;
    std::vector<E_GAME_MUSIC> ElfBGM;
    std::vector<E_GAME_MUSIC> OrcBGM;
    std::vector<E_GAME_MUSIC> DwarfBGM;
    std::vector<E_GAME_MUSIC> VikingBGM;

    /// In the order of the music menu's rows.
    static const std::vector<Ref<MusicPack>>& AllMusicPacks();
    /// Empty when there is none.
    static Ref<MusicPack> GetMusicPackByID(std::string_view id);

    std::vector<E_GAME_MUSIC> GetMusicFor(E_WORLD_LOCALE locale) const;
    std::vector<E_GAME_MUSIC> GetAllMusic() const;
};

} // namespace skerrow
