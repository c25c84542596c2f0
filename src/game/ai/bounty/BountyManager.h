#pragma once

#include "engine/scene/Component.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

/// Raises the player's wanted level and sends out the hunters.
class BountyManager : public Component {
    REFLECTED(BountyManager);

public:
    /// The hunters of a stage are out.
    bool HasBounty = false;

    // PENDING: the wanted stages, and the music of each.
    E_GAME_MUSIC GetBountyMusic() const { return E_GAME_MUSIC::BOUNTY_SEA_PATROL; }
};

} // namespace skerrow
