#include "engine/base/Lists.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/kinds/Summons.h"
#include "game/ai/towers/EvilTower.h"
#include "game/attacks/AnimationAttacks.h"
#include "game/attacks/NukeAttacks.h"
#include "game/attacks/SplashAttacks.h"
#include "game/bosses/BrinkoBoss.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/PoolIds.h"
#include "game/core/pools/PoolObject.h"
#include "game/weapons/ProjectileSmartKinds.h"
#include "game/weapons/Projectile_Particle.h"
#include "game/weapons/SteelTrap.h"
#include "tests/game/ai/UnitsTest.h"
#include "tests/support/Shards.h"

namespace skerrow {
namespace {

/// The stronghold's bomb falls on raiders only, never on the player whom this table fires at; the stronghold's own
/// test drops it from the fort.
constexpr std::array RaidersOnly{"AIAttackBehavior_StrongholdNuke"};

/// The final boss's own blows, which it strikes only in the phases of its fight, as the final fight's tests show.
constexpr std::array FinalBossBlows{"Leviathan_Volley", "Leviathan_Summon"};

/// Every attack asset, fired by a unit that uses it, or by a plain hull when none does yet.
class AttackTable : public UnitsTest, public ShardedTable {
protected:
    struct Firer {
        Ref<BrinkoAIEntity> Unit;
        int Index = 0;
    };

    /// Units, and the creatures that an arena raises.
    static std::optional<std::string> TemplateUsing(const AIBehavior_Attack& attack) {
        for (const std::string_view folder : {"Units", "Arena"})
            for (const std::string& path : Resources::List(folder))
                if (const auto* unit = Resources::Load<BrinkoAIEntity>(path);
                    unit && Contains(unit->AttackBehaviors, Ref(&attack)))
                    return path;
        return std::nullopt;
    }

    static Firer Spawn(AIBehavior_Attack& attack, Vec3 position) {
        if (const auto path = TemplateUsing(attack)) {
            auto& unit = SpawnAt<BrinkoAIEntity>(*path, position);
            RunFrames();
            // Only its camp wakes a boss.
            if (auto* boss = As<BrinkoBoss>(&unit))
                boss->ActivateBoss();
            else
                unit.Activate();
            const int index = static_cast<int>(IndexOf(unit.AttackBehaviors, Ref(&attack)));
            // Its other attacks never come round, so that only this one can do the harm; they still turn its turret.
            for (int other = 0; other < CountOf(unit.AttackTimers); ++other)
                if (other != index)
                    unit.AttackTimers[other] = std::numeric_limits<float>::infinity();
            return {&unit, index};
        }
        // A plain bandit sloop stands in for the units that are yet to come.
        auto& hull = SpawnAt<BrinkoAIEntity>("Units/Bandit/Ship_Small", position);
        hull.AttackBehaviors = {&attack};
        RunFrames();
        hull.Activate();
        return {&hull, 0};
    }

    template <class T>
    static std::vector<Ref<T>> Live() {
        std::vector<Ref<T>> found;
        for (Object* object : Lifetimes::Living())
            if (T* match = As<T>(object); match && match->IsLive())
                found.push_back(match);
        return found;
    }

    /// Where the bodies that lie in wait for a hull are armed: mines afloat, open jaws, and the tower's spikes while
    /// they can hurt.
    static std::vector<Vec3> Snares() {
        std::vector<Vec3> places;
        for (const Ref<Projectile_Mine>& mine : Live<Projectile_Mine>())
            places.push_back(mine->Self().Position());
        for (const Ref<SteelTrap>& trap : Live<SteelTrap>())
            places.push_back(trap->Self().Position());
        for (const Ref<EvilTowerGroundAttack>& rows : Live<EvilTowerGroundAttack>())
            for (const Collider* spike : rows->Self().GetAllInChildren<Collider>())
                if (spike->IsEnabled())
                    places.push_back(spike->Self().Position());
        return places;
    }

    /// The longest that a weapon afloat holds its fire after it is loosed, as a stronghold's volley does while its
    /// marker counts down: a round waits that much longer for its harm, and its bodies that much longer to come home.
    static float HeldFire() {
        float held = 0;
        for (const Ref<Projectile_Particle>& weapon : Live<Projectile_Particle>())
            if (const Ref<ParticleEmitter> emitter = weapon->ParticleSystemComp())
                held = std::max(held, emitter->Delay);
        return held;
    }

    /// Everything that attacks fire and let go of, which must all be back in their pools.
    static int BodiesOut() {
        int out = 0;
        for (Object* object : Lifetimes::Living())
            if (auto* body = As<PoolObject>(object); body && body->Self().IsActiveInScene() && !body->Self().Parent())
                out += IsWeapon(*body) ? 1 : 0;
        return out;
    }

