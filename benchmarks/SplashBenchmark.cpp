/*
 * Measures a shell's splash among a ring of hulls, in time and in heap allocations. Replaced
 * global allocation functions count calls while a flag is up, and the benchmark raises it just
 * around its timed loop. The hulls stand in for enemies: they add up the damage they are dealt and
 * never die, so the work stays the same from one burst to the next.
 */
#include "engine/assets/Resources.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Reflect.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/items/kinds/SplashItems.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/ProjectileSmart.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <new>

// Counts what is allocated while a measurement asks it to.
namespace {

// Atomic because operator new can be called from several threads at once. Relaxed order is enough,
// as no other data is published through the flag or the count.
std::atomic<bool> Counting = false;
std::atomic<long> Allocations = 0;

} // namespace

// This replaces allocation for the whole program, not just this benchmark. While Counting is false
// it adds no more than one atomic load. The default array form calls it too, so new[] is counted.
void* operator new(std::size_t size) {
    if (Counting.load(std::memory_order_relaxed))
        Allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request takes
    // one byte.
    if (void* block = std::malloc(size > 0 ? size : 1))
        return block;
    throw std::bad_alloc();
}

// Memory from the operator new above comes from malloc, so both forms of delete must give it back
// with free.
void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace skerrow {
namespace {

/// A hull that only takes its hits.
class Hulk : public Component, public IDamageable {
    REFLECTED(Hulk);

public:
    int Health() const override { return 1'000'000; }
    int GetMaxHealth() const override { return 1'000'000; }
    float GetHealthDelta() const override { return 1; }
    bool IsDead() const override { return false; }
    float Armor() const override { return 0; }
    int BaseGoldValue() const override { return 0; }
    float BaseWantedValue() const override { return 0; }
    bool IsTargetable() const override { return true; }
    void SetTargetable(bool) override {}
    bool ShouldPlayDeathSFX() const override { return false; }
    bool GiveRewardsOnDeath() const override { return false; }
    void SetGiveRewardsOnDeath(bool) override {}
    E_ENTITY_SIZE GetEntitySize() const override { return {}; }
    E_TARGETABLE_TYPE GetTargetType() const override { return E_TARGETABLE_TYPE::SHIP; }
    SceneObject& GetTransform() const override { return Self(); }
    Ref<Body> RigidbodyComponent() const override { return Self().Get<Body>(); }
    Ref<CapsuleCollider> GetDamageCollider() const override { return Self().Get<CapsuleCollider>(); }
    Vec3 GetDamageTargetPosition() const override { return Self().Position(); }
    Ref<SphereCollider> GetTargetAllocationTrigger() const override { return nullptr; }
    // Both overloads feed Taken and leave Health as it is, so no number of bursts can sink a hull.
    void Hit(int damageAmount, bool, bool, bool) override { Taken += damageAmount; }
    void Hit(int damageAmount, Vec3, bool, bool, bool) override { Taken += damageAmount; }
    void Kill() override {}
    void GiveHealth(int) override {}
    Routine GiveHealthOverTime(int, int, bool) override { return {}; }
    void AddImpulse(Vec3, Vec3) override {}
    void AddForce(Vec3, Vec3) override {}
    void PlayFollowVFX(E_POOL_VFX, Vec3, Quat, bool) override {}

    long Taken = 0;
};

REFLECT(Hulk, Component);

/// One shell bursting among that many hulls, each with a collider of its own within the burst.
void SplashImpact(benchmark::State& state) {
    Engine::Reset();
    // The burst sounds and shows as it does at sea.
    SpawnCopy(Resources::Require<SceneObject>(BrinkoAudioManager::TemplatePath));
    SpawnCopy(Resources::Require<BrinkoObjectManager>("ObjectManager"));
    const int count = static_cast<int>(state.range(0));
    std::vector<Hulk*> hulls;
    for (int i = 0; i < count; ++i) {
        SceneObject& hull = SceneObject::Create("Hull");
        hull.SetLayer(LAYER_ENEMY);
        hull.Add<Body>().IsKinematic = true;
        hull.Add<CapsuleCollider>().Radius = 0.05f;
        hulls.push_back(&hull.Add<Hulk>());
        // Spaces the hulls evenly on a circle of radius 0.8 about the origin. With 30 they are 12
        // degrees, or about 0.17, apart, so capsules of radius 0.05 do not overlap.
        const float turn = 2 * Pi * static_cast<float>(i) / static_cast<float>(count);
        hull.SetPosition(Vec3(std::cos(turn), 0, std::sin(turn)) * 0.8f);
    }
    auto& shell = SceneObject::Create("Shell").Add<Projectile_Smart>();
    auto& item = Resources::Require<Item_AOEProjectile>("Items/Grenade");
    item.SetupAOE();
    Engine::RunFrame(Time::PhysicsStep);
    // One burst goes off before counting starts, so what is allocated only on first use is left
    // out.
    item.SplashImpact(shell, 20, nullptr);

    Allocations = 0;
    Counting = true;
    for (auto _ : state)
        item.SplashImpact(shell, 20, nullptr);
    Counting = false;
    // The total over all iterations, not the number per burst.
    state.counters["allocations"] = static_cast<double>(Allocations.load());
    // Read before the reset, because hulls holds plain pointers that keep nothing alive. The burst
    // before the loop also adds to Taken.
    state.counters["hulls_hit"] =
        static_cast<double>(std::ranges::count_if(hulls, [](Hulk* hull) { return hull->Taken > 0; }));
    Engine::Reset();
}

BENCHMARK(SplashImpact)->Arg(30)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace skerrow
