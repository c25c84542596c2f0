#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/buttons/UIWorldDragButton.h"
#include "game/items/Item_Fetch.h"
#include "game/items/Item_Trident.h"
#include "game/items/kinds/OrbitingItems.h"
#include "game/items/kinds/ScreenToPositionItems.h"
#include "game/items/kinds/SummonItems.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/StatusEffect.h"
#include "tests/game/items/ItemTest.h"
#include "tests/support/Shards.h"

namespace skerrow {
namespace {

class ItemCatalogue : public ItemTest {
protected:
    static constexpr int LowHealth = 60;
    /// Enough to get through its armour.
    static constexpr int WoundOfEscort = 20;

    /// Near enough for the shortest weapon, and further off for those with a least range, with solid hulls so that a
    /// touch can find them. One follows in the wake, with a body, for what is left astern and waits for a hull to touch
    /// it; it is put back before each item.
    void Surround() {
        for (const Vec2 place : {Vec2(0.62f, 0), Vec2(-1.5f, 0), Vec2(0, 1.8f), Vec2(2, 2)}) {
            TargetDummy& enemy = Enemy(place.x, place.y);
            enemy.Self().GetOrAdd<Body>().IsKinematic = true;
            enemy.Self().Add<SphereCollider>().Radius = 0.2f;
            Enemies.push_back(enemy);
        }
        TargetDummy& follower = Enemy(0, -1.2f);
        LooseBody(follower).Frozen = {.Y = true, .Pitch = true, .Yaw = true, .Roll = true};
        Follower = &follower;
        Astern = follower.Self().Position();
        Enemies.push_back(&follower);
    }

    static Vec2 OnScreen(Vec3 world) { return Vec2(InGameCamera::Instance()->CameraComp->WorldToScreen(world)); }

    static void Tap(Vec2 at) {
        Input::Post(device::PointerDown{.Position = at});
        RunFrames();
        Input::Post(device::PointerUp{.Position = at});
        RunFrames();
    }

    /// As a player aims: a marker's button is dragged onto an enemy and tapped, and an item that waits for a touch
    /// is given one on an enemy.
    void AimByHand(ShipItem& item) {
        RunSeconds(0.5f);
        const Vec2 enemy = OnScreen(Enemies.at(2)->Self().Position());
        for (const Ref<UIWorldDragButton>& button : WeaponsActive<UIWorldDragButton>()) {
            const Vec2 from = Vec2(InGameHUD::Instance->UICam->WorldToScreen(button->Self().Position()));
            Input::Post(device::PointerDown{.Position = from});
            RunFrames();
            for (int step = 1; step <= 10; ++step) {
                Input::Post(device::PointerMoved{.Position = Lerp(from, enemy, step / 10.f)});
                RunFrames();
            }
            Input::Post(device::PointerUp{.Position = enemy});
            RunSeconds(0.3f);
            if (button && button->Self().IsActiveInScene())
                Tap(enemy);
        }
        // A charge may hold the listening back a moment: the player taps again until the item takes it.
        const auto* aimed = As<Item_ScreenToPosition>(&item);
        for (int tries = 0; aimed && aimed->IsListening() && tries < 10; ++tries) {
            Tap(enemy);
            RunSeconds(0.2f);
        }
    }

    template <class T>
    static std::vector<Ref<T>> WeaponsActive() {
        std::vector<Ref<T>> found;
        for (Object* object : Lifetimes::Living())
            if (T* match = As<T>(object); match && match->Self().IsActiveInScene())
                found.push_back(match);
        return found;
    }

    static BrinkoFriend& Escort() {
        BrinkoFriend& escort =
            SpawnCopy(*Resources::LoadAll<BrinkoFriend>("Units/Friends").at(0), Vec3(0, 0, -3), Quat());
        escort.Self().SetActive(true);
        RunFrames(2);
        escort.Aggro();
        escort.StopAllProcesses();
        return escort;
    }

    /// A ball strikes only when it swings, so the ship turns a hard circle among the enemies and comes home.
    void SwingRound() const {
        Ship& ship = Player();
        const Vec3 home = ship.Self().Position();
        const Quat heading = ship.Self().Rotation();
        ship.MotorComponent()->Resume();
        for (int frame = 0; frame < 480 && !SomethingHappened(); ++frame) {
            ship.MotorComponent()->Turn(frame < 240 ? 1 : -1);
            RunFrames(1);
        }
        ship.MotorComponent()->Stop();
        ship.Self().SetPose(home, heading);
    }

    static void UseNow(ShipItem& item) {
        item.CooldownTimer = 0;
        RunFrames(2);
        item.OnOwningSlotPressed(true);
        item.OnOwningSlotPressed(false);
    }

    /// Repairs for the fleet mend the escort.
    bool SomethingHappened() const {
        return Player().Health() > LowHealth || Player().GetShieldHealth() > 0 || Player().Armor() > 0 ||
               ChangedTheShip() || (Patient && Patient->Health() > PatientHealth) ||
               std::ranges::any_of(Enemies,
                                   [](const TargetDummy* enemy) {
                                       return !enemy->Hits.empty() || !enemy->Effects.empty() ||
                                              enemy->Self().GetInChildren<StatusEffect>();
                                   }) ||
               NewAllyFights();
    }

