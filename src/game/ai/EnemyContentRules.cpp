/*
 * Checks that enemy content is set up as the code relies on: clips and the events they call,
 * attacks, colliders, wired triggers, names and convoy routes. Each ContentRule pairs a title with
 * a function that goes through all objects of a type and states its demands with Expect. The
 * helpers at the top answer the questions that several rules share, about clips, first attacks and
 * wired events. Inactive objects are searched too, since much of this content is switched on
 * later.
 */
#include "engine/animation/ClipMachine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SplineMover.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/camps/AISpawner.h"
#include "game/ai/camps/CampZones.h"
#include "game/ai/convoys/GoldBoatPathSpawner.h"
#include "game/ai/kinds/BrinkoLootEntity.h"
#include "game/ai/kinds/Kraken.h"
#include "game/ai/kinds/MechaGolem.h"
#include "game/ai/kinds/Obstacles.h"
#include "game/ai/monsters/KrakenControllers.h"
#include "game/ai/monsters/SeaMonsterControllers.h"
#include "game/ai/parts/AggroEvents.h"
#include "game/ai/parts/LinkedParts.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/attacks/AnimationAttacks.h"
#include "game/bosses/BrinkoAnimator.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/world/WorldLocale.h"
#include "game/world/hazards/LavaField.h"
#include "game/world/interactables/Interactables.h"
#include "game/world/triggers/PlayerSensor.h"
#include "game/world/volumes/TeleportVolume.h"

