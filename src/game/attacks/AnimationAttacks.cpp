#include "game/attacks/AnimationAttacks.h"

#include "engine/animation/ClipMachine.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"
#include "game/ai/kinds/Summons.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"

#include <algorithm>

namespace skerrow {

namespace {

constexpr FloatRange SummonFirstAttackSeconds{2, 5};
constexpr IntRange RandomMoves{1, 10};
constexpr float RandomMoveSeconds = 1;
constexpr int NoMove = -1;

SceneObject* HullOf(const IBrinkoAI& unit) {
    const Ref<Body> body = unit.RigidbodyComponent();
    return body ? &body->Self() : nullptr;
}

} // namespace

Ref<ClipMachine> FindUnitAnimator(const IBrinkoAI& unit, Inactive inactive) {
    SceneObject* hull = HullOf(unit);
    return hull ? hull->GetInChildren<ClipMachine>(inactive) : nullptr;
}

REFLECT_RECORD(SequentialBehaviorData, FIELDS(AttackBehavior, Duration));
REFLECT(AIAttackBehavior_SequentialBehaviors, AIBehavior_Attack, FIELDS(SequentialBehaviors));
REFLECT(AIAttackBehavior_RandomAnimation, AIBehavior_Attack, FIELDS(RandomAttacks));
REFLECT(AIAttackBehavior_Animator, AIBehavior_Attack, FIELDS(TriggerAttackName));
REFLECT_RECORD(AnimatorRange, FIELDS(Range, TriggerName));
REFLECT(AIAttackBehavior_AnimatorMultiRange, AIBehavior_Attack, FIELDS(AnimatorRanges));
REFLECT(AIAttackBehavior_RandomAttack, AIBehavior_Attack);
REFLECT(AIBehavior_Attack_Animation, AIBehavior_Attack, FIELDS(AnimName, AnimSpeed, AnimWrapMode));
REFLECT(AIAttackBehavior_Heal, AIBehavior_Attack, FIELDS(HealAmount, HealAnimName, HealAnimSpeed, MoveAnimName));

void SequentialBehaviorData::Attack(int index, IBrinkoAI& unit, IDamageable* target, Object& owner) {
    const Ref<GameManager> game = GameManager::Instance();
    if (IsOnCooldown || !game || !AttackBehavior || !AttackBehavior->CanAttack(index, unit, target))
        return;
    IsOnCooldown = true;
    // The entry lives in its composite, which lives as long as the process.
    game->DoCooldown({&owner, [this] { IsOnCooldown = false; }},
                     static_cast<float>(AttackBehavior->AttackCooldown.GetRandom()));
    AttackBehavior->Attack(index, unit, target);
}

void AIAttackBehavior_SequentialBehaviors::Initialize(IBrinkoAI& unit) {
    AIBehavior_Attack::Initialize(unit);
    Restart();
}

void AIAttackBehavior_SequentialBehaviors::Uninitialize(IBrinkoAI& unit) {
    AIBehavior_Attack::Uninitialize(unit);
    Restart();
}

void AIAttackBehavior_SequentialBehaviors::OnAttackOutOfRange(int index, IBrinkoAI& unit) {
    AIBehavior_Attack::OnAttackOutOfRange(index, unit);
    Restart();
}

void AIAttackBehavior_SequentialBehaviors::Restart() {
    for (SequentialBehaviorData& entry : SequentialBehaviors)
        entry.IsOnCooldown = false;
    Index = 0;
    std::exchange(CooldownRoutine, {}).Stop();
}

void AIAttackBehavior_SequentialBehaviors::Attack(int index, IBrinkoAI& unit, IDamageable* target) {
    if (Index < 0 || Index >= CountOf(SequentialBehaviors))
        return;
    SequentialBehaviorData& entry = SequentialBehaviors[Index];
    entry.Attack(index, unit, target, *this);
    // A trace, not a fault: every attack of a composite writes it.
    BrinkoDebug::Log(fmt::format("{}.Attack {} {}/{}", ClassName(),
                                 entry.AttackBehavior ? entry.AttackBehavior->AssetName() : "", Index,
                                 SequentialBehaviors.size()),
                     unit.RigidbodyComponent().Get());
    if (!CooldownRoutine && GameManager::Instance())
        CooldownRoutine =
            GameManager::Instance()->DoCooldown({this, &AIAttackBehavior_SequentialBehaviors::MoveOn}, entry.Duration);
}

void AIAttackBehavior_SequentialBehaviors::MoveOn() {
    CooldownRoutine = {};
    Index = SequentialBehaviors.empty() ? 0 : (Index + 1) % CountOf(SequentialBehaviors);
}

IntRange AIAttackBehavior_RandomAnimation::GetHighestDamageBehavior() const {
    const AIBehavior_Attack* strongest = nullptr;
    for (const auto& attack : RandomAttacks)
        if (attack && (!strongest || attack->DamageRange().RangeEnd > strongest->DamageRange().RangeEnd))
            strongest = attack.Get();
    return strongest ? strongest->DamageRange() : IntRange{};
}

IntRange AIAttackBehavior_RandomAnimation::DamageRange() const {
    return GetHighestDamageBehavior();
}

void AIAttackBehavior_RandomAnimation::Initialize(IBrinkoAI& unit) {
    AIBehavior_Attack::Initialize(unit);
    for (float& timer : unit.AttackTimers)
        timer = SummonFirstAttackSeconds.GetRandom();
}

std::string AIAttackBehavior_RandomAnimation::TriggerFor(std::string_view attackName) {
    for (const std::string_view word : {"active", "attack", "passive"})
        if (ToLowerContains(attackName, word))
            return fmt::format("{}{}", static_cast<char>(std::toupper(word.front())), word.substr(1));
    return {};
}

void AIAttackBehavior_RandomAnimation::Attack(int, IBrinkoAI& unit, IDamageable* target) {
    SceneObject* hull = HullOf(unit);
    auto* summon = hull ? hull->Get<BrinkoFriend_Summon>() : nullptr;
    if (!summon || RandomAttacks.empty())
        return;
    const Ref<AIBehavior_Attack>& chosen = RandomAttacks[Random.Int(0, CountOf(RandomAttacks))];
    if (chosen)
        summon->OnAttack(TriggerFor(chosen->AssetName()), *chosen, target);
}

void AIAttackBehavior_Animator::Attack(int, IBrinkoAI& unit, IDamageable*) {
    const Ref<ClipMachine> animator = FindUnitAnimator(unit);
    if (!animator)
        return;
    if (TriggerAttackName.empty())
        TriggerAttackName = "Attack";
    animator->SetTrigger(TriggerAttackName);
}

void AIAttackBehavior_AnimatorMultiRange::Attack(int, IBrinkoAI& unit, IDamageable* target) {
    const Ref<ClipMachine> animator = target && target->Health() >= 1 ? FindUnitAnimator(unit) : nullptr;
    if (!animator || AnimatorRanges.empty())
        return;
    const float distance = DistanceTo(unit.GetTransform(), target->GetTransform());
    const auto band = std::ranges::find_if(
        AnimatorRanges, [&](const AnimatorRange& each) { return each.IsValid() && IsInRange(distance, each.Range); });
    if (band != AnimatorRanges.end())
        animator->SetTrigger(band->TriggerName);
}

void AIAttackBehavior_RandomAttack::Attack(int, IBrinkoAI& unit, IDamageable*) {
    const Ref<ClipMachine> animator = FindUnitAnimator(unit, Inactive::Include);
    if (!animator) {
        Log::Error("No found anim!");
        return;
    }
    BrinkoDebug::Log("found anim!");
    animator->SetInt("Attack", RandomMoves.GetRandom());
    InvokePauseable(
        animator.Get(), [machine = animator.Get()] { machine->SetInt("Attack", NoMove); }, RandomMoveSeconds);
}

void AIBehavior_Attack_Animation::Attack(int, IBrinkoAI& unit, IDamageable*) {
    unit.PlayAnimation(AnimName, false, AnimSpeed, AnimWrapMode);
}

void AIAttackBehavior_Heal::Attack(int, IBrinkoAI& unit, IDamageable* target) {
    if (!target) {
        Log::Error("target to heal for ai {} is NULL", unit.GetTransform().Name);
        return;
    }
    if (target->Health() >= 1 && target->GetHealthDelta() < 1) {
        target->GiveHealth(HealAmount);
        unit.PlayAnimation(HealAnimName, false, HealAnimSpeed, Playback::Loop);
    } else {
        unit.PlayAnimation(MoveAnimName, false, 1, Playback::Loop);
    }
}

void AIAttackBehavior_Heal::OnAttackOutOfRange(int index, IBrinkoAI& unit) {
    AIBehavior_Attack::OnAttackOutOfRange(index, unit);
    unit.PlayAnimation(MoveAnimName, false, 1, Playback::Loop);
}

} // namespace skerrow
