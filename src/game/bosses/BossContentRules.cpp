/*
 * Checks the authored content of the camp bosses, so that a missing clip, transform or tune is
 * reported as a failed expectation. One ContentRule at the bottom drives it: each boss goes
 * through the common checks and then those of its own kind, followed by the camps, the item
 * rewards and the music. Checks don't stop at the first failure, so one run can report several
 * problems of one boss. Clips are looked up by word through ClipFor and ExpectClip, and that
 * lookup depends on the order of the clips.
 */
#include "engine/animation/ClipMachine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ContentCheck.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "game/attacks/ParticleAttacks.h"
#include "game/bosses/BossCamp.h"
#include "game/bosses/kinds/BrinkoBoss_Broadside.h"
#include "game/bosses/kinds/BrinkoBoss_BulletHell.h"
#include "game/bosses/kinds/BrinkoBoss_Crab.h"
#include "game/bosses/kinds/BrinkoBoss_FlyingDragon.h"
#include "game/bosses/kinds/BrinkoBoss_Mortar.h"
#include "game/bosses/kinds/BrinkoBoss_Shark.h"
#include "game/bosses/kinds/BrinkoBoss_Snake.h"
#include "game/bosses/kinds/BrinkoBoss_WaterDragon.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/statics/Combat.h"
#include "game/progression/rewards/BossItemReward.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/DamageCondition.h"
#include "game/world/chunks/Island.h"
#include "game/world/chunks/IslandModifier.h"

#include <map>
#include <set>