namespace skerrow {
namespace {

/// Least degrees a second for a portal's spin to be seen.
constexpr int VisibleSpin = 90;

/// Calls `visit` with the clips of every clip player and state machine on or below the object.
template <class Visit>
void ForEachClipList(const SceneObject& object, const Visit& visit) {
    for (const ClipPlayer* player : object.GetAllInChildren<ClipPlayer>(Inactive::Include))
        visit(player->GetClips());
    for (const ClipMachine* machine : object.GetAllInChildren<ClipMachine>(Inactive::Include))
        visit(machine->GetClips());
}

/// Clips match by a part of their name in any case.
bool HasClip(const SceneObject& object, std::string_view name) {
    bool found = false;
    // Once a clip has been found, the remaining lists are still visited but no longer searched.
    // Asking for "Move" is met by a clip called "slow_move".
    ForEachClipList(object, [&](const ClipList& clips) { found = found || clips.Containing(name); });
    return found;
}

bool CallsEvent(const SceneObject& object, std::string_view operation) {
    bool found = false;
    ForEachClipList(object, [&](const ClipList& clips) {
        // The operation's name must match exactly, including case, unlike the names of clips.
        for (const AnimationClip& clip : clips.All())
            found = found || FindIf(clip.Events, [&](const ClipEvent& event) { return event.Operation == operation; });
    });
    return found;
}

// Takes two separate lists: operations that some clip must call, and names that some clip must
// contain. The search starts at the controller's own object and goes down, so a clip player on a
// parent does not count. Each missing name is reported by itself.
void ExpectClips(ContentCheck& check, const Component& controller, std::initializer_list<std::string_view> events,
                 std::initializer_list<std::string_view> clips) {
    const SceneObject& object = controller.Self();
    for (const std::string_view event : events)
        check.Expect(CallsEvent(object, event), controller, fmt::format("no clip calls {}", event));
    for (const std::string_view clip : clips)
        check.Expect(HasClip(object, clip), controller, fmt::format("it has no clip \"{}\"", clip));
}

const BrinkoEnemy* EnemyAbove(const Component& part) {
    return part.Self().GetInParents<BrinkoEnemy>(Inactive::Include);
}

/// Those that copy their hits from the enemy's first attack need that attack to do damage.
void ExpectFirstAttackHurts(ContentCheck& check, const Component& controller) {
    const BrinkoEnemy* enemy = EnemyAbove(controller);
    // The tests run from left to right, so a missing enemy, an empty list or an empty first slot
    // fails before it is read. The upper end of the range decides: 0 to 5 passes, 0 to 0 does not.
    const bool hurts = enemy && !enemy->AttackBehaviors.empty() && enemy->AttackBehaviors.front() &&
                       enemy->AttackBehaviors.front()->Damage.RangeEnd > 0;
    check.Expect(hurts, controller, "its enemy's first attack needs a damage range");
}

// A call may be wired to the component or to the object that carries it, and either counts. The
// wiring must reach this very target; a call to another object of the same type does not satisfy
// it.
bool WiredTo(const EventBase& event, const Component& target, std::string_view operation) {
    return FindIf(event.Wired, [&](const WiredCall& call) {
               return call.Operation && call.Operation->Name == operation &&
                      (call.Target.Get() == &target || call.Target.Get() == &target.Self());
           }) != nullptr;
}

// The anim controllers get their timing from events inside clips, so a clip without its event
// would leave an attack that never begins or ends. The types of kraken parts are checked against
// their classes as well.
const ContentRule krakenAndHunters("Sea monsters", [](ContentCheck& check) {
    for (const BrinkoEnemy_Kraken_Head* head : check.All<BrinkoEnemy_Kraken_Head>())
        check.Expect(head->EntityType == E_ENTITY_TYPE::BOUNTY_KRAKEN_HEAD, *head,
                     "a kraken's head is a BOUNTY_KRAKEN_HEAD");
    for (const BrinkoEnemy_Kraken_Arm* arm : check.All<BrinkoEnemy_Kraken_Arm>())
        check.Expect(arm->EntityType == E_ENTITY_TYPE::BOUNTY_KRAKEN_ARM, *arm,
                     "a kraken's arm is a BOUNTY_KRAKEN_ARM");
    // Heads and arms share this demand, so one loop over all enemies picks out both.
    for (const BrinkoEnemy* part : check.All<BrinkoEnemy>()) {
        if (!As<const BrinkoEnemy_Kraken_Head>(part) && !As<const BrinkoEnemy_Kraken_Arm>(part))
            continue;
        const SceneObject& root = part->Self();
        // The child count is tested first, because the mesh is sought under child 0, where a
        // unit's model is expected.
        check.Expect(root.ChildCount() > 0 && root.Child(0).GetInChildren<MeshRenderer>(Inactive::Include), *part,
                     "a kraken's part needs a mesh under its model, or it is never seen and never hurt");
    }
    for (const HammerheadAnimController* hammerhead : check.All<HammerheadAnimController>()) {
        ExpectClips(check, *hammerhead, {"BeginAttack", "FinishAttack"}, {"Move"});
        ExpectFirstAttackHurts(check, *hammerhead);
        // The part that pushes is sought below the enemy, not below the controller, so it may sit
        // on another branch of the unit.
        const BrinkoEnemy* enemy = EnemyAbove(*hammerhead);
        check.Expect(enemy && enemy->Self().GetInChildren<AddForceOnHit>(Inactive::Include), *hammerhead,
                     "its bow needs an AddForceOnHit");
    }
    for (const JawsAnimController* jaws : check.All<JawsAnimController>()) {
        ExpectClips(check, *jaws, {"BeginAttack", "FinishAttack"}, {"Move", "Close"});
        ExpectFirstAttackHurts(check, *jaws);
    }
    for (const KrakenArmAnimController* arm : check.All<KrakenArmAnimController>()) {
        ExpectClips(check, *arm, {"Attack", "DoneAttacking"}, {"move"});
        ExpectFirstAttackHurts(check, *arm);
    }
    // "Attack" stands in both lists on purpose: one is the operation that a clip calls, the other
    // a part of a clip's name. The head is not asked for a first attack with damage, as the arm
    // and mouth are.
    for (const KrakenHeadAnimController* head : check.All<KrakenHeadAnimController>())
        ExpectClips(check, *head, {"ResumeMove", "SetUntargetable", "Attack"}, {"surface", "Attack"});
    for (const KrakenMouthAnimControlller* mouth : check.All<KrakenMouthAnimControlller>()) {
        ExpectClips(check, *mouth, {"StopFollow", "Attack", "DoneAttacking", "Submerge"}, {"mouth"});
        ExpectFirstAttackHurts(check, *mouth);
        // The link must be set on the mouth itself; nothing here looks for a head elsewhere in its
        // place.
        check.Expect(mouth->KrakenHead, *mouth, "the mouth needs its head, to surface again");
    }
    for (const DumperAnimController* dumper : check.All<DumperAnimController>()) {
        // The empty list means that no clip events are demanded, only the two clips.
        ExpectClips(check, *dumper, {}, {"Up", "Down"});
        check.Expect(!dumper->BombSpawnTransforms.empty(), *dumper, "it needs a place to drop its bombs");
    }
    for (const TurtleAnimController* turtle : check.All<TurtleAnimController>()) {
        // Here it is the other way round: the event must be called, whatever the clip is named.
        // The event and the effect are both needed for a splash to be seen.
        ExpectClips(check, *turtle, {"OnSplash"}, {});
        check.Expect(turtle->OnSplashVFX != E_POOL_VFX::NONE, *turtle, "a turtle needs its splash");
    }
});

// An attack that only plays an animation needs that animation on its unit.
const ContentRule animatedAttacks("Animated attacks", [](ContentCheck& check) {
    // The chain stops at the first kind that fits, so an attack is checked as one kind only.
    // Attacks of other kinds pass without any demand on clips.
    for (const BrinkoAIEntity* unit : check.All<BrinkoAIEntity>())
        for (const Ref<AIBehavior_Attack>& attack : unit->AttackBehaviors) {
            const SceneObject& body = unit->Self();
            // Healing and moving have clips of their own, and the lack of either one is reported
            // with both names.
            if (const auto* heal = As<const AIAttackBehavior_Heal>(attack.Get()))
                check.Expect(HasClip(body, heal->HealAnimName) && HasClip(body, heal->MoveAnimName), *unit,
                             fmt::format("a repair boat needs the clips \"{}\" and \"{}\"", heal->HealAnimName,
                                         heal->MoveAnimName));
            else if (const auto* clip = As<const AIBehavior_Attack_Animation>(attack.Get()))
                check.Expect(HasClip(body, clip->AnimName), *unit,
                             fmt::format("its attack plays a clip \"{}\" that it has not", clip->AnimName));
            else if (As<const AIAttackBehavior_Animator>(attack.Get()) ||
                     As<const AIAttackBehavior_AnimatorMultiRange>(attack.Get()) ||
                     As<const AIAttackBehavior_RandomAttack>(attack.Get()))
                check.Expect(body.GetInChildren<ClipMachine>(Inactive::Include), *unit,
                             fmt::format("{} needs a state machine on the unit", attack->ClassName()));
        }
});

const ContentRule guardsAndObstacles("Guards and obstacles", [](ContentCheck& check) {
    for (const BrinkoEnemy_MechaGolem* golem : check.All<BrinkoEnemy_MechaGolem>()) {
        // An empty round is reported here, since the loop below would have nothing to complain
        // about.
        check.Expect(!golem->Attacks.empty(), *golem, "a golem needs its round of attacks");
        for (const AttackData& attack : golem->Attacks)
            check.Expect(static_cast<bool>(attack.AttackBehavior), *golem, "each of its attacks needs a behaviour");
    }
    // A camp fails only if it holds a guard and has CanReaggro set; without guards either setting
    // is fine. The report names the camp, because that is where the setting is changed, and comes
    // once for each guard in it.
    for (const AIEntityCampZone* camp : check.All<AIEntityCampZone>())
        for (const BrinkoAIEntity* unit : camp->Self().GetAllInChildren<BrinkoAIEntity>(Inactive::Include))
            check.Expect(!As<const BrinkoEnemy_Guard>(unit) || !camp->CanReaggro, *camp, "guards never go home");
    for (const BrinkoFallingObstacle* obstacle : check.All<BrinkoFallingObstacle>())
        check.Expect(obstacle->Self().Get<Body>() && obstacle->GetDamageCollider(), *obstacle,
                     "what falls needs a body and a collider that takes hits");
    // The helpers are called up by a clip event, so without it the spawner would play its
    // animation and bring nobody.
    for (const AISpawner* spawner : check.All<AISpawner>())
        check.Expect(CallsEvent(spawner->Self(), "SpawnHelper"), *spawner, "no clip calls up its helpers");
    const BrinkoEntitySpawner* catalogue = check.ExpectResource<BrinkoEntitySpawner>("EntitySpawner/Entity_Spawner");
    // Entries are matched by their EntityType here, while the spawner's FindTemplate goes by
    // position, so the table has to satisfy both.
    for (const E_POOL_ENTITY id : {E_POOL_ENTITY::CRAB_HELPER, E_POOL_ENTITY::KRAKEN_ARM, E_POOL_ENTITY::KRAKEN_HEAD})
        check.Expect(catalogue && FindIf(catalogue->SpawnTypes,
                                         [&](const BrinkoEntitySpawner::EntitySpawnType& each) {
                                             // An entry with the right id but no unit counts as
                                             // missing.
                                             return each.EntityType == id && each.Entity;
                                         }),
                     "EntitySpawner/Entity_Spawner", fmt::format("{} needs a unit", id));
});

// Much of this content is held together by wired events and by names, which the compiler cannot
// check. A renamed object or a lost wire would show only in play.
const ContentRule volcanoAndPlaces("Volcano, portals and the wizard", [](ContentCheck& check) {
    for (const LavaField* lava : check.All<LavaField>()) {
        check.Expect(!lava->StatusEffects.empty() && lava->SphereColliderComp, *lava, "lava needs its burn and reach");
        // The sensor may be anywhere below the lava, and its two events must call this same lava.
        // With only the enter event wired, the lava would not learn that the player has left.
        const PlayerSensor* sensor = lava->Self().GetInChildren<PlayerSensor>(Inactive::Include);
        check.Expect(sensor && WiredTo(sensor->OnPlayerEnter, *lava, "OnPlayerEnter") &&
                         WiredTo(sensor->OnPlayerExit, *lava, "OnPlayerExit"),
                     *lava, "a player sensor must call its OnPlayerEnter and OnPlayerExit");
    }
    for (const BrinkoAnimator_LavaMonster* monster : check.All<BrinkoAnimator_LavaMonster>()) {
        const BrinkoAIEntity* unit = monster->Self().GetInParents<BrinkoAIEntity>(Inactive::Include);
        // The clean-up tells tentacles from other units by name, in any case. A monster named
        // "LavaTentacleBoss" would therefore be taken for one of its own tentacles.
        check.Expect(unit && !ToLowerContains(unit->Self().Name, "tentacle"), *monster,
                     "the monster's name must not say tentacle, or its clean-up kills it");
        // Both prefabs must be set, and an empty one is reported with the same message as a wrong
        // name.
        for (const BrinkoAIEntity* tentacle : {monster->TentacleWhipPrefab.Get(), monster->TentacleMonsterPrefab.Get()})
            check.Expect(tentacle && ToLowerContains(tentacle->Self().Name, "tentacle"), *monster,
                         "a tentacle's name must say tentacle, for its clean-up to find it");
    }
    // The countdown has to start when the unit loses aggro and stop when it regains it, or the
    // tentacles would be killed in the middle of a fight. The two wires may come from different
    // AggroEvents, so the flags gather over all of them before the test.
    for (const DelayedKillTentaclesOnUnaggro* cleanup : check.All<DelayedKillTentaclesOnUnaggro>()) {
        bool starts = false, stops = false;
        for (const AggroEvents* events : check.All<AggroEvents>()) {
            starts |= WiredTo(events->Unaggroed, *cleanup, "StartCountdown");
            stops |= WiredTo(events->Aggroed, *cleanup, "StopCountdown");
        }
        check.Expect(starts && stops, *cleanup, "nothing starts and stops its countdown");
    }
    for (const TeleportVolume* portal : check.All<TeleportVolume>()) {
        // The collider must sit on the portal's own object; one on a child is not looked for.
        const Collider* volume = portal->Self().Get<Collider>();
        check.Expect(volume && volume->IsTrigger, *portal, "a portal is a trigger");
        // The masks must be equal, not merely overlap: a mask with the player's layer and one more
        // fails.
        check.Expect(portal->TeleportableLayers.Bits == PLAYER_LAYER_MASK.Bits, *portal, "only the player may use it");
        // The rate is compared with its sign, so 90 passes while 89 and -120 do not.
        check.Expect(portal->TurnRate >= VisibleSpin, *portal, "its spin must be seen");
    }
    for (const Interactable_WizardTower* tower : check.All<Interactable_WizardTower>()) {
        check.Expect(!tower->Quotes.empty() && tower->EntityTemplate, *tower, "the wizard needs words and a guardian");
        bool spawns = false, sends = false;
        // Tower and sensor need not share a branch, so all sensors are searched. Different sensors
        // may call up the guardian and send it away.
        for (const PlayerSensor* sensor : check.All<PlayerSensor>()) {
            spawns |= WiredTo(sensor->OnPlayerEnter, *tower, "SpawnEntity");
            sends |= WiredTo(sensor->OnPlayerExit, *tower, "DestroyEntity");
        }
        check.Expect(spawns && sends, *tower, "nothing calls up and sends away its guardian");
    }
});

// A convoy is a list of boats in a fixed order, and its route is a path found by its name. The
// rule covers each spawner's records and defaults first, then the routes in the sea scene.
const ContentRule convoys("Convoys", [](ContentCheck& check) {
    for (const GoldBoatPathSpawner* spawner : check.All<GoldBoatPathSpawner>()) {
        for (const GoldBoatPathSpawner::GoldBoat& record : spawner->GoldBoats)
            for (const GoldBoatPathSpawner::Spawnable& convoy : record.Spawnables) {
                // Index 1 is the second boat. A pool of one boat or none gives a null here and
                // fails the test below instead of being read past its end.
                const SplineMover* gold = convoy.Pool.size() > 1 ? convoy.Pool[1].Get() : nullptr;
                // The camp and the loot must both hang below the gold boat itself, not beside it
                // on a guard.
                check.Expect(gold && gold->Self().GetInChildren<AIEntityCampZone>(Inactive::Include) &&
                                 gold->Self().GetInChildren<BrinkoLootEntity>(Inactive::Include),
                             *spawner, "a convoy's second boat is its gold boat, with the camp and the loot");
            }
        // The defaults are checked on their own, so they must be complete even if every record has
        // its boats.
        check.Expect(spawner->DefaultGoldBoat && spawner->DefaultGuardBoats.size() >= 2, *spawner,
                     "the default convoy needs its gold boat and two guards");
    }
    // Without the scene the route checks are skipped, as there is nothing to search.
    if (const SceneObject* sea = check.ExpectScene("World_Medium_Release")) {
        const GoldBoatPathSpawner* spawner = sea->GetInChildren<GoldBoatPathSpawner>(Inactive::Include);
        // A missing spawner is reported once here, and then again for each named path, which can
        // no longer lie within it.
        check.Expect(spawner, *sea, "the sea needs its convoys");
        for (const E_WORLD_LOCALE locale : {E_WORLD_LOCALE::ORC, E_WORLD_LOCALE::HUMAN, E_WORLD_LOCALE::ELF,
                                            E_WORLD_LOCALE::DWARF, E_WORLD_LOCALE::VIKING}) {
            int routes = 0;
            for (const SplinePath* path : sea->GetAllInChildren<SplinePath>(Inactive::Include)) {
                // The locale's name may stand anywhere in the path's name and in any case, so
                // "Orc_Route_1" counts for ORC, but so does "Force_1". Other paths must avoid
                // these letters.
                if (!ToLowerContains(path->Self().Name, ToLower(EnumName(locale))))
                    continue;
                // The route is counted before it is checked, so a path that is open or misplaced
                // gives its own report and does not also make the locale look short of routes.
                ++routes;
                check.Expect(spawner && path->Self().IsWithin(spawner->Self()) && path->IsClosed, *path,
                             "a path with a locale's name is a convoy's closed route");
            }
            // Two is the least number: a locale with one matching path fails, and further routes
            // are welcome.
            check.Expect(routes >= 2, *sea, fmt::format("{} needs two convoy routes", locale));
        }
    }
});

} // namespace
} // namespace skerrow