    static bool IsWeapon(const PoolObject& body) {
        const SceneObject* container = body.ContainerTransform.Get();
        return container && container->Parent() && container->Parent()->Name == EnumName(E_OBJECT_CATERGORY::WEAPON);
    }
};

TEST_P(AttackTable, EveryAttackHurtsOrHealsInItsTimeAndReturnsItsBodies) {
    GameManager::OnBossAggroed.Raise(); // Keeps the bounty hunters away.
    int fired = 0;
    std::size_t row = 0;
    const Vec3 home = Player().Self().Position();
    for (const Ref<AIBehavior_Attack>& attack : Resources::LoadAll<AIBehavior_Attack>("AI/Attacks")) {
        const std::string_view kind = attack->ClassName();
        if (!InShard(row++) || Contains(RaidersOnly, kind) || Contains(FinalBossBlows, attack->AssetName()))
            continue;
        SCOPED_TRACE(attack->AssetName());
        const float reach = std::clamp((attack->AttackRange.RangeStart + attack->AttackRange.RangeEnd) / 2, 0.8f, 3.5f);
        // A snare that let go leaves the ship adrift, and whatever struck it last may have shoved it.
        Player().Self().SetPosition(home);
        DropAnchor();
        const bool heals = attack->TargetType == E_TARGET_QUERY_TYPE::HEAL;
        const bool summons = As<AIAttackBehavior_RandomAnimation>(attack);

        // The nuke's first circle falls on the player from 45 degrees off its heading.
        const auto* nuke = As<AIAttackBehavior_Nuke>(attack);
        const Vec3 offset =
            nuke ? Vec3(-nuke->NukeSpawnRadius, 0, -nuke->NukeSpawnRadius) / std::sqrt(2.f) : Vec3(0, 0, -reach);
        Firer firer = Spawn(*attack, home + offset);
        IDamageable* target = &Player();
        if (heals || summons || IsInFriendlyLayerMask(firer.Unit->Self())) {
            // A friend's opponent stands dead ahead of it, as a creature wades up to its quarry; a healer's hurt ally
            // lies beside it.
            const Vec3 where = summons ? home + offset + Vec3(0, 0, 1.2f) : home + Vec3(1.5f, 0, -reach);
            BrinkoEnemy& other = Awake(Hulk(where, "InitialHealth: 100000"));
            if (heals)
                other.Hit(50000, false, false, false);
            target = &other;
        }
        firer.Unit->BehaviorInfo->TargetAttack = target;
        firer.Unit->BehaviorInfo->TargetHeal = target;
        Player().GiveHealth(Player().GetMaxHealth());
        const int before = target->Health();
        // A clip that deals nothing of its own calls up helpers, who join the fight.
        const bool calls = As<AIBehavior_Attack_Animation>(attack) && attack->Damage.RangeEnd == 0;
        const std::size_t crowd = Manager().GetBattleAIs().size();
        const auto changed = [&] {
            if (calls && Manager().GetBattleAIs().size() > crowd)
                return true;
            return heals ? target->Health() > before : target->Health() < before;
        };
        bool lurks = false;
        float held = 0;
        for (int round = 0; round < 4 && !changed(); ++round) {
            attack->Attack(firer.Index, *firer.Unit, target);
            held = std::max(held, HeldFire());
            RunUntil(changed, 4 + held);
            // What lies in wait is sailed onto, by a ship under way: a spike meets only a hull that moves.
            for (const Vec3 snare : Snares()) {
                lurks = true;
                if (changed())
                    continue;
                Player().Self().SetPosition(WithY(snare, 0));
                Player().RigidbodyComponent()->IsKinematic = false;
                RunUntil(changed, 1);
            }
        }
        EXPECT_TRUE(changed()) << (heals ? "it never healed" : "it never hurt");
        firer.Unit->UnAggro();
        // Mines and jaws left afloat go back when their time is up.
        EXPECT_TRUE(RunUntil([] { return BodiesOut() == 0; }, (lurks ? 32 : 12) + held))
            << "a body stayed out of its pool";
        Player().Self().SetPosition(home);
        Destroy(firer.Unit->Self());
        for (IBrinkoAI* unit : UnitList(Manager().GetBattleAIs()))
            Destroy(unit->GetTransform());
        RunFrames();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        ++fired;
    }
    EXPECT_GT(fired, 20 / TableShards);
}

INSTANTIATE_TEST_SUITE_P(Shards, AttackTable, testing::Range(0, TableShards));

} // namespace
} // namespace skerrow
