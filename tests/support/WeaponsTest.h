#pragma once

#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "tests/support/SeaTest.h"
#include "tests/support/TargetDummy.h"

namespace skerrow {

/// A firing range in open water, a little way from the player's anchored ship.
class WeaponsTest : public SeaTest {
protected:
    static constexpr Vec3 Butts{3, 0.1f, 3};
    static constexpr Vec3 FiringPoint{3, 0.25f, 0};

    WeaponsTest() { DropAnchor(); }

    static BrinkoObjectManager& Pool() { return *BrinkoObjectManager::Instance; }

    static TargetDummy& Hull(Vec3 position = Butts, int layer = LAYER_ENEMY) {
        SceneObject& hull = Spawn("components: {TargetDummy: {}, Body: {IsKinematic: true}, "
                                  "SphereCollider: {Radius: 6, IsTrigger: true}}");
        hull.SetLayer(layer);
        hull.SetPosition(position);
        return hull.Require<TargetDummy>();
    }

    /// Whether a shot is over: back in its pool, or destroyed when it came from none. It keeps a handle, since a
    /// destroyed shot may not be reached through.
    template <class T>
        requires std::is_base_of_v<Object, T>
    static auto Ended(T& shot) {
        return [kept = Ref<T>(shot)] { return !kept || !kept->IsLive(); };
    }

    /// Whether a shot has ended its flight, back in its pool or destroyed, without reaching through one that is gone.
    template <class T>
    static bool Ended(const Ref<T>& shot) {
        return !shot || !shot->Self().IsActiveInScene();
    }

    /// The objects of this kind that are in play.
    template <class T>
    static std::vector<Ref<T>> Active() {
        std::vector<Ref<T>> found;
        for (Object* object : Lifetimes::Living())
            if (T* match = As<T>(object); match && match->IsLive())
                found.push_back(match);
        return found;
    }
};

} // namespace skerrow