    /// An item that brings an ally has done its part once the ally joins the fight.
    bool NewAllyFights() const {
        return std::ranges::any_of(Lifetimes::Living(), [&](Object* object) {
            const auto* friendly = As<BrinkoFriend>(object);
            return friendly && friendly != Patient.Get() && friendly->IsAggro() && friendly->Health() > 0;
        });
    }

    /// A charm acts on the ship's numbers, and a call for help brings a friend to sail beside the escort.
    bool ChangedTheShip() const {
        const auto friendAtSea = [](Object* object) {
            const auto* unit = As<BrinkoFriend>(object);
            return unit && unit->IsLive();
        };
        return Player().CooldownModifier != 0 || Player().DamageModifier != 1 ||
               Player().MotorComponent()->MaxSpeed != TopSpeed || Profile().XpMultiplier != 1 ||
               std::ranges::count_if(Lifetimes::Living(), friendAtSea) > 1;
    }

    static std::vector<std::string> OutOfTheirPools() {
        std::vector<std::string> names;
        for (Object* object : Lifetimes::Living())
            if (const auto* pooled = As<PoolObject>(object);
                pooled && pooled->Self().Parent() != pooled->ContainerTransform.Get())
                names.push_back(pooled->Self().Name);
        std::ranges::sort(names);
        return names;
    }

    static std::vector<ObjectId> SceneObjects() {
        std::vector<ObjectId> ids;
        for (Object* object : Lifetimes::Living())
            if (As<SceneObject>(object))
                ids.push_back(object->InstanceId());
        return ids;
    }

    std::vector<Ref<TargetDummy>> Enemies;
    Ref<TargetDummy> Follower;
    Vec3 Astern{0};
    float TopSpeed = Player().MotorComponent()->MaxSpeed;
    Ref<BrinkoFriend> Patient;
    int PatientHealth = 0;
};

/// The catalogue is long: its items are tried in shards.
class ItemCatalogueShards : public ItemCatalogue, public ShardedTable {};

TEST_P(ItemCatalogueShards, EveryItemActsAndLeavesNothingBehindWhenUnequippedInMidAction) {
    Surround();
    const Ref<BrinkoFriend> escort = Escort();
    RunSeconds(8);
    const std::vector<std::string> atRest = OutOfTheirPools();
    const auto isAtRest = [&] { return std::ranges::includes(atRest, OutOfTheirPools()); };

    std::size_t row = 0;
    for (const Ref<ShipItem>& asset : ShipItem::AllItems()) {
        if (!InShard(row++))
            continue;
        // The trident acts only against the final boss, the compass only among boss islands and the shark only on an
        // enemy's crew; their own tests stage them.
        if (asset->ItemType == E_ITEM_TYPE::CONSUMABLE || As<Item_Fetch>(asset) || As<Item_Trident>(asset) ||
            As<Item_BossFinder>(asset) || As<Item_SharkBite>(asset))
            continue;
        SCOPED_TRACE(asset->ID);
        // Kills may drop mending scrap by chance, and scrap waits to be taken: each item draws from a stream of its
        // own, so that content added elsewhere cannot change what its kills leave.
        Random = RandomStream(row);
        Player().SetHealth(LowHealth);
        escort->GiveHealth(escort->GetMaxHealth());
        escort->Hit(WoundOfEscort, false);
        Patient = escort;
        PatientHealth = escort->Health();
        for (TargetDummy* enemy : Enemies) {
            enemy->Hits.clear();
            enemy->Effects.clear();
        }
        Follower->Self().SetPosition(Astern);
        Follower->RigidbodyComponent()->Halt();
        ASSERT_FALSE(SomethingHappened());

        ShipItem& item = Equip(asset->ID);
        UseNow(item);
        AimByHand(item);
        if (As<Item_WreckingBall>(&item))
            SwingRound();
        EXPECT_TRUE(RunUntil([&] { return SomethingHappened(); }));
        UseNow(item);
        Unequip(asset->SlotType());

        // Long enough for a repair or a burn to run out, which would pass for the next item's doing.
        RunSeconds(7);
        Player().GiveHealth(Player().MaxHealth());
        for (int second = 0; second < 25 && !isAtRest(); ++second)
            RunSeconds(1);
        ASSERT_THAT(OutOfTheirPools(), testing::IsSubsetOf(atRest));
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ItemCatalogueShards, testing::Range(0, TableShards));

TEST_F(ItemCatalogue, OnceThePoolsHaveFilledAMinuteOfFireMakesNoObjects) {
    Surround();
    // Fired faster at first, so that the pools hold enough for the luckiest volley.
    Player().CooldownModifier = 0.5f;
    Equip("Cannon", 0);
    Equip("Shotgun_Tutorial", 1);
    RunSeconds(40);
    Player().CooldownModifier = 0;
    RunSeconds(10);
    const ObjectId before = SceneObject::Create("Before").InstanceId();
    const std::size_t hitsBefore = Enemies.at(0)->Hits.size();

    for (int frame = 0; frame < 3600; frame += 10) {
        RunFrames(10);
        ASSERT_EQ(SceneObjects().back(), before);
    }
    EXPECT_GT(Enemies.at(0)->Hits.size(), hitsBefore + 60);
}

} // namespace
} // namespace skerrow
