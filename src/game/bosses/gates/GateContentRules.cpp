#include "engine/animation/ClipMachine.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/bosses/gates/BossGate.h"
#include "game/bosses/gates/BossGateKinds.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/world/chunks/Island.h"

#include <set>

namespace skerrow {
namespace {

constexpr std::string_view CinematicClip = "cinematic";

bool CarriesShipMover(const AnimationClip& clip, const SceneObject& mover) {
    return std::ranges::any_of(clip.Tracks,
                               [&](const auto& track) { return ToLowerContains(track.Piece, ToLower(mover.Name)); });
}

void CheckGate(ContentCheck& check, const BossGate& gate) {
    check.Expect(gate.LeftCamera && gate.RightCamera, gate, "a gate needs both side cameras");
    check.Expect(!gate.CollidersToDisable.empty(), gate, "a gate needs the blockers that the crossing opens");
    check.Expect(static_cast<bool>(gate.ShipMover), gate, "a gate needs the ShipMover that carries the ship");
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
    const ClipMachine* animator = gate.Self().GetInChildren<ClipMachine>(Inactive::Include);
    const AnimationClip* clip = animator ? animator->GetClips().Containing(CinematicClip) : nullptr;
    if (!check.Expect(clip != nullptr, gate, "its first animator needs a \"cinematic\" clip"))
        return;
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
    const int first = static_cast<int>(E_ISLAND_MODIFIER::BOSS_BROADSIDE);
    const int index = static_cast<int>(slot) - first;
    if (index < 0 || slot > E_ISLAND_MODIFIER::BOSS_DRAGON_WATER)
        return std::nullopt;
    // The slots run broadside, bullet hell, crab, mortar, snake, shark, sky dragon, sea dragon, as the bosses do.
    return static_cast<E_BOSS_TYPE>(index);
}

// A first lair's gate is its boss's; rematch lairs lie open.
void CheckLairs(ContentCheck& check, std::string_view folder, bool gated) {
    for (const std::string& path : Resources::List(folder)) {
        const Island* lair = Resources::Load<Island>(path);
        const std::optional<E_BOSS_TYPE> boss = lair ? BossOfSlot(lair->IslandModifier) : std::nullopt;
        if (!boss)
            continue;
        for (const Ref<BossGate>& gate : lair->Self().GetAllInChildren<BossGate>(Inactive::Include)) {
            check.Expect(gated, *gate, "a rematch lair has no gate");
            check.Expect(gate->BossType() == *boss, *gate, fmt::format("the {} lair's gate is another boss's", *boss));
        }
    }
}

const ContentRule bossGates("Boss gates", [](ContentCheck& check) {
    for (const Ref<BossGate>& gate : check.All<BossGate>())
        CheckGate(check, *gate);
    CheckLairs(check, "Islands/Lv10/", true);
    CheckLairs(check, "Islands/Lv20/", false);
    CheckLairs(check, "Islands/Lv30/", false);
});

} // namespace
} // namespace skerrow
