#pragma once

#include "engine/base/Lists.h"
#include "engine/base/TypeName.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/BrinkoFriend.h"
#include "tests/support/SeaTest.h"

namespace skerrow {

/// An anchored, unarmed ship in open water, and a count of the kills that are reported.
class UnitsTest : public SeaTest {
protected:
    UnitsTest() {
        DropAnchor();
        // Units take their pace from the ship, so it holds its place but claims to be under way.
        Player().RigidbodyComponent()->Velocity = Axis::Forward * 1.7f;
        GameManager::OnEnemyKilled.Add(Owner(), [this] { ++Kills; });
    }

    static BrinkoAIManager& Manager() { return *GameManager::AI_MANAGER; }

    /// A sleeping ship that neither moves nor shoots, with these fields of its unit.
    template <class T = BrinkoEnemy>
    static T& Hulk(Vec3 position, std::string_view fields = "") {
        SceneObject& hull =
            Spawn(fmt::format("{{base: Units/Base/Ship, layer: {}, components: {{{}: {{{}}}}}}}",
                              std::is_base_of_v<BrinkoFriend, T> ? "Friendly" : "Enemy", TypeName(typeid(T)), fields));
        hull.SetPosition(position);
        return hull.Require<T>();
    }

    template <class T>
    static T& Awake(T& unit) {
        unit.Activate();
        return unit;
    }

    /// A hit that kills and pays nothing.
    static void Sink(IDamageable& unit) { unit.Hit(100000, false, false, false); }

    static bool IsRegistered(IBrinkoAI& unit) { return Contains(Manager().GetBattleAIs(), Ref(&unit)); }

    int Kills = 0;
};

} // namespace skerrow
