/*
 * Fires ship abilities in a running scene and checks what they put out, how long it lasts and what
 * takes it away again. Tests mostly begin with Sail, which changes the ship, holds it still and
 * shortens the opening cooldown; those that need that cooldown call ChangeTo and DropAnchor
 * themselves. Results are read from the ability component, from the ship's own fields or by
 * searching the scene. Several tests hold a Ref to something an ability made, which reads as empty
 * once that object is destroyed.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Body.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/BrinkoFriend.h"
#include "game/ai/groups/BrinkoUnitFacade.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/items/kinds/Item_BasicProjectile.h"
#include "game/ship/StatusEffect.h"
#include "game/ship/abilities/CloseRangeAbilities.h"
#include "game/ship/abilities/FiringAbilities.h"
#include "game/ship/abilities/RadarAbilities.h"
#include "game/ship/abilities/ShipAnimControllers.h"
#include "game/ship/abilities/SummonAbilities.h"
#include "game/ship/kinds/Ship_Capture.h"
#include "game/ship/kinds/Ship_Menace.h"
#include "game/weapons/ProjectileSmartKinds.h"
#include "game/weapons/TrapProjectiles.h"
#include "game/world/map/UpdateMapPosition.h"
#include "tests/game/ship/ShipTest.h"

namespace skerrow {
namespace {

/// A ship of the given kind that holds still in open water, its ability loaded.
class ShipAbilities : public ShipTest {
protected:
    static void Sail(std::string_view shipId) {
        ChangeTo(shipId);
        DropAnchor();
        LoadAbility();
    }

    static void LoadAbility() {
        // The smaller value is taken so that a cooldown about to end is not made longer. A failed
        // assertion leaves only this helper; the calling test runs on.
        Ability().AbilityTimer = std::min(Ability().AbilityTimer, 0.02f);
        ASSERT_TRUE(RunUntil([] { return !Ability().HasFiredActiveAbility; }, 2));
    }

    static ActiveShipAbility& Ability() { return *Player().ActiveAbilityComp; }
    template <class T>
    static T& AbilityAs() {
        return static_cast<T&>(Ability());
    }

    /// How often the pool has had its shots of that kind back.
    static int PoolUses(E_POOL_WEAPON id) {
        // The pool tree is indexed by enum values: first the category, then the weapon kind. The
        // count covers the whole run of the game, so callers must take the difference of two
        // readings.
        const SceneObject& weapons = BrinkoObjectManager::Instance->Self().Child(ToInt(E_OBJECT_CATERGORY::WEAPON));
        const SceneObject& container = weapons.Child(ToInt(id));
        int uses = 0;
        for (int i = 0; i < container.ChildCount(); ++i)
            if (const PoolObject* pooled = container.Child(i).Get<PoolObject>())
                uses += pooled->UsesEnded();
        return uses;
    }

    static BrinkoEnemy& EnemyShip(Vec3 offset, std::string_view unit = "Units/Human/Ship_Small") {
        BrinkoEnemy& enemy = SpawnAt<BrinkoEnemy>(unit, Player().Self().ToWorld(offset));
        enemy.Activate();
        return enemy;
    }
};

// The bear trap.

TEST_F(ShipAbilities, TheBearTrapGoesOnlyWithAnAcceptedFiringAndHoldsWhatSailsIntoIt) {
    // Sail is not used here, since the first press has to fall into the opening cooldown.
    ChangeTo("Menace");
    DropAnchor();
    auto& menace = static_cast<Ship_Menace&>(Player());
    ASSERT_TRUE(menace.BearTrapInstance);
    Player().FireActiveAbility();
    RunFrames();
    EXPECT_FALSE(menace.BearTrapInstance->Self().IsActive()) << "thrown during the cooldown";

    LoadAbility();
    Player().FireActiveAbility();
    ASSERT_TRUE(RunUntil([&] { return menace.IsBearTrapDeployed; }, 3));
    RunSeconds(1);
    // The prey is set down right where the trap lies, its world position turned into the ship's
    // own space.
    TargetDummy& prey = SpawnEnemy(Player().Self().ToLocal(menace.BearTrapInstance->Self().Position()));
    RunFrames(3);
    EXPECT_TRUE(StatusEffect::TargetHasStatusEffect(&prey, E_STATUS_EFFECT::STOP));
    EXPECT_FALSE(menace.BearTrapInstance->Self().IsActive()) << "a sprung trap is hidden again";
}

TEST_F(ShipAbilities, TheBearTrapGoesBackToItsPoolWithTheShipAndIsTakenAfreshAfterItsTimer) {
    Sail("Menace");
    auto& menace = static_cast<Ship_Menace&>(Player());
    // The ship may let go of this trap or take another from the pool, so the test keeps its own
    // reference to read the stash time from.
    const Ref<Projectile_Proximity> first = menace.BearTrapInstance;
    Player().FireActiveAbility();
    // The trap's own stash timer sends it back while it lies unsprung.
    RunSeconds(first->TimeBeforeStash() + 0.5f);
    LoadAbility();
    Player().FireActiveAbility();
    RunFrames();
    ASSERT_TRUE(menace.BearTrapInstance);
    EXPECT_TRUE(menace.BearTrapInstance->Self().IsActive());

    // Killing the ship empties BearTrapInstance. Without this second reference the trap could no
    // longer be checked for being hidden.
    const Ref<Projectile_Proximity> held = menace.BearTrapInstance;
    Player().Kill();
    EXPECT_FALSE(menace.BearTrapInstance);
    EXPECT_FALSE(held->Self().IsActive());
}

// The capture net.

TEST_F(ShipAbilities, TheNetIsThrownOnlyWhenTheAbilityFiresAndOutlastsItsStashTimer) {
    // The ability is left unloaded, and the net must still hang on the ship's model after 21
    // seconds. Only the accepted press takes it off its parent.
    ChangeTo("Capture");
    DropAnchor();
    auto& capture = static_cast<Ship_Capture&>(Player());
    const Ref<Projectile_Smart> net = capture.Projectile_Net;
    RunSeconds(21);
    ASSERT_TRUE(net) << "the stash timer ended the ship's own net";
    EXPECT_EQ(net->Self().Parent(), &Player().Self().Child(0));
    LoadAbility();
    Player().FireActiveAbility();
    EXPECT_EQ(net->Self().Parent(), nullptr);
    EXPECT_TRUE(net->HasFired());
}

TEST_F(ShipAbilities, ANettedShipOfMassTwoShowsTheNetTwiceAsLargeAndSailsAgainThreeSecondsLater) {
    Sail("Capture");
    auto& capture = static_cast<Ship_Capture&>(Player());
    BrinkoEnemy& enemy = EnemyShip({0, 0, 1.1f});
    // The net is scaled by the mass of what it catches, so a mass of 2 must give a scale of 2.
    enemy.RigidbodyComponent()->Mass = 2;
    // The facade, or the unit behind it, may be absent; the checks on movement are then skipped
    // while those on the net and the status effect still run.
    BrinkoUnitFacade* unit = enemy.Self().Get<BrinkoUnitFacade>();
    Player().FireActiveAbility();
    ASSERT_TRUE(RunUntil([&] { return capture.Capture_Net->IsActive(); }, 2));
    EXPECT_FLOAT_EQ(capture.Capture_Net->LocalScale().x, 2);
    EXPECT_TRUE(StatusEffect::TargetHasStatusEffect(&enemy, E_STATUS_EFFECT::STOP));
    if (unit && unit->GetUnit())
        EXPECT_TRUE(unit->IsStopped() || unit->GetSpeed() == 0);
    RunSeconds(capture.SnareDuration + 0.2f);
    EXPECT_FALSE(capture.Capture_Net->IsActive());
    EXPECT_EQ(capture.Capture_Net->Parent(), &Player().Self());
    if (unit && unit->GetUnit())
        EXPECT_FALSE(unit->IsStopped());
    // The status effect is given a further second, as it need not end in the same frame as the
    // net.
    RunSeconds(1);
    EXPECT_FALSE(StatusEffect::TargetHasStatusEffect(&enemy, E_STATUS_EFFECT::STOP));
}

TEST_F(ShipAbilities, ANetOnAUnitThatSinksComesBackAtOnce) {
    Sail("Capture");
    auto& capture = static_cast<Ship_Capture&>(Player());
    BrinkoEnemy& enemy = EnemyShip({0, 0, 1.1f});
    Player().FireActiveAbility();
    ASSERT_TRUE(RunUntil([&] { return capture.Capture_Net->IsActive(); }, 2));
    // The catch sinks while netted. Three frames are allowed for the net to come back, far less
    // than the snare would take to run out.
    enemy.Kill();
    RunFrames(3);
    EXPECT_FALSE(capture.Capture_Net->IsActive());
    EXPECT_TRUE(capture.Projectile_Net->Self().IsActive());
}

// Radar and diving.

TEST_F(ShipAbilities, ARadarPulseMarksEachFindOnTheMinimapOneAfterAnother) {
    Sail("Capture");
    // The ships lie about 2.9, 2.5 and 2.9 away. Icons must come one after another: if all three
    // came at once, the first count would be 3 and the later check for a larger one would fail.
    for (float x : {-1.5f, 0.f, 1.5f})
        EnemyShip({x, 0, 2.5f});
    RunFrames();
    Player().FireActiveAbility();
    RunFrames(3);
    const auto icons = [] { return Scene::FindAll<UpdateMapPosition_Minimap>().size(); };
    const size_t first = icons();
    EXPECT_GE(first, 1u);
    RunSeconds(0.2f);
    EXPECT_GT(icons(), first);
    RunSeconds(1);
    EXPECT_GE(icons(), 3u);
    // Counted from after the last icon has appeared, so that even this one has outlived its time.
    RunSeconds(AbilityAs<ActiveShipAbility_Radar>().minimapIconLifetime + 1);
    EXPECT_EQ(icons(), 0u);
}

TEST_F(ShipAbilities, ADiveHidesAndHealsTheShipAndCannotBeginAgainUnderWater) {
    Sail("Brigand");
    // The ship has to be hurt first, because a dive at full health is refused and there would be
    // nothing to heal.
    Player().Hit(200);
    const int hurt = Player().Health();
    Player().FireActiveAbility();
    auto& dive = AbilityAs<ActiveShipAbility_Submarine>();
    RunFrames(2);
    EXPECT_FALSE(Player().IsTargetable());
    RunSeconds(3);
    EXPECT_GT(Player().Health(), hurt);
    // Under water the size reads DEFAULT. The dive must remember the real one, MEDIUM, and put it
    // back on surfacing.
    EXPECT_EQ(Player().ShipSize, E_ENTITY_SIZE::DEFAULT);

    // A cooldown that ends under water does not let a second dive forget the ship's size.
    dive.AbilityTimer = 0.01f;
    RunFrames(2);
    Player().FireActiveAbility();
    // The second press must leave the running dive as it is. Had it begun anew, it would have
    // stored DEFAULT as the size to return to.
    EXPECT_TRUE(dive.IsSubmerged());
    ASSERT_TRUE(RunUntil([&] { return !dive.IsSubmerged(); }, 20));
    EXPECT_TRUE(Player().IsTargetable());
    EXPECT_EQ(Player().ShipSize, E_ENTITY_SIZE::MEDIUM);
    const int surfaced = Player().Health();
    RunSeconds(3);
    EXPECT_EQ(Player().Health(), surfaced) << "the healing goes on after surfacing";
}

// The smoke bomb and the whirlwind.

TEST_F(ShipAbilities, ARamHitsWhatItsSizeAllows) {
    // The pairs sit on both sides of each limit. SMALL reaches one size up, to MEDIUM but not
    // LARGE; LARGE reaches its own size but not EXTRA_LARGE; DEFAULT, the size of a dived ship,
    // does not reach MEDIUM.
    const struct {
        E_ENTITY_SIZE Ship, Target;
        bool Rams;
    } cases[] = {
        {E_ENTITY_SIZE::SMALL, E_ENTITY_SIZE::MEDIUM, true}, {E_ENTITY_SIZE::SMALL, E_ENTITY_SIZE::LARGE, false},
        {E_ENTITY_SIZE::LARGE, E_ENTITY_SIZE::LARGE, true},  {E_ENTITY_SIZE::LARGE, E_ENTITY_SIZE::EXTRA_LARGE, false},
        {E_ENTITY_SIZE::MEDIUM, E_ENTITY_SIZE::LARGE, true}, {E_ENTITY_SIZE::DEFAULT, E_ENTITY_SIZE::MEDIUM, false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ActiveShipAbility_SmokeBomb::CanRam(test.Ship, test.Target), test.Rams)
            << EnumName(test.Ship) << " against " << EnumName(test.Target);
}

TEST_F(ShipAbilities, TheSmokeBombsDashEasesBackToTheSpeedThatItemsGiveByThen) {
    Sail("Smasher");
    // Sail left the ship held still, and the dash needs a motor that runs.
    Player().MotorComponent()->Resume();
    const float base = Player().Speed();
    Player().FireActiveAbility();
    RunSeconds(0.2f);
    // The speed is given in the middle of the dash. Going back to the value noted at its start
    // would lose these 0.4.
    Player().GiveSpeed(0.4f);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Player().MotorComponent()->MaxSpeed, base + 0.4f);
}

TEST_F(ShipAbilities, TheWhirlwindsSpinClockStandsStillWhilePaused) {
    Sail("Savage");
    Player().FireActiveAbility();
    auto& spin = AbilityAs<ActiveShipAbility_Whirlwind>();
    RunSeconds(1);
    GameManager::TogglePause(true);
    // The pause is longer than the whole spin, so a clock that ran on through it would have ended
    // the animation.
    RunSeconds(spin.DamageDuration + 2);
    EXPECT_TRUE(Player().ShipAnimationComponent->IsPlaying("Spin"));
    GameManager::TogglePause(false);
    RunSeconds(spin.DamageDuration + 1);
    EXPECT_FALSE(Player().ShipAnimationComponent->IsPlaying("Spin"));
}

// Volleys.

TEST_F(ShipAbilities, AVolleyAbilityFiresTurretsTimesVolleysAndTheMineLayerTwiceAsMany) {
    Sail("Brimstone");
    auto& volleys = AbilityAs<ActiveShipAbility_Projectile>();
    // Shots are counted when they return to the pool, which is why 12 seconds are left for the
    // volleys to be fired and to end. With 3 turrets and 2 volleys the count would have to rise by
    // 6.
    const int before = PoolUses(volleys.Weapon->WeaponToFire);
    Player().FireActiveAbility();
    RunSeconds(12);
    EXPECT_EQ(PoolUses(volleys.Weapon->WeaponToFire) - before,
              volleys.NumTimesToFire * static_cast<int>(volleys.Turrets.size()));

    // Mines float where they land, so they are counted afloat.
    Sail("Menace");
    auto& mines = AbilityAs<ActiveShipAbility_LaunchMine>();
    Player().FireActiveAbility();
    RunSeconds(8);
    // The factor 2 stands for two mines per turret and volley. std::ssize gives a signed count,
    // which compares with the int product without a sign mismatch.
    EXPECT_EQ(std::ssize(Scene::FindAll<Projectile_Mine>()),
              2 * mines.NumTimesToFire * static_cast<int>(mines.Turrets.size()));
}

// Summons.

TEST_F(ShipAbilities, ANewSwarmReplacesTheLiveOne) {
    Sail("Exterminator");
    Player().FireActiveAbility();
    RunFrames(2);
    auto& bats = AbilityAs<ActiveShipAbility_Bats>();
    // BatParticle will point to the new swarm after the second press, so the old one is watched
    // through its own reference.
    const Ref<SceneObject> first = bats.BatParticle;
    ASSERT_TRUE(first);
    // Cutting the cooldown short lets the second press come while the first swarm is still alive.
    LoadAbility();
    Player().FireActiveAbility();
    RunFrames(2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(bats.BatParticle);
    // The lifetime is counted afresh from the second swarm, which must also end by itself.
    RunSeconds(bats.Lifetime + 0.5f);
    EXPECT_FALSE(bats.BatParticle);
}

// What an ability has put out goes with the ship that is given up: nothing of it is left behind for ever.
TEST_F(ShipAbilities, AShipGivenUpTakesItsSwarmAndItsAimingMarkWithIt) {
    // Lambdas without captures convert to plain function pointers, so each row can say where its
    // ability keeps what it puts out.
    const struct {
        const char* Ship;
        Ref<SceneObject> (*PutOut)(ActiveShipAbility&);
    } cases[] = {
        {"Exterminator",
         [](ActiveShipAbility& bats) { return static_cast<ActiveShipAbility_Bats&>(bats).BatParticle; }},
        {"Vengeance",
         [](ActiveShipAbility& zombie) { return static_cast<ActiveShipAbility_CreateZombie&>(zombie).Crosshair; }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Ship);
        Sail(test.Ship);
        Player().FireActiveAbility();
        RunFrames(2);
        // Must be fetched before the change of ship, because the ability that holds it goes with
        // the old ship.
        const Ref<SceneObject> putOut = test.PutOut(Ability());
        ASSERT_TRUE(putOut);
        ChangeTo("Dagger");
        RunFrames(2);
        EXPECT_FALSE(putOut);
    }
}

TEST_F(ShipAbilities, ATurretSunkBeforeItIsReadyFreesTheAbility) {
    Sail("Juggernaut");
    auto& builder = AbilityAs<ActiveShipAbility_BuildTurret>();
    // With room for one tower only, a sunk tower that stayed in the list would block the ability
    // for good.
    builder.MaxTowers = 1;
    Player().FireActiveAbility();
    ASSERT_TRUE(RunUntil([&] { return !builder.Towers.empty(); }, 5));
    builder.Towers.front()->Kill();
    RunFrames(2);
    EXPECT_TRUE(builder.Towers.empty());
    // LoadAbility left the timer near zero, so a value above 1 shows that a new cooldown has
    // begun.
    ASSERT_TRUE(RunUntil([&] { return builder.AbilityTimer > 1; }, 2)) << "the cooldown never began";
}

TEST_F(ShipAbilities, OnlyLivingShipsOfTheSevenRacesCanBeTurned) {
    const struct {
        const char* Unit;
        bool Valid;
    } cases[] = {
        {"Units/Human/Ship_Small", true},      {"Units/Native/Ship_Small", true}, {"Units/Native/Tower_Small", false},
        {"Units/Hunters/Patrol_Small", false}, {"Units/Hunters/Chaser", false},   {"Units/Hunters/Jaws", false},
        {"Units/Human/Guard_Ship", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Unit);
        BrinkoEnemy& unit = EnemyShip({0, 0, 3}, test.Unit);
        EXPECT_EQ(ActiveShipAbility_CreateZombie::IsValidTarget(unit.Self()), test.Valid);
        // The same unit is tested again once dead, so that even a valid kind is refused then.
        unit.Kill();
        EXPECT_FALSE(ActiveShipAbility_CreateZombie::IsValidTarget(unit.Self()));
        // Removes the wreck before the next unit is placed on the same spot; the frame lets the
        // removal take effect.
        Destroy(&unit.Self());
        RunFrames();
    }
}

// Model controllers.

TEST_F(ShipAbilities, ASinkingSilverHawkCutsNoMore) {
    Sail("SilverHawk");
    auto* blades = Player().Self().Child(0).Get<SilverHawkAnimController>();
    ASSERT_TRUE(blades);
    Player().FireActiveAbility();
    ASSERT_TRUE(RunUntil([&] { return blades->CanDamage; }, 2));
    // The ship is sunk while its blades can do damage, since at any other moment the flag would be
    // false anyway.
    Player().Kill();
    RunFrames();
    EXPECT_FALSE(blades->CanDamage);
    // Half a unit off the side, the dummy would lose health within the second if the blades still
    // cut.
    TargetDummy& alongside = SpawnEnemy({0.5f, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(alongside.Health(), TargetDummy::FullHealth);
}

TEST_F(ShipAbilities, AStalleonChargeEndsWithoutAnError) {
    Sail("Stalleon");
    Player().FireActiveAbility();
    // Three seconds let the charge run out. An error logged on the way is the only thing that
    // fails this test.
    RunSeconds(3);
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace skerrow
