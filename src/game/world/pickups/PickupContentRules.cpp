/*
 * Checks that pickup and prop content has the parts that the spawning and breaking code relies on.
 * A single rule, registered by a static object, first walks the pickup ids and loads the pooled
 * object of each except NONE, then walks the props that the check supplies. CheckPickup tests the
 * kind first, since a pickup of the wrong kind would make its later findings misleading. Failures
 * are reported through ContentCheck and do not stop the walk.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ContentCheck.h"
#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/world/pickups/CollectableItem_Chest.h"
#include "game/world/pickups/CollectableItem_MoveToPlayer.h"
#include "game/world/props/DestructableObject.h"

namespace skerrow {
namespace {

/// Whether the pickup of that id carries the kind that its spawners ask the pool for.
bool HasItsKind(E_COLLECTABLE_ITEM id, const SceneObject& pickup) {
    switch (id) {
    case E_COLLECTABLE_ITEM::GOLD_COIN_SMALL:
    case E_COLLECTABLE_ITEM::GOLD_COIN_LARGE: return pickup.Get<CollectableItem_Coin>();
    case E_COLLECTABLE_ITEM::GOODS_SMALL:
    case E_COLLECTABLE_ITEM::GOODS_LARGE: return pickup.Get<CollectableItem_Goods>();
    case E_COLLECTABLE_ITEM::HEALTH_SMALL:
    case E_COLLECTABLE_ITEM::HEALTH_MEDIUM:
    case E_COLLECTABLE_ITEM::HEALTH_LARGE: return pickup.Get<CollectableItem_Health>();
    case E_COLLECTABLE_ITEM::MISSION_RUM: return pickup.Get<CollectableItem_WorldMission>();
    case E_COLLECTABLE_ITEM::TRIDENT_GLOW_BALL: return pickup.Get<CollectableItem_TridentGlowBall>();
    case E_COLLECTABLE_ITEM::KEY: return pickup.Get<CollectableItem_Key>();
    // Any id without a case of its own is held to be a chest, so a new id for another kind of
    // pickup needs a case here, or its content is reported as wrong.
    default: return pickup.Get<CollectableItem_Chest>();
    }
}

void CheckPickup(ContentCheck& check, E_COLLECTABLE_ITEM id) {
    const std::string path = "Pools/COLLECTABLE/" + EnumName(id);
    const SceneObject* pickup = Resources::Load<SceneObject>(path);
    if (!pickup)
        return; // counted as unfilled by the pools' own rule
    if (!check.Expect(HasItsKind(id, *pickup), path, "carries the wrong kind of pickup for its id"))
        return;
    check.Expect(pickup->GetInChildren<SphereCollider>(Inactive::Include) != nullptr, path,
                 "needs a sphere collider, which becomes its trigger");
    check.Expect(pickup->Layer() == LAYER_COLLECTABLE, path, "belongs on the Collectable layer");
    if (pickup->Get<CollectableItem_MoveToPlayer>())
        check.Expect(pickup->ChildCount() > 0 && pickup->Child(0).Get<Drawable>(), path,
                     "needs its model on its first child, which blinks before it goes");
    if (const auto* key = pickup->Get<CollectableItem_Key>())
        check.Expect(key->MeshHolder &&
                         key->MeshHolder->ChildCount() == static_cast<int>(EnumValues<E_ITEM_RARITY>().size()),
                     path, "needs a MeshHolder with one model for each rarity");
}

void CheckProp(ContentCheck& check, const DestructableObject& prop) {
    // A prop without a pooled model has no clips to test, and its layer goes unchecked too.
    if (prop.PooledMesh == E_POOL_MESH::NONE)
        return;
    const auto* mesh = Resources::Load<ClipPlayer>("Pools/MESH/" + EnumName(prop.PooledMesh));
    // SpawnMesh loops "idle" and Kill plays "death"; without a death clip the prop is scheduled
    // for removal with no delay. A model that fails to load is reported twice, once for each clip.
    for (const std::string_view clip : {"idle", "death"})
        check.Expect(mesh && mesh->GetClips().Containing(clip), prop,
                     fmt::format("its pooled model {} needs a clip '{}'", EnumName(prop.PooledMesh), clip));
    check.Expect(prop.Self().Layer() == LAYER_DESTRUCTABLE, prop,
                 "belongs on the Destructable layer, where the "
                 "activation trigger finds it");
}

const ContentRule pickups("Pickups", [](ContentCheck& check) {
    for (const E_COLLECTABLE_ITEM id : EnumValues<E_COLLECTABLE_ITEM>())
        if (id != E_COLLECTABLE_ITEM::NONE)
            CheckPickup(check, id);
    for (const Ref<DestructableObject>& prop : check.All<DestructableObject>())
        CheckProp(check, *prop);
});

} // namespace
} // namespace skerrow
