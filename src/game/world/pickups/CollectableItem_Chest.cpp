/*
 * Adds chests and keys to the pickups. A chest is counted and, if held, put in the inventory as it
 * is taken; its rewards go to the HUD's queue and are shown later, so what the queued call needs
 * is copied out of the pooled object first. A key draws its rarity at activation and is given to
 * the profile as it is taken. Both finish in the base OnCollected, which puts the copy away.
 */
#include "game/world/pickups/CollectableItem_Chest.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/ColorExtensions.h"
#include "game/core/statics/PlayerLevel.h"
#include "game/hud/InGameHUD.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/ChestRewardsData.h"
#include "game/services/Achievements.h"
#include "game/services/BrinkoServicesManager.h"

namespace skerrow {
namespace {

constexpr float ChestColliderDelay = 1;
constexpr float RewardsShownDelay = 1;

void Tint(ParticleEmitter& effect, Color color) {
    effect.StartColor = color;
    effect.ColorOverLife = {color, color};
}

} // namespace

REFLECT(CollectableItem_Chest, CollectableItem, FIELDS(ChestRarity));
REFLECT(CollectableItem_Key, CollectableItem, FIELDS(MeshHolder));

Color CollectableItem_Chest::GetVFXColor(E_ITEM_RARITY rarity) {
    switch (rarity) {
    case E_ITEM_RARITY::UNCOMMON: return Color_Uncommon;
    case E_ITEM_RARITY::RARE: return Color_Rare;
    case E_ITEM_RARITY::LEGENDARY: return Color_Legendary;
    default: return Color_Common_VFX;
    }
}

void CollectableItem_Chest::OnCreate() {
    CollectableItem::OnCreate();
    SetColliderEnabled(false);
}

void CollectableItem_Chest::OnEnable() {
    CollectableItem::OnEnable();
    // An INSTANT entrance has landed inside the base call and switched the collider on, so it is
    // switched off again here.
    SetColliderEnabled(false);
    // Enabled as use 5, the call acts only while Uses is 5. OnDisable makes it 6, so a chest put
    // away within the second is not switched on by an old call.
    InvokePauseable(
        this,
        [this, use = ++Uses] {
            if (use == Uses && Self().IsActiveInScene())
                SetColliderEnabled(true);
        },
        ChestColliderDelay);
    // The base OnEnable fetches the effect, so it can be tinted only from here on.
    if (!SpawnParticle)
        return;
    const Color color = GetVFXColor(ChestRarity);
    Tint(*SpawnParticle, color);
    if (SpawnParticle->Self().ChildCount() > 0)
        if (auto* inner = SpawnParticle->Self().Child(0).Get<ParticleEmitter>())
            Tint(*inner, color);
}

void CollectableItem_Chest::OnDisable() {
    CollectableItem::OnDisable();
    ++Uses;
    HeldUntilOpened = true;
    BeforeRewardsGiven = {};
    Self().SetLocalScale(Vec3(1));
}

void CollectableItem_Chest::OnCollected() {
    OnChestCollectedEvent.Raise();
    OnChestCollectedEvent.Clear();

    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    ++profile.TotalChestsCollected;
    if (HeldUntilOpened)
        profile.PlayerInventory.GiveGameChest(ChestRarity, 1);

    // What the screen shows, and who hears that it was shown, belong to this use of the copy.
    const ChestRewardsData rewards{.ChestRarity = ChestRarity,
                                   .Rewards = RewardsToGive,
                                   .StandsForStoredChest = HeldUntilOpened,
                                   .BeforeGiven = std::exchange(BeforeRewardsGiven, {})};
    // The copy gets a fresh event at once, and the old one lives on in the queued call, so later
    // listeners are not raised for this use.
    const std::shared_ptr<Event<>> shown = std::exchange(OnChestRewardsShownEvent, std::make_shared<Event<>>());
    if (InGameHUD::Instance)
        InGameHUD::Instance->QueueMethod({this,
                                          [this, rewards, shown] {
                                              if (InGameHUD::Instance)
                                                  InGameHUD::Instance->ShowRewards(rewards);
                                              InvokePauseable(
                                                  this,
                                                  [shown] {
                                                      shown->Raise();
                                                      shown->Clear();
                                                  },
                                                  RewardsShownDelay);
                                          }},
                                         true);
    BrinkoServicesManager::IncrementAchievement(Achievements::ChestsCollected, 1);
    // Comes last, because putting the copy away runs OnDisable, which sets HeldUntilOpened back to
    // true and clears BeforeRewardsGiven.
    CollectableItem::OnCollected();
}

Routine CollectableItem_Chest::StashAfterLifetime() {
    co_return;
}

void CollectableItem_Key::OnEnable() {
    CollectableItem::OnEnable();
    const std::vector<E_ITEM_RARITY> rarities = BrinkoStatics::CalculateKeyRarities();
    // The index is drawn from the list's size, so CalculateKeyRarities must give at least one
    // rarity.
    KeyRarity = rarities[Random.Int(0, static_cast<int>(rarities.size()))];
    if (!MeshHolder)
        return;
    // A copy from the pool may still show the mesh of its last rarity.
    for (SceneObject* mesh : MeshHolder->Children())
        mesh->SetActive(false);
    // With three meshes, a rarity of index 3 shows none.
    if (const int index = ToInt(KeyRarity); index < MeshHolder->ChildCount())
        MeshHolder->Child(index).SetActive(true);
}

void CollectableItem_Key::OnCollected() {
    PlayerProfile::LoadedProfile->GiveKey(KeyRarity);
    CollectableItem::OnCollected();
}

} // namespace skerrow
