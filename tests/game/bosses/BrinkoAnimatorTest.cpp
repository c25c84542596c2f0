/*
 * Drives the boss animators' melee strikes and summons directly and checks what each leaves behind
 * in the scene. A fixture helper places a hulk beside the ship and adds the animator under test,
 * which the cases then call by hand without playing a clip. Strikes are judged by the ship's
 * health or by the destruction event, summons by the units newly found in the scene.
 */
#include "game/bosses/BrinkoAnimator.h"

#include "engine/animation/ClipMachine.h"
#include "engine/physics/Body.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/world/props/DestructableObject.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

class Animators : public UnitsTest {
protected:
    /// A unit just north of the ship, facing it, whose animator strikes and summons.
    template <class T>
    static T& Striker() {
        BrinkoEnemy& unit = Hulk({0, 0, 1.2f});
        unit.Self().SetRotation(FromEuler(0, 180, 0));
        T& animator = unit.Self().template Add<T>();
        // Both ends of the range are equal, so a hit costs exactly 40 and the health checks can be
        // exact.
        animator.DamageRange = {40, 40};
        return animator;
    }
};

TEST_F(Animators, AStrikeHitsEachShipOnceAndSparesWhatCannotBeHit) {
    BrinkoAnimator& animator = Striker<BrinkoAnimator>();
    const int before = Player().Health();
    animator.MeleeHit();
    EXPECT_EQ(Player().Health(), before - 40) << "its hull has several colliders, but it is hit once";

    Player().SetTargetable(false);
    animator.MeleeHitAOE();
    EXPECT_EQ(Player().Health(), before - 40);
}

TEST_F(Animators, AStrikeAllAroundBreaksAPropWithoutPayingForIt) {
    BrinkoAnimator& animator = Striker<BrinkoAnimator>();
    auto& prop = SpawnAt<DestructableObject>("Props/Boat_Small", animator.Self().Position() + Axis::Right * 1.5f);
    prop.Activate();
    int broken = 0, rewarded = 0;
    GameManager::OnDestructableDestroyed.Add(Owner(), [&](IDestructable&, bool rewards) {
        ++broken;
        rewarded += rewards ? 1 : 0;
    });
    RunFrames();
    // With the prop's own flag set, a rewarded count of 0 shows that the strike itself withholds
    // the reward.
    prop.GiveRewards = true; // as after the player's ship brushed it
    animator.MeleeHitAOE();
    RunFrames();
    EXPECT_EQ(std::pair(broken, rewarded), std::pair(1, 0));
}

TEST_F(Animators, TheLavaMonsterRaisesTwoWhipsForEachMonsterAndStartsAgainWhenItWakes) {
    auto& monster = Striker<BrinkoAnimator_LavaMonster>();
    // The two templates are enemies in the scene themselves, so summons are counted as growth over
    // the number found before, not from zero.
    monster.TentacleWhipPrefab = &Hulk({40, 0, 40}, "EntityName: Whip");
    monster.TentacleMonsterPrefab = &Hulk({40, 0, 44}, "EntityName: Monster");
    const auto summonNames = [&](int count) {
        std::string names;
        for (int summon = 0; summon < count; ++summon) {
            const size_t before = Scene::FindAll<BrinkoEnemy>(Inactive::Include).size();
            monster.Summon();
            const auto all = Scene::FindAll<BrinkoEnemy>(Inactive::Include);
            EXPECT_EQ(all.size(), before + 1);
            // The newest unit is taken from the back of the list, and its initial, W or M, records
            // which template was copied.
            names += all.back()->EntityName.substr(0, 1);
        }
        return names;
    };
    EXPECT_EQ(summonNames(6), "WWMWWM");
    monster.Self().Broadcast("OnAggroed");
    EXPECT_EQ(summonNames(3), "WWM");
}

} // namespace
} // namespace skerrow
