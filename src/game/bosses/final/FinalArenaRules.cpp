/*
 * Checks that a final arena is wired so that its fight can start, advance and end. The rule picks
 * out the root islands marked FINAL_BOSS, then tests the way in, the boss and the guards in turn.
 * The three checks are independent, so a fault in one does not hide those of the next, but each
 * gives up early where a missing part would leave it nothing to inspect. Much of the wiring is
 * matched by operation name, so renaming an operation means changing the text here too.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Text.h"
#include "game/bosses/BrinkoEnemy_FinalBoss.h"
#include "game/bosses/final/BrinkoAnimator_FinalBoss.h"
#include "game/bosses/final/FinalBossCinematic.h"
#include "game/bosses/final/ObjectContainer.h"
#include "game/bosses/final/SpawnPositions.h"
#include "game/bosses/final/StateMachine_FinalBoss.h"
#include "game/core/data/SpawnStartInfo.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/missions/GameEvent.h"
#include "game/world/chunks/Island.h"
#include "game/world/chunks/IslandModifier.h"
#include "game/world/chunks/Placeholders.h"
#include "game/world/pickups/SpawnCollectableOnDeath.h"

namespace skerrow {
namespace {

constexpr int GlowBallsNeeded = 50;

/// The object that a call or a reference lands on, whether it names the object or one of its components.
const SceneObject* ObjectOf(const Object* object) {
    if (const auto* component = As<const Component>(object))
        return &component->Self();
    return As<const SceneObject>(object);
}

// Compares the owning objects, so a call wired to an object matches a target given as one of its
// components. Two components of the same object look alike here, and only the operation's name
// tells them apart.
bool Calls(const EventBase& event, const Object& target, std::string_view operation) {
    return std::ranges::any_of(event.Wired, [&](const WiredCall& call) {
        return call.Operation && call.Operation->Name == operation && ObjectOf(call.Target.Get()) == ObjectOf(&target);
    });
}

/// Whether some active listener in the arena wakes the trigger when the chapter starts.
bool IsWoken(const SceneObject& arena, const BrinkoCinematic& trigger) {
    return std::ranges::any_of(arena.GetAllInChildren<GameEventListener>(Inactive::Include),
                               [&](const Ref<GameEventListener>& listener) {
                                   // The listener's own object must be active. Since CheckTriggers
                                   // wants the trigger itself asleep, the listener has to sit on
                                   // another object.
                                   return listener->Self().IsActive() && listener->Event &&
                                          Calls(listener->OnRaised, trigger, "GameEvent_OnMissionInitialized");
                               });
}

/// The balls that a unit template drops when it dies.
int GlowBallsOf(const SceneObject& unit) {
    int balls = 0;
    // Each drop counts as its size's number plus one, and never less than one: a size of 0 gives 1
    // ball, a size of 2 gives 3. Several drops on one unit add up.
    for (const Ref<SpawnCollectableOnDeath_TridentGlowBall>& drop :
         unit.GetAllInChildren<SpawnCollectableOnDeath_TridentGlowBall>(Inactive::Include))
        balls += std::max(1, ToInt(drop->SpawnSize) + 1);
    return balls;
}

void CheckTriggers(ContentCheck& check, const SceneObject& arena) {
    const auto* preparation = arena.GetInChildren<FinalBossCinematicPreparationTrigger>(Inactive::Include);
    const auto* cinematic = arena.GetInChildren<BrinkoCinematic_FinalBoss>(Inactive::Include);
    // Expect hands back its condition, so the return keeps the loop below from following a null
    // pointer.
    if (!check.Expect(preparation && cinematic, arena, "the arena needs its way in and its cinematic"))
        return;
    for (const BrinkoCinematic* trigger :
         {static_cast<const BrinkoCinematic*>(preparation), static_cast<const BrinkoCinematic*>(cinematic)}) {
        check.Expect(!trigger->Self().IsActive(), *trigger, "it sleeps until the chapter's start wakes it");
        check.Expect(IsWoken(arena, *trigger), *trigger,
                     "an active GameEventListener must call its GameEvent_OnMissionInitialized");
    }
    check.Expect(preparation->TeleportTransform && preparation->TeleportAIGrid, *preparation,
                 "it needs the arrival mark and the grid for the ship's companions");
    // An arena without a boss never gets this far, as the rule reports it first; the test only
    // guards the pointer.
    const auto* boss = arena.GetInChildren<BrinkoEnemy_FinalBoss>(Inactive::Include);
    if (boss)
        check.Expect(Calls(cinematic->OnAnimationFinishedEvent, boss->Self(), "SetActive"), *cinematic,
                     "the end of the cinematic wakes the boss");
}

void CheckBoss(ContentCheck& check, const SceneObject& arena, const BrinkoEnemy_FinalBoss& boss) {
    check.Expect(!boss.Self().IsActive(), boss, "the boss sleeps until the cinematic ends");
    const auto* machine = boss.Self().Get<StateMachine_FinalBoss>();
    const auto* animator = boss.Self().GetInChildren<BrinkoAnimator_FinalBoss>(Inactive::Include);
    if (!check.Expect(machine && animator, boss, "the boss needs its state machine and its animator"))
        return;
    check.Expect(machine->TentacleSpawnGrid && machine->BridgeTransform && machine->ProjectileAttack &&
                     machine->SummonObstaclesAttack,
                 *machine, "it needs its tentacle grid, its bridge and both attacks");
    // SinkBridge, a clip event, does no more than raise OnDeathEvent, so without this wiring the
    // bridge would stay up after the death.
    check.Expect(Calls(animator->OnDeathEvent, *machine, "StartBridgeSink"), *animator,
                 "its OnDeathEvent sinks the bridge");
    check.Expect(animator->ProjectilePositionComp && animator->ProjectilePositionComp->Self().ChildCount() > 0,
                 *animator, "its volleys fall on aim markers");
    const auto* container = animator->SummonedObjectsContainer.Get();
    // Empty entries are allowed as long as one entry is filled.
    check.Expect(container && std::ranges::any_of(container->Objects, [](const auto& object) { return !!object; }),
                 *animator, "it summons from a container of at least one obstacle");
    const ClipPlayer* clips = animator->Self().Get<ClipPlayer>();
    for (const std::string_view event : {"SpawnProjectile", "Summon"}) {
        // One clip raising the event is enough, whichever it is; an animator without a clip player
        // fails for both names. The state machine counts volleys and summons through the events
        // these operations raise, so a phase waiting on them could not end.
        const bool raised =
            clips && std::ranges::any_of(clips->GetClips().All(), [&](const AnimationClip& clip) {
                return std::ranges::any_of(clip.Events, [&](const ClipEvent& e) { return e.Operation == event; });
            });
        check.Expect(raised, *animator, fmt::format("its clips must raise {}, or the fight stalls", event));
    }
    const BrinkoAIEntity* tentacle = machine->WhipTentaclePrefab.Get();
    check.Expect(tentacle && ToLowerContains(tentacle->EntityName, "tentacle") && tentacle->InitialHealth > 0, *machine,
                 "its whip tentacle is a unit that can be killed, named for a tentacle");
    // TeleportToHumans searches the whole scene and stops at the first HUMAN point, or keeps the
    // last one found if there is none. A point inside the arena could therefore be chosen and
    // leave the ship where she fought.
    check.Expect(arena.GetInChildren<PlayerSpawnPoint>(Inactive::Include) == nullptr, arena,
                 "the arena has no spawn point: the sea's human one receives the ship afterwards");
}

// Counts only what placeholders bring in: a place with no template, or with a template that holds
// no unit, adds nothing, and drops on the boss itself are left out. With guards of 3 balls each,
// 17 give 51 and pass, while 16 give 48 and fail.
void CheckGuards(ContentCheck& check, const SceneObject& arena) {
    int balls = 0;
    for (const Ref<Dummy_Single>& place : arena.GetAllInChildren<Dummy_Single>(Inactive::Include))
        if (place->DynamicTemplate && place->DynamicTemplate->GetInChildren<BrinkoAIEntity>(Inactive::Include))
            balls += GlowBallsOf(*place->DynamicTemplate);
    check.Expect(balls >= GlowBallsNeeded, arena,
                 fmt::format("its guards drop {} glow balls, fewer than the trident's {}", balls, GlowBallsNeeded));
}

const ContentRule finalArena("Final arena", [](ContentCheck& check) {
    for (const Ref<Island>& island : check.All<Island>()) {
        // An island placed under a parent is skipped, so only a root island is checked as an
        // arena.
        if (island->IslandModifier != E_ISLAND_MODIFIER::FINAL_BOSS || island->Self().Parent())
            continue;
        const SceneObject& arena = island->Self();
        const auto* boss = arena.GetInChildren<BrinkoEnemy_FinalBoss>(Inactive::Include);
        if (!check.Expect(boss != nullptr, arena, "the final arena holds its boss"))
            continue;
        CheckTriggers(check, arena);
        CheckBoss(check, arena, *boss);
        CheckGuards(check, arena);
    }
});

} // namespace
} // namespace skerrow
