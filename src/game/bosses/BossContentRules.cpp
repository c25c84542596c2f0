#include "engine/assets/ContentCheck.h"
#include "engine/audio/AudioSource.h"
#include "game/attacks/ParticleAttacks.h"
#include "game/bosses/BossCamp.h"
#include "game/bosses/kinds/BrinkoBoss_Broadside.h"
#include "game/bosses/kinds/BrinkoBoss_BulletHell.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/statics/Combat.h"
#include "game/progression/rewards/BossItemReward.h"
#include "game/ship/DamageCondition.h"
#include "game/world/chunks/Island.h"
#include "game/world/chunks/IslandModifier.h"

namespace skerrow {
namespace {

void CheckBoss(ContentCheck& check, const BrinkoBoss& boss) {
    const SceneObject& root = boss.Self();
    check.Expect(EnumName(boss.BattleMusic) == EnumName(boss.BossType), boss,
                 fmt::format("a {} boss plays its own tune, {}", boss.BossType, boss.BossType));
    check.Expect(!boss.EntityName.empty() && boss.EntityName != BrinkoAIEntity().EntityName, boss,
                 "its bar shows its EntityName");
    check.Expect(root.Get<AudioSource>() != nullptr, boss, "a boss needs an AudioSource on its root");
    check.Expect(root.Get<DamageCondition>() != nullptr, boss, "a boss needs a DamageCondition on its root");
}

void CheckBroadside(ContentCheck& check, const BrinkoBoss_Broadside& boss) {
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
    const auto isSpray = [](const Ref<AIBehavior_Attack>& attack) {
        return attack && As<const AIAttackBehavior_BulletHell_Particle>(attack.Get());
    };
    check.Expect(std::ranges::any_of(boss.AttackBehaviors, isSpray), boss,
                 "it lists the bullet-hell particle attack, whose firing turns its turret");
    check.Expect(static_cast<bool>(boss.TurretAnimatorComponent), boss, "it needs its turret's clip player");
}

void CheckCamp(ContentCheck& check, const BossCamp& camp) {
    check.Expect(camp.UnaggroPoint && camp.UnaggroPoint->Position().z < camp.Self().Position().z, camp,
                 "its UnaggroPoint lies south of it, towards -z, the way out of the arena");
}

const ContentRule campBosses("Camp bosses", [](ContentCheck& check) {
    for (const BrinkoBoss* boss : check.All<BrinkoBoss>()) {
        CheckBoss(check, *boss);
        if (const auto* broadside = As<const BrinkoBoss_Broadside>(boss))
            CheckBroadside(check, *broadside);
        if (const auto* bulletHell = As<const BrinkoBoss_BulletHell>(boss))
            CheckBulletHell(check, *bulletHell);
    }
    for (const BossCamp* camp : check.All<BossCamp>())
        CheckCamp(check, *camp);
    for (const E_BOSS_TYPE kind : EnumValues<E_BOSS_TYPE>())
        check.Expect(BossItemReward::GetBossItemByBossType(kind) != nullptr, fmt::format("{}", kind),
                     "each kind of boss needs its BossItemReward");
});

} // namespace
} // namespace skerrow
