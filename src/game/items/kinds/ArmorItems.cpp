/*
 * Adds armour, and for some kinds speed or glitter, to the ship while an item is equipped, and
 * takes it away again at the end. Each override runs its base class first, so the armour is
 * settled before the extra is added or removed. Whether a piece is worn is kept in the piece
 * itself, because ending one piece has to rebuild the armour from the others.
 */
#include "game/items/kinds/ArmorItems.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/items/ItemStats.h"
#include "game/ship/Ship.h"

namespace skerrow {

using namespace ItemStats;

REFLECT(ArmorItem, ShipItem, FIELDS(ArmorRating));
REFLECT(Item_ShipArmor, ArmorItem);
REFLECT(Item_ShipArmor_Legendary, ArmorItem, FIELDS(SpeedBoost));
REFLECT(Item_MagicArmor, Item_ShipArmor, FIELDS(ParticlePrefab));

void ArmorItem::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    IsWorn = true;
    if (PlayerShip)
        PlayerShip->GiveArmor(ArmorRating);
}

void ArmorItem::OnItemEnd() {
    ShipItem::OnItemEnd();
    // Cleared before the loop below, which would otherwise give this piece's own rating back. With
    // pieces of 0.25 and 0.1 worn, ending the first leaves 0.1.
    IsWorn = false;
    Ship* ship = As<Ship>(PlayerShip);
    if (!ship)
        return;
    // Taking any armour takes it all, so the pieces that remain are given again.
    ship->TakeArmor(ArmorRating);
    for (const Ref<ShipItem>& item : ship->GetAllItems())
        if (const auto* armor = As<ArmorItem>(item); armor && armor->IsWorn)
            ship->GiveArmor(armor->ArmorRating);
}

std::string ArmorItem::GetItemStatsForCard() const {
    // The default rating of 0.25 shows as 25%.
    return Row("Damage Reduced", fmt::format("{}%", RoundToInt(ArmorRating * 100)), "</line-height>\n");
}

void Item_ShipArmor_Legendary::OnItemBegin(int idx) {
    ArmorItem::OnItemBegin(idx);
    if (PlayerShip)
        PlayerShip->GiveSpeed(SpeedBoost);
}

void Item_ShipArmor_Legendary::OnItemEnd() {
    ArmorItem::OnItemEnd();
    if (PlayerShip)
        PlayerShip->TakeSpeed(SpeedBoost);
}

std::string Item_ShipArmor_Legendary::GetItemStatsForCard() const {
    return ArmorItem::GetItemStatsForCard() + LastRow("Speed Boost", Tenths(SpeedBoost * 10));
}

void Item_MagicArmor::OnItemBegin(int idx) {
    Item_ShipArmor::OnItemBegin(idx);
    // A second begin with no end between would otherwise leave the earlier glitter behind.
    Destroy(SpawnedParticle);
    if (PlayerShip && ParticlePrefab)
        SpawnParticle();
}

void Item_MagicArmor::SpawnParticle() {
    SceneObject& ship = PlayerShip->GetTransform();
    ParticleEmitter& glitter = SpawnCopy(*ParticlePrefab, &ship);
    SpawnedParticle = glitter.Self();
    // With no mesh renderer under the first child, the glitter stays parented to the ship.
    if (const auto* hull = ship.Child(0).GetInChildren<MeshRenderer>()) {
        glitter.Shape.Surface = hull->GetMesh();
        glitter.Self().SetParent(&hull->Self());
    }
    // Comes last, because the pose is relative to the parent, which may just have changed.
    ResetTransform(glitter.Self(), true);
}

void Item_MagicArmor::OnItemEnd() {
    Item_ShipArmor::OnItemEnd();
    Destroy(SpawnedParticle);
}

} // namespace skerrow
