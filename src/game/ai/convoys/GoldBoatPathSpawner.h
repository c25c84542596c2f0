#pragma once

#include "engine/scene/Component.h"
#include "game/items/ItemEnums.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class AIEntityCampZone;
class SplineMover;
class SplinePath;

/// Sets the treasure convoys sailing, two seconds into the run: a default one, and up to three on the routes of
/// locales drawn at random. Each is a gold boat between guards, strung out along a closed route; the gold boat's camp
/// rouses the guards when the ship comes close.
class GoldBoatPathSpawner : public Component {
    REFLECTED(GoldBoatPathSpawner);

public:
    static constexpr int MAX_NUM_PATHS = 3;
    /// Seconds along the route between one boat and the next.
    static constexpr float BoatSpacing = 5;

    /// The boats of one convoy, in sailing order; the second is the gold boat.
    struct Spawnable {
        RECORD(Spawnable);

        std::vector<Ref<SplineMover>> Pool;
    };
    struct GoldBoat {
        RECORD(GoldBoat);

        E_ITEM_RARITY Rarity = E_ITEM_RARITY::COMMON;
        std::vector<Spawnable> Spawnables;
    };

    Ref<SplinePath> DefaultPath;
    Ref<SplineMover> DefaultGoldBoat;
    std::vector<Ref<SplineMover>> DefaultGuardBoats;
    std::vector<GoldBoat> GoldBoats;
    /// The routes not yet taken.
    std::vector<Ref<SplinePath>> GoldBoatPaths;

    void Initialize();
    void SpawnInLocale(E_WORLD_LOCALE locale);
    /// The camps of the convoys built so far.
    const std::vector<Ref<AIEntityCampZone>>& Convoys() const { return Built; }
    /// The default convoy's boats for a rarity.
    std::vector<Ref<SplineMover>> DefaultConvoy(E_ITEM_RARITY rarity) const;

protected:
    void OnFirstFrame() override { StartRoutine(StartUp()); }

private:
    Routine StartUp();
    void BuildConvoy(const std::vector<Ref<SplineMover>>& boats, SplinePath& route);

    std::vector<Ref<AIEntityCampZone>> Built;
};

/// A convoy's guard sails in its place on the route until the convoy is roused, and then breaks off to fight.
class ConvoyGuard : public Component {
    REFLECTED(ConvoyGuard);

public:
    void OnAggroed();
};

} // namespace skerrow
