/*
 * Applies charms that change numbers on the ship or on the player's profile, and writes the text
 * for their cards. The worn charms make their change in OnItemBegin once the base class has run
 * and PlayerShip is set, and reverse it in OnItemEnd. The modifier charms also take an effect from
 * the pool and hang it on the hull while they are worn. The fired speed boost has no such pair:
 * each firing schedules its own reversal on a pauseable timer. Speed and experience amounts are
 * shares, so 0.1 means ten percent.
 */
#include "game/items/kinds/StatItems.h"

#include "engine/base/Text.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/items/ItemStats.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/IShip.h"

namespace skerrow {

namespace {

constexpr float Percent = 100;

// Rounds to a whole number, so a share of 0.1 gives "10".
std::string WholePercent(float fraction) {
    return fmt::format("{:.0f}", fraction * Percent);
}

} // namespace

REFLECT(Item_StatModifier, ShipItem);
REFLECT(Item_StatModifier_Cooldown, Item_StatModifier, FIELDS(CooldownModifier, vfxHeightOffset, scaleOffset));
REFLECT(Item_StatModifier_Damage, Item_StatModifier, FIELDS(DamageModifier, vfxHeightOffset, scaleOffset));
REFLECT(Item_SpeedBoost, ShipItem, FIELDS(SpeedIncrease));
REFLECT(Item_SpeedBoostTemporary, ShipItem, FIELDS(SpeedIncrease, Duration));
REFLECT(Item_XPBonus, ShipItem, FIELDS(XpMultiplier));
REFLECT(Item_ChaosTheory, ShipItem, FIELDS(TargetCircle, DamageRadius, DamageTimer));

// The charms.

void Item_StatModifier::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    // The give and remove hooks use PlayerShip without a check of their own, so this test and the
    // one in OnItemEnd must stay in front of them.
    if (!PlayerShip)
        return;
    OnGiveModifier();
    BeginVFX();
}

void Item_StatModifier::OnItemEnd() {
    // The modifier and the aura go before the base class ends the item, while PlayerShip is still
    // known to be set.
    if (PlayerShip) {
        OnRemoveModifier();
        EndVFX();
    }
    ShipItem::OnItemEnd();
}

// For the damage charm, whose scaleOffset is 0.5, this gives 1.3 on medium and large hulls, 1.5 on
// extra large ones and 1 on the rest.
Vec3 Item_StatModifier::GetVFXScale(E_ENTITY_SIZE size) const {
    switch (size) {
    case E_ENTITY_SIZE::MEDIUM:
    case E_ENTITY_SIZE::LARGE: return Vec3(ScaleOffset() + 0.8f);
    case E_ENTITY_SIZE::EXTRA_LARGE: return Vec3(ScaleOffset() + 1);
    default: return Vec3(ScaleOffset() + 0.5f);
    }
}

void Item_StatModifier::BeginVFX() {
    // An aura that is already held is kept, so beginning twice does not take a second one from the
    // pool.
    if (OnLaunchVFX == E_POOL_VFX::NONE || CurrentVFX)
        return;
    CurrentVFX = BrinkoObjectManager::Instance->GetVFX(OnLaunchVFX);
    if (!CurrentVFX)
        return;
    SceneObject& aura = CurrentVFX->Self();
    aura.SetParent(&PlayerShip->GetTransform(), Keep::LocalPose);
    aura.SetLocalPosition({0, VFXHeightOffset(), 0});
    const Vec3 scale = GetVFXScale(PlayerShip->GetEntitySize());
    aura.SetLocalScale(scale);
    // Scale and layer are set on the aura and its direct children, not on anything nested deeper.
    for (const Ref<SceneObject>& child : aura.ChildList())
        child->SetLocalScale(scale);
    // The aura is drawn over the hull whatever layer its pool gave it.
    if (aura.Layer() != 0) {
        for (const Ref<SceneObject>& child : aura.ChildList())
            child->SetLayer(0);
        aura.SetLayer(0);
    }
    aura.SetActive(true);
    CurrentVFX->Play();
}

void Item_StatModifier::EndVFX() {
    if (OnLaunchVFX == E_POOL_VFX::NONE || !CurrentVFX)
        return;
    CurrentVFX->Stop();
    // The exchange empties CurrentVFX, without which BeginVFX would refuse to make an aura the
    // next time.
    StashOrDestroy(std::exchange(CurrentVFX, {}));
}

void Item_StatModifier_Cooldown::OnGiveModifier() {
    PlayerShip->CooldownModifier = CooldownModifier;
}

void Item_StatModifier_Cooldown::OnRemoveModifier() {
    // Zero is neutral here because this modifier is a share taken off. The damage modifier is a
    // factor, so its neutral value is 1.
    PlayerShip->CooldownModifier = 0;
}

