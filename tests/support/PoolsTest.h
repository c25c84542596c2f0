#pragma once

#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "tests/support/BareGameManager.h"
#include "tests/support/EngineTest.h"

namespace skerrow {

/// The real pools, with a game manager to run their timed actions.
class PoolsTest : public EngineTest {
protected:
    GameManager& Game = SpawnWith<BareGameManager>();
    BrinkoObjectManager& Pool = SpawnCopy(Resources::Require<BrinkoObjectManager>("ObjectManager"));

    static bool IsStashed(const Component& component) {
        return component.Self().Parent() == component.Self().Require<PoolObject>().ContainerTransform.Get();
    }

    /// The effects of one id that are out and at the top of the scene.
    static int CountInScene(std::string_view name) {
        return static_cast<int>(std::ranges::count(Scene::Roots(), name, &SceneObject::Name));
    }
};

} // namespace skerrow
