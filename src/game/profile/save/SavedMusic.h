#pragma once

#include "game/profile/save/SaveXml.h"
#include "game/services/audio/SoundIds.h"
#include "game/world/WorldLocale.h"

#include <map>

namespace skerrow::SaveDocument {

using MusicSelection = std::map<E_WORLD_LOCALE, std::vector<E_GAME_MUSIC>>;

/// Lists every track of both packs under its locale, flagged when any locale has chosen it. With nothing chosen, the
/// default pack is.
void WriteMusic(Writer root, const MusicSelection& selection);
/// A locale for which nothing is chosen gets the default pack's tracks.
MusicSelection ReadMusic(Node music);

// Both do nothing without a music manager.
void ApplyMusic(const MusicSelection& selection);
void CaptureMusic(MusicSelection& selection);

} // namespace skerrow::SaveDocument
