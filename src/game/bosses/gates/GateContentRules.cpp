/*
 * Checks the boss gates, the lairs that hold them and the items that open them, reporting whatever
 * fails through the ContentCheck passed along. CheckGate looks at one gate by itself: cameras,
 * blockers, sky and cinematic clip. CheckLairs walks a folder of islands, matches each lair's slot
 * to a boss and returns the gates it found by boss. CheckKeys then needs that map to follow the
 * story order and look for each gate's item in the chest of the boss before.
 */
#include "engine/animation/ClipMachine.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/bosses/gates/BossGate.h"
#include "game/bosses/gates/BossGateKinds.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/items/ShipItem.h"
#include "game/progression/rewards/BossItemReward.h"
#include "game/world/chunks/Island.h"

#include <map>
#include <set>

namespace skerrow {
namespace {

constexpr std::string_view CinematicClip = "cinematic";

// A track counts when its piece's name contains the mover's name, whatever the case, so a mover
// named "ShipMover" is found in a piece named "shipmover_01".
bool CarriesShipMover(const AnimationClip& clip, const SceneObject& mover) {
    return std::ranges::any_of(clip.Tracks,
                               [&](const auto& track) { return ToLowerContains(track.Piece, ToLower(mover.Name)); });
}

void CheckGate(ContentCheck& check, const BossGate& gate) {
    check.Expect(gate.LeftCamera && gate.RightCamera, gate, "a gate needs both side cameras");
    check.Expect(!gate.CollidersToDisable.empty(), gate, "a gate needs the blockers that the crossing opens");
    check.Expect(static_cast<bool>(gate.ShipMover), gate, "a gate needs the ShipMover that carries the ship");
    // A missing prefab and a prefab without the sky component on its root both end in the else
    // branch. A biome covers its locale only if it has a SkyGo, so an entry left without one is
    // reported just like a missing entry.
    if (const BossGateSky* sky = gate.SkyPrefab ? gate.SkyPrefab->Get<BossGateSky>() : nullptr) {
        std::set<E_WORLD_LOCALE> covered;
        for (const BossGateSky::LocaleSkyData& biome : sky->Biomes)
            if (biome.SkyGo)
                covered.insert(biome.Locale);
        for (const E_WORLD_LOCALE locale : {E_WORLD_LOCALE::ORC, E_WORLD_LOCALE::HUMAN, E_WORLD_LOCALE::ELF,
                                            E_WORLD_LOCALE::DWARF, E_WORLD_LOCALE::VIKING})
            check.Expect(covered.contains(locale), gate, fmt::format("its sky has no {} biome", locale));
    } else {
        check.Expect(false, gate, "a gate needs a SkyPrefab whose root carries a BossGateSky");
    }
    // Only the first animator found is examined, inactive ones included; a cinematic clip on a
    // later one does not count.
    const ClipMachine* animator = gate.Self().GetInChildren<ClipMachine>(Inactive::Include);
    const AnimationClip* clip = animator ? animator->GetClips().Containing(CinematicClip) : nullptr;
    if (!check.Expect(clip != nullptr, gate, "its first animator needs a \"cinematic\" clip"))
        return;
    // The crab gate is excused from the ShipMover track because it moves the ship along a spline.
    // What it needs instead is the event that clears IsAnimationPlaying. For the other gates a
    // null ShipMover was reported above, so it is passed over here.
    if (As<const BossGate_Crab>(&gate))
        check.Expect(
            std::ranges::any_of(clip->Events, [](const auto& event) { return event.Operation == "SetAnimationDone"; }),
            gate, "the crab gate's cinematic must raise SetAnimationDone, or the crossing never ends");
    else if (gate.ShipMover)
        check.Expect(CarriesShipMover(*clip, *gate.ShipMover), gate,
                     "its cinematic clip must carry the ShipMover through");
}

/// The boss whose lair an island slot of that kind is.
std::optional<E_BOSS_TYPE> BossOfSlot(E_ISLAND_MODIFIER slot) {
    // The slot's distance from the first boss slot is the boss's number: the crab, third in the
    // row, gives 2. A new boss must take the same place in both enums, or the cast names the wrong
    // one.
    const int first = static_cast<int>(E_ISLAND_MODIFIER::BOSS_BROADSIDE);
    const int index = static_cast<int>(slot) - first;
    if (index < 0 || slot > E_ISLAND_MODIFIER::BOSS_DRAGON_WATER)
        return std::nullopt;
    // The slots run broadside, bullet hell, crab, mortar, snake, shark, sky dragon, sea dragon, as the bosses do.
    return static_cast<E_BOSS_TYPE>(index);
}

/// The gate of each boss's first lair.
using FirstGates = std::map<E_BOSS_TYPE, Ref<BossGate>>;

// A first lair has one gate, its boss's; rematch lairs lie open.
FirstGates CheckLairs(ContentCheck& check, std::string_view folder, bool gated) {
    FirstGates gates;
    for (const std::string& path : Resources::List(folder)) {
        const Island* lair = Resources::Load<Island>(path);
        const std::optional<E_BOSS_TYPE> boss = lair ? BossOfSlot(lair->IslandModifier) : std::nullopt;
        if (!boss)
            continue;
        const std::vector<Ref<BossGate>> found = lair->Self().GetAllInChildren<BossGate>(Inactive::Include);
        if (gated)
            check.Expect(found.size() == 1, *lair, fmt::format("a first {} lair is shut by one gate", *boss));
        for (const Ref<BossGate>& gate : found) {
            // In a rematch folder gated is false, so this reports each gate found there.
            check.Expect(gated, *gate, "a rematch lair has no gate");
            check.Expect(gate->BossType() == *boss, *gate, fmt::format("the {} lair's gate is another boss's", *boss));
            // The first gate found for a boss stays in the map; emplace does not replace it with a
            // later one.
            gates.emplace(*boss, gate);
        }
    }
    return gates;
}

/// The bosses in the order that the story sends the player to them; each one's first chest holds the next one's key.
constexpr E_BOSS_TYPE KeyOrder[] = {E_BOSS_TYPE::BROADSIDE,     E_BOSS_TYPE::BULLET_HELL, E_BOSS_TYPE::MORTAR,
                                    E_BOSS_TYPE::SNAKE,         E_BOSS_TYPE::SHARK,       E_BOSS_TYPE::DRAGON_WATER,
                                    E_BOSS_TYPE::DRAGON_FLYING, E_BOSS_TYPE::CRAB};

bool FirstChestHolds(E_BOSS_TYPE boss, std::string_view itemId) {
    const Ref<BossItemReward> rewards = BossItemReward::GetBossItemByBossType(boss);
    if (!rewards)
        return false;
    // The first chest of level 1 settles the answer, and later chests are not looked at. Empty
    // item entries are skipped.
    for (const BossRewardData& chest : rewards->BossData)
        if (chest.Level == 1)
            return std::ranges::any_of(chest.Items,
                                       [&](const Ref<ShipItem>& item) { return item && item->ID == itemId; });
    return false;
}

// A gate's key reaches the player before its chapter: the chest of the boss before it holds it, and as a boss item
// it cannot be sold. The broadside's key is the plain cannon that every ship starts with and every human harbour
// sells.
void CheckKeys(ContentCheck& check, const FirstGates& gates) {
    // Starts at 1 because the first boss has none before it. At i = 2 the mortar gate's item is
    // looked for in the bullet hell boss's chest.
    for (std::size_t i = 1; i < std::size(KeyOrder); ++i) {
        const auto gate = gates.find(KeyOrder[i]);
        if (gate == gates.end() || !gate->second)
            continue;
        const ShipItem* key = gate->second->GateItem();
        if (!check.Expect(key != nullptr, *gate->second, "a gate names the item that opens it"))
            continue;
        check.Expect(FirstChestHolds(KeyOrder[i - 1], key->ID), *gate->second,
                     fmt::format("its key {} must lie in the {} boss's first chest", key->ID, KeyOrder[i - 1]));
    }
    if (const auto broadside = gates.find(E_BOSS_TYPE::BROADSIDE); broadside != gates.end() && broadside->second)
        check.Expect(broadside->second->GateItem() && broadside->second->GateItem()->ID == "Cannon", *broadside->second,
                     "the first gate opens to the plain cannon");
}

const ContentRule bossGates("Boss gates", [](ContentCheck& check) {
    for (const Ref<BossGate>& gate : check.All<BossGate>())
        CheckGate(check, *gate);
    // The lairs are checked first, since their result is the argument to CheckKeys.
    CheckKeys(check, CheckLairs(check, "Islands/Lv10/", true));
    CheckLairs(check, "Islands/Lv20/", false);
    CheckLairs(check, "Islands/Lv30/", false);
});

} // namespace
} // namespace skerrow
