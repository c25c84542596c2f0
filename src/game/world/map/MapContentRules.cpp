/*
 * Registers one content rule over the assets that the maps draw from: waypoint colours, site
 * names, the player's waypoint, sprites in two atlases, and the island and cartographer prefabs. A
 * table that does not load skips only the checks on its own contents. The prefabs are checked one
 * by one, each against the atlas or the components that it needs.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/ui/images/Atlas.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/world/chunks/Island.h"
#include "game/world/map/Cartographer.h"
#include "game/world/map/MapTextLookup.h"
#include "game/world/map/UpdateMapPosition.h"
#include "game/world/map/Waypoint.h"

#include <set>

namespace skerrow {
namespace {

const ContentRule chartIsComplete("The chart", [](ContentCheck& check) {
    if (const WaypointColor* colors = check.ExpectResource<WaypointColor>("WaypointColor"))
        check.Expect(!colors->Colors.empty(), "WaypointColor",
                     "waypoints take their colours from Colors, which is empty");
    if (const MapTextLookup* names = check.ExpectResource<MapTextLookup>("MapTextLookup")) {
        std::set<int> ids;
        // Inserting an id that is already in the set reports false, so the ids 3, 7, 3 fail at the
        // third entry. The lookup hands out one entry for an id, so a second name could not be
        // told from the first.
        for (const MapTextData& name : names->Data)
            check.Expect(ids.insert(name.Id).second, "MapTextLookup", fmt::format("two names for site {}", name.Id));
        check.Expect(names->MapTextTemplate != nullptr, "MapTextLookup", "needs a MapTextTemplate");
    }
    check.Expect(Resources::Load<Waypoint_UserCreated>("Pools/SPRITES_IN_GAME/WAYPOINT_INDICATOR") != nullptr,
                 "Pools/SPRITES_IN_GAME/WAYPOINT_INDICATOR", "the player's waypoints come from here");

    // The map atlas serves twice: for the fixed names just below and for the icon that each island
    // names itself.
    const SpriteAtlas marks{"map"}, kit{"ui"};
    for (const std::string_view sprite : {"Minimap_Arrow", "MiniMap_Flag", "Shop", "Landmark_Natives", "Player"})
        check.Expect(marks.Has(sprite), "sprites/map", fmt::format("the game draws '{}' on the maps", sprite));
    for (const std::string_view sprite : {"Legend_Up", "Legend_Down"})
        check.Expect(kit.Has(sprite), "sprites/ui", fmt::format("the map's legend button shows '{}'", sprite));

    // Island icons come from data, not from a fixed list, so a new island is checked as soon as
    // its prefab is in the folder.
    for (const Ref<Island>& island : Resources::LoadAll<Island>("Islands"))
        check.Expect(marks.Has(island->SpriteName), *island, "its map icon is missing from sprites/map");
    for (const Ref<Cartographer>& place : Resources::LoadAll<Cartographer>("Places")) {
        check.Expect(place->IgnoreLayer >= 0 && place->IgnoreLayer < LayerCount, *place,
                     "IgnoreLayer is a layer's number, 0 to 31");
        // The sweep marks what its own layer may hit and meets: on the ship's side it finds the enemies there.
        check.Expect(place->IgnoreLayer == LAYER_PLAYER || place->IgnoreLayer == LAYER_FRIENDLY, *place,
                     "IgnoreLayer must be the ship's side, Player or Friendly, or the sweep finds no enemy");
        // A place with only one of the two marks fails just as one with neither does.
        check.Expect(TryGetComponentInChildren<UpdateMapPosition_BigMap>(place->Self()) &&
                         TryGetComponentInChildren<UpdateMapPosition_Minimap>(place->Self()),
                     *place, "needs a mark for each map, which it shows once found");
    }
});

} // namespace
} // namespace skerrow