std::string Item_StatModifier_Cooldown::GetItemStatsForCard() const {
    return fmt::format("<line-height=1%><align=left>Decrease</align>\n<line-height=90%><align=right>{}%</align>\n",
                       ItemStats::Tenths(CooldownModifier * Percent));
}

void Item_StatModifier_Damage::OnGiveModifier() {
    PlayerShip->DamageModifier = DamageModifier;
}

void Item_StatModifier_Damage::OnRemoveModifier() {
    PlayerShip->DamageModifier = 1;
}

std::string Item_StatModifier_Damage::GetItemStatsForCard() const {
    // The factor, as the share that it adds: 1.5 is "50%".
    return fmt::format("<line-height=1%><align=left>Increase</align>\n<line-height=90%><align=right>{}%</align>\n",
                       WholePercent(DamageModifier - 1));
}

// Speed.

void Item_SpeedBoost::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    if (!PlayerShip)
        return;
    Log::Info("{} Increasing speed by {}", ClassName(), SpeedIncrease);
    PlayerShip->GiveSpeed(SpeedIncrease);
}

void Item_SpeedBoost::OnItemEnd() {
    // The ship is copied first because the speed is taken back after the base call, and the copy
    // holds whatever that call does to PlayerShip.
    const Ref<IShip> ship = PlayerShip;
    ShipItem::OnItemEnd();
    if (!ship)
        return;
    Log::Info("{} Decreasing speed by {}", ClassName(), SpeedIncrease);
    ship->TakeSpeed(SpeedIncrease);
}

std::string Item_SpeedBoost::GetItemStatsForCard() const {
    return fmt::format("<line-height=1%><align=left>Speed Increase</align>\n<align=right>{}%</align>\n",
                       WholePercent(SpeedIncrease));
}

// Each firing takes back its own share. With a Duration of 10, firings at 0 and 4 seconds end at
// 10 and 14 seconds.
void Item_SpeedBoostTemporary::Fire() {
    ShipItem::Fire();
    PlayerShip->GiveSpeed(SpeedIncrease);
    const Ref<ParticleEmitter> effect = SpawnVFX();
    InvokePauseable(this, [this, effect] { Undo(effect); }, Duration);
    IsFiring = false;
}

Ref<ParticleEmitter> Item_SpeedBoostTemporary::SpawnVFX() const {
    const Ref<ParticleEmitter> effect = BrinkoObjectManager::Instance->GetVFX(E_POOL_VFX::BOOST_VFX);
    if (!effect)
        return nullptr;
    SceneObject& boost = effect->Self();
    boost.SetParent(&PlayerShip->GetTransform(), Keep::LocalPose);
    ResetTransform(boost, true);
    // A hull of height 4 and radius 1 puts the emitter 2 ahead of the ship's origin, with a shape
    // scale of 1, 2, 1. Without a hull the effect stays where the reset left it.
    if (const Ref<CapsuleCollider> hull = PlayerShip->GetDamageCollider()) {
        boost.SetLocalPosition(Axis::Forward * (hull->Height / 2));
        effect->Shape.Scale = {hull->Radius, hull->Height / 2, 1};
    }
    boost.SetActive(true);
    effect->Play();
    return effect;
}

// The speed is given back before the effect is looked at, so a firing that got no effect from the
// pool still ends its boost.
void Item_SpeedBoostTemporary::Undo(Ref<ParticleEmitter> effect) const {
    if (PlayerShip)
        PlayerShip->TakeSpeed(SpeedIncrease);
    if (!effect)
        return;
    effect->Stop();
    effect->Self().GetOrAdd<StashAfterDelay>();
}

std::string Item_SpeedBoostTemporary::GetItemStatsForCard() const {
    return fmt::format("<line-height=1%><align=left>Speed Increase</align>\n<line-height=90%><align=right>{}%</align>\n"
                       "<line-height=1%><align=left>Duration</align>\n<align=right>{}</align>",
                       WholePercent(SpeedIncrease), ItemStats::Tenths(Duration));
}

// Experience.

void Item_XPBonus::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    if (PlayerShip && PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->GiveXpMultiplier(XpMultiplier);
}

void Item_XPBonus::OnItemEnd() {
    // Whether there was a ship is noted before the base call, so that the multiplier is taken back
    // under the same condition that gave it.
    const bool known = PlayerShip != nullptr;
    ShipItem::OnItemEnd();
    if (known && PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->TakeXpMultiplier(XpMultiplier);
}

std::string Item_XPBonus::GetItemStatsForCard() const {
    return fmt::format("Boosts XP gains by {}%", WholePercent(XpMultiplier));
}

} // namespace skerrow
