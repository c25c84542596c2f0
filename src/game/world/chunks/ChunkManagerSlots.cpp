/*
 * Fills the world's slots with islands and then thins out the ships that come with them.
 * SpawnIslands settles the slots' modifiers first, then handles one slot per frame: it picks an
 * island, places it as the slot's child and gives ordinary slots a rarity that depends on the
 * slots around them. The two ship passes go through the active slots in locale order, and ships
 * handled earlier can deny a place to later ones. Random choices are made inside a stream built
 * from the world draw, the pass and the slot's position.
 */
#include "game/world/chunks/ChunkManager.h"

#include "game/ai/kinds/BrinkoLootEntity.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/menus/loading/Screen_Loading.h"
#include "game/profile/PlayerProfile.h"
#include "game/world/chunks/Island.h"
#include "game/world/chunks/Placeholders.h"
#include "game/world/chunks/WorldDraws.h"
#include "game/world/volumes/IslandTrigger.h"
#include "game/world/volumes/RepairAccessVolume.h"

namespace skerrow {
namespace {

// One draw decides a repair ship's fate: below the first there is none, below the second it may be a key ship.
constexpr float NoRepairShipBelow = 0.25f;
constexpr float KeyShipBelow = 0.5f;
constexpr float KeyShipSpacing = 50;

constexpr float GoldShipSpacing = 45;
constexpr float GoldShipChanceAtFirstLevel = 0.75f;
constexpr float GoldShipChance = 0.5f;

bool AnyCloserThan(float distance, const std::vector<Vec3>& places, Vec3 position) {
    // The comparison is strict, so two ships exactly at the spacing may both stay.
    return std::ranges::any_of(places, [&](Vec3 place) { return DistanceTo(place, position) < distance; });
}

bool StandsForRepairShip(const Dummy_Single* single) {
    return single->StandsFor<RepairAccessVolume>();
}

bool StandsForGoldShip(const Dummy_Single* single) {
    // Gold ships have no type of their own: they are loot entities whose template name contains
    // "gold".
    return single->StandsFor<BrinkoLootEntity>() && ToLowerContains(single->DynamicTemplate->Name, "gold");
}

Ref<Dummy_Single> FindSingle(const IslandTrigger& slot, bool (*test)(const Dummy_Single*)) {
    const auto singles = TryGetComponentsInChildren<Dummy_Single>(slot.Self());
    // Just the first match under the slot is returned, so a pass treats at most one ship per slot.
    const auto* found = FindIf(singles, test);
    return found ? *found : nullptr;
}

} // namespace

Routine ChunkManager::SpawnIslands() {
    const SlotList slots = GetIslandTriggers();
    // Has to run before the first slot is filled, since the choice of island reads the locale and
    // modifier that it settles.
    PrepareSlots(slots);
    const bool avoidNeighbours = BrinkoStatics::DoesMeetHighSystemRequirements();
    for (int i = 0; i < CountOf(slots); ++i) {
        FillSlot(*slots[i], slots, avoidNeighbours);
        // Counts the slot just filled, so that the bar stands at its end once the last one is.
        LoadingScreen->ProgressValue =
            Lerp(ProgressBeforeIslands, ProgressAfterIslands, static_cast<float>(i + 1) / CountOf(slots));
        co_await NextFrame();
    }
}

void ChunkManager::PrepareSlots(const SlotList& slots) {
    using enum E_WORLD_LOCALE;
    // Clears the marks before structures are chosen; the last loop then turns unmarked STRUCTURE
    // slots into ordinary ones. Swapping these steps would demote slots that were meant to stay.
    for (IslandTrigger* slot : slots) {
        slot->ShouldStay = false;
        // Islands are matched on locale as well as modifier, so a boss slot can receive a lair
        // whose own locale is NONE, wherever the slot lies.
        if (IsBossIslandModifier(slot->IslandModifier))
            slot->IslandLocale = NONE;
    }
    for (const E_WORLD_LOCALE locale : {HUMAN, DWARF, ELF, VIKING, ORC})
        SetStructureByLocale(slots, locale);
    for (IslandTrigger* slot : slots)
        if (slot->IslandModifier == E_ISLAND_MODIFIER::STRUCTURE && !slot->ShouldStay)
            slot->IslandModifier = E_ISLAND_MODIFIER::NONE;
}

void ChunkManager::FillSlot(IslandTrigger& slot, const SlotList& slots, bool avoidNeighbours) {
    // The slot's position goes into the stream, so the number of draws made for one slot does not
    // shift those of the next. The order of filling still matters, because neighbours already
    // placed narrow the choice.
    const DrawingFrom draws(WorldStream(WorldDraw, E_WORLD_PASS::ISLANDS, slot.Self().Position()));
    // Comes before the pick, as a beaten boss changes the locale and modifier that the pick uses.
    if (IsBossIslandModifier(slot.IslandModifier))
        CheckIfBossDefeated(slot);
    const Ref<Island> kind =
        avoidNeighbours ? GetRandomIslandFromBiome(slot.Self().Position(), slot.IslandLocale, slot.IslandModifier)
                        : GetRandomIslandFromBiome(slot.IslandLocale, slot.IslandModifier);
    // A slot without an island is left uninitialized and keeps the rarity it had, while the other
    // slots carry on.
    if (!kind)
        return Log::Error("Could not find island for {}. Check for Resources folder to make sure all islands are in "
                          "there.",
                          slot.Self().Name);
    PlaceIsland(*kind, slot);
    slot.Initialize();

    // A boss slot that has just been turned into an ordinary one passes this test and gets a
    // rarity too.
    if (!IsRealLocale(slot.IslandLocale) || slot.IslandModifier != E_ISLAND_MODIFIER::NONE)
        return;
    const std::vector<E_ITEM_RARITY> allowed = GetIslandNeightRarities(slot.Self(), slots);
    slot.IslandRarity = allowed.empty() ? E_ITEM_RARITY::COMMON : GetRandom(allowed);
    // Enemies are thinned by rarity once the island is in place; COMMON and LEGENDARY slots keep
    // all of theirs.
    if (slot.IslandRarity == E_ITEM_RARITY::RARE)
        slot.DeleteAllButOneCampEnemies();
    else if (slot.IslandRarity == E_ITEM_RARITY::UNCOMMON)
        slot.DestroyAllEnemiesInRange();
}

void ChunkManager::CheckIfBossDefeated(IslandTrigger& slot) const {
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    if (profile.HasDefeatedBossAtLevel(BrinkoStatics::IslandModifierToBossType(slot.IslandModifier),
                                       profile.PlayerLevel)) {
        // PrepareSlots set the locale to NONE, so it is taken from the surroundings again;
        // otherwise no ordinary island of a real locale would match.
        slot.IslandLocale = GetLocaleByPosition(slot.Self().Position());
        slot.IslandModifier = E_ISLAND_MODIFIER::NONE;
    }
}

Island& ChunkManager::PlaceIsland(const Island& kind, IslandTrigger& slot) {
    // Turns the slot itself, and the copy then takes over the slot's rotation: a draw of 0.25 adds
    // 90 degrees. Kinds that may not rotate use up no draw here.
    if (kind.GetCanRotate())
        slot.Self().Rotate({0, 360 * Random.Value(), 0});
    return SpawnCopy(kind, slot.Self().Position(), slot.Self().Rotation(), &slot.Self());
}

std::vector<E_ITEM_RARITY> ChunkManager::GetIslandNeightRarities(const SceneObject& slot, const SlotList& slots) {
    using enum E_ITEM_RARITY;
    std::vector allowed{COMMON, UNCOMMON, RARE, LEGENDARY};
    for (const IslandTrigger* near : slots) {
        if (DistanceTo(slot, near->Self()) > NeighbourDistance)
            continue;
        // A start island nearby overrides everything struck out so far, so beside it a rarity may
        // repeat that of another neighbour.
        if (near->IslandModifier == E_ISLAND_MODIFIER::START)
            return {UNCOMMON, RARE};
        // One COMMON and one RARE neighbour strike out both of those. If all four rarities go, the
        // list is empty and FillSlot settles for COMMON.
        std::erase(allowed, near->IslandRarity);
    }
    return allowed;
}

ChunkManager::SlotList ChunkManager::ActiveSlotsByLocale() const {
    SlotList slots = GetIslandTriggers();
    std::erase_if(slots, [](const IslandTrigger* slot) { return !slot->Self().IsActive(); });
    // The order decides which ships win when two stand too close, so it must stay the same for a
    // world to come out the same. Slots of one locale keep their order among the children.
    std::ranges::stable_sort(slots, {}, [](const IslandTrigger* slot) { return slot->IslandLocale; });
    return slots;
}

void ChunkManager::DestroyMobileShipRepairs() {
    std::vector<Vec3> keyShips;
    for (const IslandTrigger* slot : ActiveSlotsByLocale()) {
        const Ref<Dummy_Single> ship = FindSingle(*slot, StandsForRepairShip);
        if (!ship)
            continue;
        // Opened after the test for a ship, and anew for each slot, so a slot without one has no
        // effect on the others.
        const DrawingFrom draws(WorldStream(WorldDraw, E_WORLD_PASS::REPAIR_SHIPS, slot->Self().Position()));
        const float draw = Random.Value();
        if (draw < NoRepairShipBelow) {
            // A draw of 0.1 removes the ship and 0.4 makes it a key ship, unless another key ship
            // is closer than 50; then it becomes a healer ship, as it does from 0.5 up.
            Destroy(ship->Self());
        } else if (draw < KeyShipBelow && !AnyCloserThan(KeyShipSpacing, keyShips, ship->Self().Position())) {
            ship->DynamicTemplate = KeyShip->Self();
            keyShips.push_back(ship->Self().Position());
        } else {
            ship->DynamicTemplate = SpawnRandomHealerShip();
        }
    }
}

SceneObject& ChunkManager::SpawnRandomHealerShip() const {
    const int level = PlayerProfile::LoadedProfile->PlayerLevel;
    // Nothing is spawned here: the result is a template for the placeholder to stand for. Level 3
    // gets the small ship, level 9 small or medium, level 15 medium or large, and level 16 the
    // large one.
    const std::vector choices = level <= 3    ? std::vector{SmallRepairShip}
                                : level <= 9  ? std::vector{SmallRepairShip, MediumRepairShip}
                                : level <= 15 ? std::vector{MediumRepairShip, LargeRepairShip}
                                              : std::vector{LargeRepairShip};
    return GetRandom(choices)->Self();
}

void ChunkManager::DestroyGoldShips() {
    const float chance = PlayerProfile::LoadedProfile->PlayerLevel < 2 ? GoldShipChanceAtFirstLevel : GoldShipChance;
    std::vector<Vec3> kept;
    for (const IslandTrigger* slot : ActiveSlotsByLocale()) {
        const Vec3 position = slot->Self().Position();
        // The dabloon island's boat carries the first chapter's chest, so it always sails.
        if (slot->IslandModifier == E_ISLAND_MODIFIER::DABLOON_ISLAND)
            continue;
        const Ref<Dummy_Single> ship = FindSingle(*slot, StandsForGoldShip);
        // The locale comes from the position, not from the slot's own field. Ships outside the
        // real locales are left as they are and do not count towards the spacing.
        if (!ship || !IsRealLocale(GetLocaleByPosition(position)))
            continue;
        const DrawingFrom draws(WorldStream(WorldDraw, E_WORLD_PASS::GOLD_SHIPS, position));
        // A ship too close to a kept one goes without a draw. At level 5 a draw of 0.4 keeps the
        // ship and 0.6 removes it, while at level 1 both would keep it.
        if (!AnyCloserThan(GoldShipSpacing, kept, position) && Random.Value() <= chance)
            kept.push_back(position);
        else
            Destroy(ship->Self());
    }
}

} // namespace skerrow