namespace skerrow {
namespace {

/// The clip that a boss's lookup finds for the word: the first whose name holds it.
const AnimationClip* ClipFor(const BrinkoBoss& boss, std::string_view word) {
    // Inactive children are searched too, so a boss whose model is switched off is still checked.
    // The result is null both when there is no clip machine and when no clip's name holds the
    // word.
    if (const ClipMachine* machine = boss.Self().GetInChildren<ClipMachine>(Inactive::Include))
        return machine->GetClips().Containing(word);
    return nullptr;
}

/// The clip is there, and raises each of the events.
void ExpectClip(ContentCheck& check, const BrinkoBoss& boss, std::string_view word,
                std::initializer_list<std::string_view> events = {}) {
    // The events are tested only on the clip that the lookup finds. A second clip that also holds
    // the word is not looked at, even if it raises them.
    const AnimationClip* clip = ClipFor(boss, word);
    // A missing clip is reported once and ends the check here, since the loop below reads the
    // clip's events and name.
    if (!check.Expect(clip != nullptr, boss, fmt::format("its clips need one named for \"{}\"", word)))
        return;
    // Event names must match in full, as they are compared with plain equality, unlike the clip's
    // name, which only has to hold the word.
    for (const std::string_view event : events)
        check.Expect(FindIf(clip->Events, [&](const ClipEvent& raised) { return raised.Operation == event; }) !=
                         nullptr,
                     boss, fmt::format("its clip \"{}\" must raise {}", clip->Name, event));
}

void CheckShark(ContentCheck& check, const BrinkoBoss_Shark& shark) {
    ExpectClip(check, shark, "Passive", {"PlayWhirlpool", "StartWinch"});
    ExpectClip(check, shark, "Attack");
    ExpectClip(check, shark, "Active", {"GroundSmash"});
    check.Expect(shark.Self().GetInChildren<SharkBossAnimController>(Inactive::Include) != nullptr, shark,
                 "its clips need a SharkBossAnimController beside them");
}

void CheckWaterDragon(ContentCheck& check, const BrinkoBoss_WaterDragon& dragon) {
    ExpectClip(check, dragon, "Breath_Fire", {"StartBeamAttack", "StopBeamAttack"});
    ExpectClip(check, dragon, "Spit", {"SpawnProjectiles"});
    // The capsule counts only under child 0, so putting another child in front of it in the
    // hierarchy makes this fail. The count is tested first because a root without children has no
    // child 0 to ask for.
    const SceneObject& root = dragon.Self();
    // One capsule that is not a trigger is enough. Trigger capsules may sit beside it, but they
    // never satisfy the check by themselves.
    bool solid = false;
    if (root.ChildCount() > 0)
        for (const CapsuleCollider* capsule : root.Child(0).GetAllInChildren<CapsuleCollider>(Inactive::Include))
            solid |= !capsule->IsTrigger;
    check.Expect(solid, dragon, "it takes hits on a solid capsule under its first child");
}

void CheckFlyingDragon(ContentCheck& check, const BrinkoBoss_FlyingDragon& dragon) {
    ExpectClip(check, dragon, "Skill02", {"AOEAttack"});
    ExpectClip(check, dragon, "Skill04", {"BreathFire"});
    ExpectClip(check, dragon, "Attack01", {"RightHandMelee"});
    ExpectClip(check, dragon, "Attack02", {"LeftHandMelee"});
    ExpectClip(check, dragon, "dash");
    ExpectClip(check, dragon, "Skill03", {"GroundSmash"});
    // The highest index used is 2, so three entries are the least that will do. Only the size is
    // tested here, not whether each entry is set.
    check.Expect(dragon.WeaponTransforms.size() >= 3, dragon,
                 "its breath, its passes and its ring fire from weapon transforms 0, 1 and 2");
}

// Walks the links once, testing each by itself and counting them for the totals below. With five
// links of which two carry an attack, links is 5 and armed is 2, so the snake's own attack list
// needs two entries or more.
void CheckSnake(ContentCheck& check, const BrinkoBoss_Snake& snake) {
    int armed = 0, links = 0;
    for (const SnakeSegment* segment : snake.Self().GetAllInChildren<SnakeSegment>(Inactive::Include)) {
        ++links;
        armed += segment->AttackBehavior ? 1 : 0;
        // A joint passes either as the link's own reference or as a component found on or below
        // it, inactive ones included.
        check.Expect(segment->JointComp || segment->Self().GetInChildren<Joint>(Inactive::Include), snake,
                     "each of its links is jointed to the one before");
        // Reads as "if armed, then with a weapon transform": an unarmed link passes without one.
        check.Expect(!segment->AttackBehavior || segment->WeaponTransform, snake,
                     "an armed link fires from a weapon transform of its own");
    }
    check.Expect(links > 0, snake, "a snake needs its links");
    check.Expect(std::ssize(snake.AttackBehaviors) >= armed, snake,
                 "its attack list holds at least as many as its armed links, for their timers");
    check.Expect(snake.HeadAttackBehavior && snake.HeadAttackTransform && snake.SegmentHealth, snake,
                 "it needs its head's attack and muzzle, and the links' health");
}

// Beyond being there, each of the crab's clips must be the very one its word means. If
// "attack_raise" comes before "Attack", the word "Attack" finds "attack_raise"; in lower case the
// two names differ, and the failure asks for the clips to be reordered.
void CheckCrab(ContentCheck& check, const BrinkoBoss_Crab& crab) {
    // "Attack" would find "attack_raise" were it written first.
    for (const std::string_view word :
         {"Awaken", "Open", "Close", "Attack", "Sweep", "attack_raise", "sweep_raise", "Death"})
        if (const AnimationClip* clip = ClipFor(crab, word))
            check.Expect(ToLower(clip->Name) == ToLower(word), crab,
                         fmt::format("its lookup of \"{}\" finds the clip \"{}\": order its clips", word, clip->Name));
        else
            check.Expect(false, crab, fmt::format("its clips need one named for \"{}\"", word));
    // Each step passes null on, so a crab without a machine, a graph or the walk state ends in one
    // failed expectation instead of a null access.
    const ClipMachine* machine = crab.Self().GetInChildren<ClipMachine>(Inactive::Include);
    const StateGraph* graph = machine ? machine->GetGraph() : nullptr;
    const AnimationState* walk = graph ? graph->Find(BrinkoBoss_Crab::WalkState) : nullptr;
    check.Expect(walk && walk->SpeedParameter == "WalkMultiplier", crab,
                 "it walks in the state \"BOSS_Crab_Walk\", at the speed of \"WalkMultiplier\"");
    const CrabAnimatorEvent* splashes = crab.Self().GetInChildren<CrabAnimatorEvent>(Inactive::Include);
    check.Expect(splashes && splashes->RightClaw && splashes->LeftClaw, crab,
                 "its clips need a CrabAnimatorEvent that knows both claws");
    const ClipEvent* right = nullptr;
    const ClipEvent* left = nullptr;
    // The search runs over the clips of the graph, and the two splashes may come from different
    // clips.
    if (graph)
        for (const AnimationClip& clip : graph->GetClips().All()) {
            // Once found, an event is kept, so a later clip without it can't reset the pointer to
            // null.
            right = right ? right
                          : FindIf(clip.Events, [](const ClipEvent& e) { return e.Operation == "RightClawSplash"; });
            left =
                left ? left : FindIf(clip.Events, [](const ClipEvent& e) { return e.Operation == "LeftClawSplash"; });
        }
    check.Expect(right && left, crab, "its claws' clips raise RightClawSplash and LeftClawSplash");
    check.Expect(crab.LeftClaw && crab.RightClaw && crab.LaserLeftDestination && crab.LaserRightDestination, crab,
                 "it needs both claws and both laser marks");
}

// The marks are looked for on the crab's direct parent, which must carry the BossCamp itself. A
// crab nested one level deeper in its camp fails.
void CheckCrabCamp(ContentCheck& check, const BrinkoBoss_Crab& crab) {
    const SceneObject* camp = crab.Self().Parent();
    // The tests run from left to right, so the camp is known to exist before it is asked for its
    // component and its marks.
    check.Expect(camp && camp->Get<BossCamp>() && camp->FindChild("Start") && camp->FindChild("End"), crab,
                 "a crab walks between the marks \"Start\" and \"End\" of the camp that holds it");
}

void CheckMortar(ContentCheck& check, const BrinkoBoss_Mortar& mortar) {
    // Counts the children of every row together: three rows of four give 12 points. A row may be
    // empty as long as another has a point, while an unset prefab leaves 0 and fails.
    int points = 0;
    if (mortar.GridHolderPrefab)
        for (const SceneObject* row : mortar.GridHolderPrefab->Children())
            points += row->ChildCount();
    check.Expect(points > 0, mortar, "its grid's grandchildren are where its shells fall");
    check.Expect(!mortar.Muzzles.empty(), mortar, "its shells need a muzzle");
    // This and the nuke's check apply only if the mortar has that attack; without it the left side
    // of the "or" is already true.
    check.Expect(!mortar.SwarmMissiles || mortar.WeaponTransforms.size() >= 2, mortar,
                 "its swarm fires from weapon transforms 0 and 1");
    check.Expect(!mortar.Nuke || (mortar.NukeVisual && mortar.NukeVisual->GetClips().Containing("up")), mortar,
                 "its nuke shows a visual with an \"up\" clip");
}

void CheckBoss(ContentCheck& check, const BrinkoBoss& boss) {
    const SceneObject& root = boss.Self();
    // The tune and the boss type belong to different enums, so they are compared by the names of
    // their values: a boss of type CRAB must have the music value that is also called CRAB.
    // Renaming a value in one enum alone breaks this.
    check.Expect(EnumName(boss.BattleMusic) == EnumName(boss.BossType), boss,
                 fmt::format("a {} boss plays its own tune, {}", boss.BossType, boss.BossType));
    // A freshly built BrinkoAIEntity supplies the default name, so a boss still carrying that
    // default fails just as one with an empty name does.
    check.Expect(!boss.EntityName.empty() && boss.EntityName != BrinkoAIEntity().EntityName, boss,
                 "its bar shows its EntityName");
    check.Expect(root.Get<AudioSource>() != nullptr, boss, "a boss needs an AudioSource on its root");
    check.Expect(root.Get<DamageCondition>() != nullptr, boss, "a boss needs a DamageCondition on its root");
}

void CheckBroadside(ContentCheck& check, const BrinkoBoss_Broadside& boss) {
    // Each port is tested by itself, and the two flags gather what the whole list covers. Ports
    // named "Left_1" and "Left_2" pass one by one but fail the last check, as none is on the
    // right. An unset port matches neither side and fails.
    bool right = false, left = false;
    for (const Ref<SceneObject>& port : boss.WeaponTransforms) {
        const bool isRight = port && ToLowerContains(port->Name, "right");
        const bool isLeft = port && ToLowerContains(port->Name, "left");
        check.Expect(isRight || isLeft, boss, "each of its weapon transforms is named \"left\" or \"right\"");
        right |= isRight;
        left |= isLeft;
    }
    check.Expect(right && left, boss, "it needs ports on both sides");
}

void CheckBulletHell(ContentCheck& check, const BrinkoBoss_BulletHell& boss) {
    // Unset entries in the list are passed over, so they neither crash the search nor count as the
    // spray.
    const auto isSpray = [](const Ref<AIBehavior_Attack>& attack) {
        return attack && As<const AIAttackBehavior_BulletHell_Particle>(attack.Get());
    };
    check.Expect(std::ranges::any_of(boss.AttackBehaviors, isSpray), boss,
                 "it lists the bullet-hell particle attack, whose firing turns its turret");
    check.Expect(static_cast<bool>(boss.TurretAnimatorComponent), boss, "it needs its turret's clip player");
}

void CheckCamp(ContentCheck& check, const BossCamp& camp) {
    // The comparison is strict and in world space. For a camp at z 100, a point at z 60 passes and
    // one at z 100 fails, as does an unset point.
    check.Expect(camp.UnaggroPoint && camp.UnaggroPoint->Position().z < camp.Self().Position().z, camp,
                 "its UnaggroPoint lies south of it, towards -z, the way out of the arena");
}

/// No two bosses, the leviathan among them, fight to the same tune.
void CheckTunes(ContentCheck& check) {
    const auto* music = check.ExpectResource<BrinkoBGMManager>(BrinkoAudioManager::TemplatePath);
    if (!music)
        return;
    // Being a set, it holds each music id once, so two bosses that share an id don't clash with
    // themselves. What is looked for is two different ids that lead to the same clip.
    std::set<E_GAME_MUSIC> ids{E_GAME_MUSIC::FINAL_BOSS};
    for (const BrinkoBoss* boss : check.All<BrinkoBoss>())
        ids.insert(boss->BattleMusic);
    std::map<std::string, E_GAME_MUSIC, std::less<>> heard;
    for (const E_GAME_MUSIC id : ids) {
        const AudioClip clip = music->GetClip(id).Clip;
        // An id without a clip has nothing to compare and is skipped, so several silent ids are
        // not taken for one shared tune.
        if (!clip)
            continue;
        // The first id to use a clip name keeps the entry, since try_emplace leaves an existing
        // one alone. For a second id with that name isNew is false, and first still points to the
        // earlier id, which the message names.
        const auto [first, isNew] = heard.try_emplace(std::string(clip.Name()), id);
        check.Expect(
            isNew, *music,
            fmt::format("{} plays {}, the tune of {}: each boss needs its own", id, clip.Name(), first->second));
    }
}

const ContentRule campBosses("Camp bosses", [](ContentCheck& check) {
    for (const BrinkoBoss* boss : check.All<BrinkoBoss>()) {
        CheckBoss(check, *boss);
        // The kinds are tested with separate ifs, not a chain, so a boss that matches more than
        // one class gets the checks of each.
        if (const auto* broadside = As<const BrinkoBoss_Broadside>(boss))
            CheckBroadside(check, *broadside);
        if (const auto* bulletHell = As<const BrinkoBoss_BulletHell>(boss))
            CheckBulletHell(check, *bulletHell);
        if (const auto* shark = As<const BrinkoBoss_Shark>(boss))
            CheckShark(check, *shark);
        if (const auto* waterDragon = As<const BrinkoBoss_WaterDragon>(boss))
            CheckWaterDragon(check, *waterDragon);
        if (const auto* flyingDragon = As<const BrinkoBoss_FlyingDragon>(boss))
            CheckFlyingDragon(check, *flyingDragon);
        if (const auto* snake = As<const BrinkoBoss_Snake>(boss))
            CheckSnake(check, *snake);
        if (const auto* mortar = As<const BrinkoBoss_Mortar>(boss))
            CheckMortar(check, *mortar);
        if (const auto* crab = As<const BrinkoBoss_Crab>(boss)) {
            CheckCrab(check, *crab);
            // The template stands alone; only a crab placed in a lair has its marks.
            if (crab->Self().Parent())
                CheckCrabCamp(check, *crab);
        }
    }
    for (const BossCamp* camp : check.All<BossCamp>())
        CheckCamp(check, *camp);
    // This goes through the enum, not the bosses found, so a newly added kind fails here until it
    // has its reward, even before a boss uses it.
    for (const E_BOSS_TYPE kind : EnumValues<E_BOSS_TYPE>())
        check.Expect(BossItemReward::GetBossItemByBossType(kind) != nullptr, fmt::format("{}", kind),
                     "each kind of boss needs its BossItemReward");
    CheckTunes(check);
});

} // namespace
} // namespace skerrow
