/*
 * Tests the pools that lend out effects, wakes, meshes and other objects and take them back. A
 * copy is fetched by category and id, used in the scene and returned through Stash, either at once
 * or after a delay. Copies are used again, so a return planned for one use must not end a later
 * one, and much of the testing is about that. The rest covers errors, limits on copies, and the
 * content of the effects themselves.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "game/profile/Currency.h"
#include "game/ship/Ship.h"
#include "game/weapons/effects/RewardParticles.h"
#include "tests/support/PoolsTest.h"

namespace skerrow {

using testing::ElementsAre;
using Pools = PoolsTest;

TEST_F(Pools, HoldOneContainerForEachIdOfEachCategoryInOrder) {
    const SceneObject& root = Pool.Self();
    ASSERT_EQ(root.ChildCount(), 9);
    std::vector<int> containers;
    for (int category = 0; category < root.ChildCount(); ++category) {
        const SceneObject& branch = root.Child(category);
        // Branches stand in the order of the enum, so a category's number serves directly as its
        // child index, and an id's number does the same one level down.
        EXPECT_EQ(branch.Name, EnumName(E_OBJECT_CATERGORY{category}));
        containers.push_back(branch.ChildCount());
    }
    EXPECT_THAT(containers, ElementsAre(36, 10, 15, 10, 326, 223, 5, 38, 35));
    const SceneObject& wakes = root.Child(ToInt(E_OBJECT_CATERGORY::WAKE));
    EXPECT_EQ(wakes.Child(ToInt(E_POOL_WAKE::TORPEDO)).Name, "TORPEDO");
}

TEST_F(Pools, GrowOnDemandAndHandOutTheLastReturnFirst) {
    ParticleEmitter* first = Pool.GetVFX(E_POOL_VFX::HIT_BASIC);
    ParticleEmitter* second = Pool.GetVFX(E_POOL_VFX::HIT_BASIC);
    ASSERT_NE(first, second);
    // A copy is handed out inactive and without a parent, so the caller places it before switching
    // it on.
    EXPECT_EQ(first->Self().Parent(), nullptr);
    EXPECT_FALSE(first->Self().IsActive());

    Stash(second);
    Stash(first);
    // This copy is already in the pool, so the call must change nothing. Entered twice, it would
    // come out first and could later be lent to two users at once.
    Stash(second);
    EXPECT_EQ(Pool.GetVFX(E_POOL_VFX::HIT_BASIC).Get(), first);
    EXPECT_EQ(Pool.GetVFX(E_POOL_VFX::HIT_BASIC).Get(), second);

    Stash(first);
    // A copy destroyed while it lies in the pool must be passed over and not handed out.
    Destroy(first->Self());
    EXPECT_NE(Pool.GetVFX(E_POOL_VFX::HIT_BASIC).Get(), first);
}

TEST_F(Pools, ReportWhatTheyCannotGiveOrTakeBack) {
    // Asking for NONE among effects or collectables, or returning null, is ordinary and gives no
    // error; the same request for UI is reported.
    EXPECT_EQ(Pool.GetVFX(E_POOL_VFX::NONE).Get(), nullptr);
    EXPECT_EQ(Pool.GetCollectable<Body>(E_COLLECTABLE_ITEM::NONE).Get(), nullptr);
    EXPECT_FALSE(Stash(nullptr));
    EXPECT_THAT(TakeErrors(), ElementsAre());

    EXPECT_EQ(Pool.GetUI<Body>(E_POOL_UI::NONE).Get(), nullptr);
    EXPECT_EQ(Pool.GetWake<Body>(E_POOL_WAKE::TORPEDO).Get(), nullptr);
    // Gives two of the errors below: no container has this number, and so no copy can be found.
    EXPECT_EQ(Pool.GetMesh<Body>(E_POOL_MESH{99}).Get(), nullptr);
    EXPECT_FALSE(Stash(SceneObject::Create("Stray")));
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to find object or sufficient copy of UI object 'NONE'.",
                                          "Pooled object 'TORPEDO' doesn't contain component of type 'Body'.",
                                          "Failed to find target child obj in category 'MESH'.",
                                          "Failed to find object or sufficient copy of MESH object '99'.",
                                          "BrinkoObjectExtensions.Stash: Couldn't stash Stray"));
}

TEST_F(Pools, ADelayedReturnActsOnlyOnItsOwnUse) {
    ParticleEmitter* effect = Pool.GetVFX(E_POOL_VFX::FIRE_BASIC);
    effect->Self().SetActive(true);
    // Together with the component and the callback below, this leaves three returns pending when
    // the copy is stashed by hand. All three belong to its first use.
    Stash(effect, 1);
    effect->Self().Add<StashAfterDelay>().Timer = 1;
    const Callback<> later = StashLater(effect);
    Stash(effect);

    // The last copy returned comes out first, so this is the same object in its second use, which
    // is what the old returns could wrongly end.
    ASSERT_EQ(Pool.GetVFX(E_POOL_VFX::FIRE_BASIC).Get(), effect);
    effect->Self().SetActive(true);
    effect->Self().Add<StashAfterDelay>().Timer = 3;
    later();
    // Well past the one second of the old timers, yet just short of the 3 set for this use, so the
    // copy must still be out.
    RunSeconds(2.9f);
    EXPECT_FALSE(IsStashed(*effect));
    RunSeconds(0.2f);
    EXPECT_TRUE(IsStashed(*effect));
    EXPECT_EQ(effect->Self().Get<StashAfterDelay>(), nullptr);
}

TEST_F(Pools, APlayedEffectReturnsAfterFiveDurationsOfUnpausedTime) {
    Pool.PlayVFX(E_POOL_VFX::RADAR_SWEEP, {1, 0, 2});
    RunSeconds(5);
    GameManager::TogglePause(true);
    RunSeconds(10);
    GameManager::TogglePause(false);
    // Five durations come to ten seconds here. 5 and 4.9 make 9.9 unpaused seconds, and the ten
    // spent paused do not count.
    RunSeconds(4.9f);
    EXPECT_EQ(CountInScene("RADAR_SWEEP"), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(CountInScene("RADAR_SWEEP"), 0);
}

TEST_F(Pools, PastSixOfAPlayingEffectTheOldestIsTakenForTheNextAndItsOldReturnIsForgotten) {
    for (int i = 0; i < 6; ++i)
        Pool.PlayVFX(E_POOL_VFX::RADAR_SWEEP, {static_cast<float>(i), 0, 0});
    // Noted with six effects playing, so that the seventh can be shown to reuse a copy instead of
    // making one.
    const int made = Pool.CopiesMade(E_OBJECT_CATERGORY::WEAPON_VFX);
    RunSeconds(2);
    Pool.PlayVFX(E_POOL_VFX::RADAR_SWEEP, {9, 0, 0});
    EXPECT_EQ(Pool.CopiesMade(E_OBJECT_CATERGORY::WEAPON_VFX), made);
    EXPECT_EQ(CountInScene("RADAR_SWEEP"), 6);
    // The other five go back ten seconds after they began; the first copy's return, due then too, was for its first
    // use, and the new one plays on to its own.
    RunSeconds(8.1f);
    EXPECT_EQ(CountInScene("RADAR_SWEEP"), 1);
    // The seventh effect began at 2 and lasts until 12; this wait ends at 12.1.
    RunSeconds(2);
    EXPECT_EQ(CountInScene("RADAR_SWEEP"), 0);
}

TEST_F(Pools, TheSharedTemplateShowsAWholeSplashWhereAskedAndNowhereElse) {
    const Vec3 spot{40, 0, 40};
    Pool.PlayVFX(E_POOL_VFX::SPLASH_BASIC, 1, {.Position = spot});
    RunFrames(3);
    const auto emitters = Scene::FindAll<ParticleEmitter>();
    ASSERT_GT(emitters.size(), 1u);
    // Looks at all emitters in the scene, so a part of the splash left at the template's own place
    // would be noticed.
    for (ParticleEmitter* emitter : emitters) {
        EXPECT_GT(emitter->LiveCount(), 0);
        for (const Vec3 position : emitter->Positions())
            EXPECT_LT(Distance(position, spot), 1);
    }
    // The splash came from the shared template, so the pool's own copy has no particles.
    EXPECT_FALSE(Pool.GetVFX(E_POOL_VFX::SPLASH_BASIC)->IsAlive());
}

TEST_F(Pools, RewardShowersFollowTheAmountsUpToTheirCaps) {
    std::vector<std::pair<std::string, float>> showers;
    // Gold is capped at 20 and ruby at 10, while 3 sapphires stay below any cap. A currency with
    // no amount gets no shower at all.
    for (const CurrencyParticle* shower : Pool.GetCurrencyParticles({.Gold = 35, .Sapphire = 3, .Ruby = 12}))
        showers.emplace_back(shower->Self().Name, shower->ParticleSystemComp().Rate);
    using testing::Pair;
    EXPECT_THAT(showers, ElementsAre(Pair("REWARD_GOLD", 20), Pair("REWARD_SAPPHIRE", 3), Pair("REWARD_RUBY", 10)));
}

TEST_F(Pools, AShieldTakesTheMeshOfItsHull) {
    const auto& hull = Spawn("components: {MeshRenderer: {Model: pool/BOAT_ROW}}").Require<MeshRenderer>();
    const SceneObject& shield = Pool.SpawnShieldMesh(hull);
    // As a child of the hull, the shield moves along with her.
    EXPECT_EQ(shield.Parent(), &hull.Self());
    EXPECT_EQ(shield.Require<MeshRenderer>().GetMesh(), hull.GetMesh());
}

TEST_F(Pools, EveryEffectShowsSomethingAndEndsBeforeItIsReturned) {
    for (const ParticleEmitter* original : Resources::LoadAll<ParticleEmitter>("Pools/WEAPON_VFX")) {
        ParticleEmitter& effect = SpawnCopy(*original);
        const auto emitters = effect.Self().GetAllInChildren<ParticleEmitter>();
        for (int frame = 0; frame < 3; ++frame) {
            // Kept moving, because an emitter that emits by distance travelled would show nothing
            // at rest.
            effect.Self().Move({0, 0, 0.2f});
            RunFrames(1, 0.05f);
        }
        EXPECT_TRUE(std::ranges::any_of(emitters, [](ParticleEmitter* emitter) { return emitter->LiveCount() > 0; }))
            << effect.Self().Name;
        // A looping emitter does not end by itself, so effects that have one are left out of this
        // check.
        if (std::ranges::none_of(emitters, [](ParticleEmitter* emitter) { return emitter->Loop; })) {
            // At 0.1 seconds a frame, 50 frames for each second of Duration make five durations,
            // the time after which a played effect goes back. One frame is dropped because 0.15
            // seconds have already passed: a Duration of 2 gives 99 frames.
            RunFrames(CeilToInt(effect.Duration * 50) - 1, 0.1f);
            EXPECT_FALSE(effect.IsAlive()) << effect.Self().Name;
        }
        // Removed at once, so that no particles of this effect remain while the next is measured.
        DestroyNow(effect.Self());
    }
}

// A bare run has no audio object: the level-up's fanfare is then silent, and its stars still follow the ship.
TEST_F(Pools, ALevelUpShinesOverTheShipAndIsSilentWithoutAnAudioObject) {
    // Held inactive, a hull stands for the ship with none of her parts.
    SceneObject& hull = Spawn("{active: false, components: {Ship: {}}}");
    Game.PLAYER = &hull.Require<Ship>();
    Pool.SpawnLevelUp();
    // Moved only after the stars were spawned, so they reach this place only by following her.
    hull.SetPosition({4, 0, 9});
    RunFrames(2);
    const auto roots = Scene::Roots();
    const auto stars = std::ranges::find(roots, "LevelUp", &SceneObject::Name);
    ASSERT_NE(stars, roots.end());
    EXPECT_EQ((*stars)->Position(), Vec3(4, 0, 9));
}

} // namespace skerrow
