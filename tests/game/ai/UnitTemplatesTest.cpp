#include "game/ai/kinds/Carrier.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/bosses/BrinkoBoss.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/InGameHUD.h"
#include "game/weapons/effects/Wakes.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

/// Takes every template under Units/ through a fight.
class UnitTemplates : public UnitsTest {
protected:
    void ExpectToFight(BrinkoAIEntity& unit) {
        const Vec3 start = unit.Self().Position();
        IDamageable* opponent = &Player();
        if (As<BrinkoFriend>(&unit))
            opponent = &Awake(Hulk(start + Vec3(0, 0, -1.5f), "InitialHealth: 100000"));
        // A repair boat mends a hurt ally of its people.
        const bool heals = !unit.AttackBehaviors.empty() &&
                           std::ranges::all_of(unit.AttackBehaviors, [](const Ref<AIBehavior_Attack>& attack) {
                               return attack->TargetType == E_TARGET_QUERY_TYPE::HEAL;
                           });
        if (heals) {
            opponent = &Awake(Hulk(start + Vec3(1, 0, 0),
                                   fmt::format("InitialHealth: 100000, EntityRace: {}", unit.GetEntityRace())));
            opponent->Hit(50000, false, false, false);
        }
        // Only its camp wakes a boss, as the ship comes into its arena.
        if (auto* boss = As<BrinkoBoss>(&unit))
            boss->ActivateBoss();
        else
            unit.Activate();
        EXPECT_TRUE(RunUntil([&] { return unit.IsAggro(); })) << "it never woke";

        if (unit.MovementBehavior)
            EXPECT_TRUE(RunUntil([&] { return Distance(unit.Self().Position(), start) > 0.5f; })) << "it never moved";
        const int health = opponent->Health();
        if (heals)
            EXPECT_TRUE(RunUntil([&] { return opponent->Health() > health; }, 30)) << "it never mended its ally";
        else if (!unit.AttackBehaviors.empty())
            EXPECT_TRUE(RunUntil([&] { return opponent->Health() < health; }, 30)) << "it never landed a hit";
    }

    void ExpectToDieCleanly(Ref<BrinkoAIEntity> unit) {
        const ObjectId id = unit->InstanceID();
        const int killsBefore = Kills;
        const bool pays = !As<BrinkoFriend>(unit);
        unit->Hit(unit->Shield() + unit->GetMaxHealth() * 3 / 4);
        RunFrames();
        std::vector<std::pair<std::string, Ref<PoolObject>>> borrowed;
        for (PoolObject* each : unit->Self().GetAllInChildren<PoolObject>(Inactive::Include))
            borrowed.emplace_back(each->Self().Name, each);

        unit->SetGiveRewardsOnDeath(false);
        unit->Kill();
        unit->Kill();
        EXPECT_EQ(Kills - killsBefore, pays ? 1 : 0);
        EXPECT_FALSE(IsRegistered(*unit));
        EXPECT_TRUE(RunUntil([&] { return !unit; }, 31)) << "its wreck stays";
        // By now the player's ship may have borrowed one in its turn.
        for (const auto& [name, each] : borrowed)
            EXPECT_TRUE(each && (!each->Self().IsActive() || each->Self().IsWithin(Player().Self())))
                << name << " was not returned to its pool";
        if (InGameHUD::Instance)
            EXPECT_FALSE(InGameHUD::Instance->EntityHealthBars.contains(id));
    }

    void ClearTheSea() {
        for (IBrinkoAI* unit : UnitList(Manager().GetBattleAIs()))
            Destroy(unit->GetTransform());
        // Mines and jaws lie in wait long after their layer has gone, and would greet the next unit.
        std::vector<Ref<PoolObject>> afloat;
        for (Object* object : Lifetimes::Living())
            if (auto* body = As<PoolObject>(object); body && body->Self().IsActiveInScene() && !body->Self().Parent())
                afloat.emplace_back(body);
        for (const Ref<PoolObject>& body : afloat)
            if (body && !body->Self().IsWithin(Player().Self()))
                body->Stash();
        RunFrames();
        // A snare that let the ship go leaves it under way.
        DropAnchor();
        Player().RigidbodyComponent()->Velocity = Axis::Forward * 1.7f;
        Player().GiveHealth(Player().GetMaxHealth());
    }
};

TEST_F(UnitTemplates, EachWakesMovesAttacksPaysOnceAndLeavesNothingBehind) {
    GameManager::OnBossAggroed.Raise(); // Keeps the bounty hunters away.
    int walked = 0;
    for (const std::string& path : Resources::List("Units")) {
        const auto* kind = Resources::Load<BrinkoAIEntity>(path);
        // Aircraft fly with their carrier, and the bare bases are no units.
        if (!kind || kind->IsExactly<BrinkoAIEntity>() || kind->IsExactly<BrinkoEnemy_Aircraft>())
            continue;
        SCOPED_TRACE(path);
        auto& unit = SpawnAt<BrinkoAIEntity>(path, Player().Self().Position() + Vec3(2, 0, 2));
        RunFrames();
        ExpectToFight(unit);
        ExpectToDieCleanly(unit);
        ClearTheSea();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        ++walked;
    }
    EXPECT_GT(walked, 0);
}

} // namespace

} // namespace skerrow
