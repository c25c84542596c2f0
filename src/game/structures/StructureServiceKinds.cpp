/*
 * Implements what each kind of service tells the player and what it gives. A structure calls
 * GiveResource on collection, and each kind that depends on a certain structure casts the owner to
 * it and does nothing for another type. Healing is the exception: it acts from
 * OnServiceTimerStarted, when the timer begins. Currency and goods go into the loaded inventory
 * and also play a shower over the HUD if the player is watching the structure.
 */
#include "game/structures/StructureServiceKinds.h"

#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/helpers/ColorExtensions.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/core/statics/Texts.h"
#include "game/hud/InGameHUD.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/records/SmallRecords.h"
#include "game/screens/HealthWindowSettings.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/structures/StructureKinds.h"
#include "game/weapons/effects/RewardParticles.h"

namespace skerrow {
namespace {

/// The tilt towards the viewer at which a reward shower plays over the HUD.
constexpr float ShowerPitch = 7;
constexpr float ShowerSeconds = 5;
// Level requirements that GetUnownedDescription words as a "large" and a "medium" payout; other
// levels read as "small".
constexpr int LargePayoutLevel = 3;
constexpr int MediumPayoutLevel = 2;

/// A shower over the HUD, for a reward collected while the player watches its structure.
void ShowRewardShower(const Ref<CurrencyParticle>& shower) {
    // Nothing is shown without a particle object or without the HUD, whose position the shower
    // takes.
    if (!shower || !InGameHUD::Instance)
        return;
    SceneObject& object = shower->Self();
    object.SetPosition(InGameHUD::Instance->Self().Position());
    object.SetEuler({ShowerPitch, 0, 0});
    object.SetLocalScale(Vec3(1));
    // Set on the whole tree, because the shower's child objects have layers of their own.
    object.SetLayerOfTree(LAYER_UI_3D);
    object.SetActive(true);
    shower->Play();
    // GetOrAdd keeps one timer component on the object, so showing the same object again sets its
    // time back to 5 instead of adding a second timer.
    object.GetOrAdd<StashAfterDelay>().Timer = ShowerSeconds;
}

} // namespace

REFLECT(StructureService_Ammo, StructureService, FIELDS(AmmoType, AmmoCount));
REFLECT(StructureService_Blacksmith, StructureService, FIELDS(ForgeRarity, CraftingRarity));
REFLECT(StructureService_Currency, StructureService, FIELDS(CurrencyType, CurrencyAmount));
REFLECT(StructureService_Friendly, StructureService, FIELDS(FriendToSpawn));
REFLECT(StructureService_Goods, StructureService, FIELDS(Size, GoodsAmount));
REFLECT(StructureService_Heal, StructureService, FIELDS(HealthConfig));
REFLECT(StructureService_Radar, StructureService, FIELDS(Radar));
REFLECT(StructureService_SpawnPrefab, StructureService, FIELDS(PrefabToSpawn, SpawnTransformName));

// Ammunition.

std::string StructureService_Ammo::GetRewardText() const {
    return fmt::format("{0} {1}", AmmoCount, OwnedProperties.Name);
}

std::string StructureService_Ammo::GetUnownedDescription() const {
    return "Research " + OwnedProperties.ConfirmPurchaseName + ".\nResearch Time: " + GetUnownedFormattedBuildTime();
}

// RefillAmmoByType sets the store to AmmoCount and does not add to it: with 5 shots left and a
// count of 20, the store ends at 20 of 20, not 25.
void StructureService_Ammo::GiveResource(Structure& owner) {
    if (auto* stronghold = dynamic_cast<Structure_Stronghold*>(&owner))
        stronghold->RefillAmmoByType(AmmoType, AmmoCount);
}

// The forge.

std::string StructureService_Blacksmith::GetUnownedDescription() const {
    // The crafting rarity fills {0} in both places and the forge rarity fills {1}, so the text
    // reads from the lower rarity to the higher one that is made from it.
    return fmt::format("Building {0} Forge. Combine {1} Items into {0} Items.\nResearch Time: {2}",
                       FirstLetterUppercase(CraftingRarity), FirstLetterUppercase(ForgeRarity),
                       GetUnownedFormattedBuildTime());
}

// SaveInfo holds the ID of the item on the forge. If it names no known item there is nothing to
// collect, and the forge is left as it is.
void StructureService_Blacksmith::GiveResource(Structure& owner) {
    auto* forge = dynamic_cast<Structure_Blacksmith*>(&owner);
    if (!forge || !ShipItem::GetItemById(forge->SaveInfo))
        return;
    if (Inventory* inventory = PlayerProfile::LoadedInventory())
        inventory->GiveItem(forge->SaveInfo, 1);
    // Cleared only after the item is given, because GiveItem reads the ID from here. The save
    // comes last so that it is made with the forge already emptied.
    forge->SaveInfo.clear();
    forge->StopEffects();
    Structure::SaveStructures(true);
}

// Tries the forged item's own icon first, then the unowned icon of the selected service, even if
// that service is owned, and then an empty name. A structure that is not a forge gets the base
// class's choice.
std::string StructureService_Blacksmith::GetResourceSpriteName(const Structure& owner) const {
    if (const auto* forge = dynamic_cast<const Structure_Blacksmith*>(&owner)) {
        if (const Ref<ShipItem> item = ShipItem::GetItemById(forge->SaveInfo))
            return item->IconName;
        if (const Ref<StructureService> selected = owner.GetSelectedService())
            return selected->UnownedProperties.SpriteName;
        return {};
    }
    return StructureService::GetResourceSpriteName(owner);
}

// Currency.

std::string StructureService_Currency::CurrencyName() const {
    // The second argument asks for the singular, which is used for an amount of exactly 1.
    return std::string(BrinkoStatics::CurrencyName(CurrencyType, CurrencyAmount == 1));
}

std::string StructureService_Currency::GetRewardText() const {
    return fmt::format("{0} {1} {2}", CurrencyAmount, CurrencyName(), BrinkoStatics::GetCurrencyIcon(CurrencyType));
}

std::string StructureService_Currency::GetUnownedDescription() const {
    // The wording hangs on the asset's name and not on CurrencyType, so renaming a currency asset
    // can switch its text between the bank and the vessel.
    if (ToLowerContains(AssetName(), "gold")) {
        // The payout's size is read from the level requirement and not from the amount: 3 is
        // "large", 2 is "medium", and 1 or 4 would be "small".
        const char* size = LevelRequirement == LargePayoutLevel    ? "large"
                           : LevelRequirement == MediumPayoutLevel ? "medium"
                                                                   : "small";
        return fmt::format("The Bank will deliver a {0} payout to you in exchange for protection.\nPrep Time: {1}",
                           size, GetUnownedFormattedBuildTime());
    }
    return fmt::format("Hire a small vessel to deliver {0} {1} to you.\nHire Time: {2}", CurrencyAmount, CurrencyName(),
                       GetUnownedFormattedBuildTime());
}

std::string StructureService_Currency::GetServiceOwnedCompleteMessage() const {
    return fmt::format("+{0}{1}", BrinkoStatics::GetCurrencyIcon(CurrencyType), CurrencyAmount);
}

Color StructureService_Currency::GetCurrencyColor() const {
    return ColorExtensions::GetCurrencyColor(CurrencyType);
}

void StructureService_Currency::GiveResource(Structure& owner) {
    PlaySoundEffect(E_GAME_SFX::CURRENCY_REWARD);
    if (Inventory* inventory = PlayerProfile::LoadedInventory())
        inventory->GiveCurrencySingle(CurrencyType, CurrencyAmount, E_REWARD_SOURCE_TYPE::WORLD, true);
    // Currency is given whether or not anyone is watching; only the shower depends on the player
    // having this structure's menu or the captain's log open.
    if (IsInCaptainsLogOrStructureMenu(owner.ID) && BrinkoObjectManager::Instance)
        ShowRewardShower(BrinkoObjectManager::Instance->GetCurrencyParticle(CurrencyType));
}

// A friend.

std::string StructureService_Friendly::GetUnownedDescription() const {
    // A service with no friend set still gets a text, with an empty name in it.
    const std::string name = FriendToSpawn ? FriendToSpawn->EntityName : std::string();
    return "Research the " + name +
           " and the helper will come to you.\nResearch Time: " + GetUnownedFormattedBuildTime();
}

// Each collection spawns the friend with its configured number of lives and a new ID, so buying
// the same friend twice does not reuse the first one's ID.
void StructureService_Friendly::GiveResource(Structure& /*owner*/) {
    if (FriendToSpawn)
        GameManager::SpawnSavedFriendly(*FriendToSpawn, FriendToSpawn->NumLives, SavedFriendlyAIData::NewId());
}

// Goods.

std::string StructureService_Goods::GetRewardText() const {
    return fmt::format("Goods {0}", GoodsAmount);
}

std::string StructureService_Goods::GetUnownedDescription() const {
    return fmt::format("Hire a {0} vessel to deliver {1} Goods to you.\nHire Time: {2}", FirstLetterUppercase(Size),
                       GoodsAmount, GetUnownedFormattedBuildTime());
}

std::string StructureService_Goods::GetServiceOwnedCompleteMessage() const {
    // The small goods icon is used whatever the amount.
    return fmt::format("+{0}{1}", BrinkoStatics::GetCurrencyIcon(E_SPRITE_INDEX::GOODS_SMALL), GoodsAmount);
}

Color StructureService_Goods::GetGoodsColor() const {
    return ColorExtensions::Color_Goods;
}

void StructureService_Goods::GiveResource(Structure& owner) {
    PlaySoundEffect(E_GAME_SFX::REWARD_GOODS);
    if (Inventory* inventory = PlayerProfile::LoadedInventory())
        inventory->GiveGoods(GoodsAmount);
    // The particle is chosen by the amount delivered, where the currency service chooses it by
    // type.
    if (IsInCaptainsLogOrStructureMenu(owner.ID) && BrinkoObjectManager::Instance)
        ShowRewardShower(BrinkoObjectManager::Instance->GetGoodsParticle(GoodsAmount));
}

// Healing.

std::string StructureService_Heal::GetUnownedDescription() const {
    // Shows an amount of 0 when no configuration is set, the same fallback that Heal uses.
    return fmt::format("Research to Heal your Ship and ALL friendly Ships for {0}.\nResearch Time: {1}",
                       HealthConfig ? HealthConfig->GetHealAmount() : 0, GetUnownedFormattedBuildTime());
}

// Starts the healing on the GameManager, which runs the routine over several frames. Without a
// GameManager nothing is healed. The timer hook runs for both the unowned and the owned offer, so
// each purchase heals.
void StructureService_Heal::OnServiceTimerStarted() {
    if (GameManager::Instance())
        GameManager::Instance()->StartRoutine(Heal(HealthConfig));
}

// The configuration is taken by value because a coroutine keeps its parameters in its own frame:
// the reference then stays valid across each co_await, after the caller has returned.
Routine StructureService_Heal::Heal(Ref<HealthWindowSettings> config) {
    // Looks again each frame until the game runs, so a purchase made while paused takes effect
    // once play resumes.
    while (GameManager::GameIsPaused())
        co_await NextFrame();
    const int amount = config ? config->GetHealAmount() : 0;
    // Friendly units get the whole amount at once, and those with a health delta of 1 or more are
    // passed over. They come before the ship, whose healing is spread over time and awaited, so
    // they do not wait for it.
    if (GameManager::AI_MANAGER)
        for (IBrinkoAI* unit : GameManager::AI_MANAGER->GetBattleAIs())
            if (unit && unit->GetTransform().Layer() == LAYER_FRIENDLY && unit->GetHealthDelta() < 1)
                unit->GiveHealth(amount);
    if (const Ref<Ship> ship = GameManager::GetPlayer(); ship && ship->GetHealthDelta() < 1)
        co_await ship->GiveHealthOverTime_Lerped(amount, 6, false);
}

// The radar.

std::string StructureService_Radar::GetUnownedDescription() const {
    return Radar.CanMarkGoldBoats ? "Marks Enemies, Gold Boats, and Key Ships in range of the Lighthouse."
                                  : "Marks Enemies in range of the Lighthouse.";
}

void StructureService_Radar::GiveResource(Structure& owner) {
    auto* lighthouse = dynamic_cast<Structure_Lighthouse*>(&owner);
    if (!lighthouse)
        return;
    // The controller is made once, at the lighthouse's position. Later collections reuse it and
    // only pass on new settings, so a lighthouse does not gather several radars.
    if (!lighthouse->RadarController) {
        SceneObject& object = SceneObject::Create("RadarController");
        object.SetPosition(lighthouse->Self().Position());
        lighthouse->RadarController = &object.Add<RadarController>();
    }
    lighthouse->RadarController->SetupRadar(Radar);
}

// A placed object.

std::string StructureService_SpawnPrefab::GetUnownedDescription() const {
    // Joins the names of both offers: what is researched comes from the unowned one, what can be
    // built afterwards from the owned one.
    return "Research the " + UnownedProperties.ConfirmPurchaseName + " so that you can build a " +
           OwnedProperties.ConfirmPurchaseName + ".\nResearch Time: " + GetUnownedFormattedBuildTime();
}

void StructureService_SpawnPrefab::GiveResource(Structure& owner) {
    if (!PrefabToSpawn)
        return;
    // The child is looked up only if a name is set. With no name or no such child, the structure's
    // own position is used. Only the position is taken; the copy gets the default rotation.
    const SceneObject* place = SpawnTransformName.empty() ? nullptr : owner.Self().FindChild(SpawnTransformName);
    SceneObject& spawned = SpawnCopy(*PrefabToSpawn, (place ? *place : owner.Self()).Position(), Quat{});
    spawned.SetActive(true);
    // The asset's name decides whether the lighthouse is told of the spawned object as its current
    // repair, so a repair service must keep "repair" in its name.
    if (ToLowerContains(AssetName(), "repair"))
        if (auto* lighthouse = dynamic_cast<Structure_Lighthouse*>(&owner))
            lighthouse->SetCurrentRepair(&spawned);
}

} // namespace skerrow
