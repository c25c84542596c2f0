/*
 * Looks tracks up by pack and by locale. The packs are loaded together on first use and kept in
 * one shared list, which the search by ID walks from the front.
 */
#include "game/services/audio/MusicPack.h"

#include "engine/assets/Resources.h"
#include "engine/base/Statics.h"
#include "engine/scene/Reflect.h"
#include "game/services/audio/BrinkoBGMManager.h"

namespace skerrow {
namespace {

std::vector<Ref<MusicPack>> Packs = Resettable(Packs);

} // namespace

REFLECT(MusicPack, Asset, FIELDS(ID, HumanBGM, ElfBGM, OrcBGM, DwarfBGM, VikingBGM));

const std::vector<Ref<MusicPack>>& MusicPack::AllMusicPacks() {
    // An empty list counts as not loaded, so a load that finds nothing is tried again on the next
    // call.
    if (Packs.empty())
        Packs = Resources::LoadAll<MusicPack>("Music Packs/");
    return Packs;
}

Ref<MusicPack> MusicPack::GetMusicPackByID(std::string_view id) {
    for (const Ref<MusicPack>& pack : AllMusicPacks())
        if (pack->ID == id)
            return pack;
    return nullptr;
}

// Hands out a copy, so callers can change the result without touching the pack. A locale without a
// list of its own gets an empty one.
std::vector<E_GAME_MUSIC> MusicPack::GetMusicFor(E_WORLD_LOCALE locale) const {
    switch (locale) {
    case E_WORLD_LOCALE::HUMAN: return HumanBGM;
    case E_WORLD_LOCALE::ELF: return ElfBGM;
    case E_WORLD_LOCALE::ORC: return OrcBGM;
    case E_WORLD_LOCALE::DWARF: return DwarfBGM;
    case E_WORLD_LOCALE::VIKING: return VikingBGM;
    default: return {};
    }
}

std::vector<E_GAME_MUSIC> MusicPack::GetAllMusic() const {
    std::vector<E_GAME_MUSIC> all;
    // Joins the lists in the order of RotationLocales; a track listed under two of them appears
    // twice.
    for (const E_WORLD_LOCALE locale : BrinkoBGMManager::RotationLocales)
        std::ranges::copy(GetMusicFor(locale), std::back_inserter(all));
    return all;
}

} // namespace skerrow
