/*
 * Gives the fort, the forge and the lighthouse what sets them apart from a plain Structure; the
 * harbour is only registered. Most overrides call the base and add a step before or after it, and
 * that order matters where one reads what the other set. The forge and the lighthouse both use the
 * saved StructureInfo text, the one for the id of its item, the other for the name of its type.
 * Both also refuse an upgrade until the service of their present level is built.
 */
#include "game/structures/StructureKinds.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/ColorExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/radar/RadarController.h"
#include "game/items/ShipItem.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/screens/structures/UIBuildStructureMenu.h"
#include "game/structures/StructureService.h"

namespace skerrow {

REFLECT(Structure_Empty, Structure);
REFLECT(Structure_Harbor, Structure);
REFLECT(Structure_Blacksmith, Structure, FIELDS(SparksParticle, Effects, SaveInfo));
REFLECT(Structure_Lighthouse, Structure,
        FIELDS(LighthouseMeshPrefabs, RadarController, CurrentRepairShip, LighthouseType));

namespace {

/// The refusal of an upgrade whose level's service is still to be built.
void ShowBuildFirst(const StructureService& service) {
    UIModalWindow::OpenWindow("You must build " + service.OwnedProperties.Name + " before you can upgrade.", true,
                              true);
}

/// The service that a structure of this level must own before it is upgraded, or none.
Ref<StructureService> LevelService(const Structure& structure) {
    // Level 1 looks at index 0, level 2 at index 1. Level 0, or a level beyond the list, gives
    // none, and both CanUpgrade methods then refuse without a window.
    const auto& services = structure.GetServices();
    const int index = structure.Level - 1;
    return index >= 0 && index < std::ssize(services) ? services[index] : nullptr;
}

} // namespace

// The fort.

void Structure_Empty::OpenBuildMenu() {
    if (!InGameHUD::Instance)
        return;
    // The search includes inactive objects, so the menu is found while it is hidden. The flag is
    // the only difference from the way in through the captain's log.
    if (UIBuildStructureMenu* menu = InGameHUD::Instance->Self().GetInChildren<UIBuildStructureMenu>(Inactive::Include))
        menu->Setup(*this, false);
}

void Structure_Empty::OpenBuildMenuFromCaptainsLog() {
    if (!InGameHUD::Instance)
        return;
    if (UIBuildStructureMenu* menu = InGameHUD::Instance->Self().GetInChildren<UIBuildStructureMenu>(Inactive::Include))
        menu->Setup(*this, true);
}

void Structure_Empty::InitStructureFromSavedData(const SavedStructureData& record) {
    // Only the place is taken over; the base version, which the other kinds call, is left out
    // here.
    Locale = record.Locale;
}

// The forge.

void Structure_Blacksmith::OnCreate() {
    Structure::OnCreate();
    // Replaces whatever the field held with every emitter below the forge, and silences them until
    // a service tick lights them.
    Effects = Self().GetAllInChildren<ParticleEmitter>(Inactive::Include);
    for (const Ref<ParticleEmitter>& effect : Effects)
        effect->StopAndClear();
}

bool Structure_Blacksmith::CanUpgrade() const {
    const Ref<StructureService> service = LevelService(*this);
    if (!service)
        return false;
    // The service index is the level less one, so a level 2 forge must own its second service.
    // Only a service that exists but is not owned opens the window.
    if (OwnsService(Level - 1))
        return true;
    ShowBuildFirst(*service);
    return false;
}

SavedStructureData Structure_Blacksmith::GenerateSaveData() {
    SavedStructureData record = Structure::GenerateSaveData();
    record.StructureInfo = SaveInfo;
    return record;
}

void Structure_Blacksmith::InitStructureFromSavedData(const SavedStructureData& record) {
    // A later forge level cannot be owned without the first, which forges: a save that says otherwise would run the
    // research timer on every job, and lose its item and price.
    SavedStructureData mended = record;
    // If any entry is owned the list cannot be empty, so index 0 exists. Owned flags of false,
    // true become true, true; a list with none owned stays as it is.
    if (std::ranges::any_of(mended.OwnedData, &OwnedAmountData::Owned))
        mended.OwnedData[0].Owned = true;
    Structure::InitStructureFromSavedData(mended);
    SaveInfo = record.StructureInfo;
}

void Structure_Blacksmith::OnServiceTick() {
    Structure::OnServiceTick();
    // Done on every tick and not only at the start, so a forge loaded in the middle of a job
    // lights up again at its next tick.
    SetParticleColorToItemRarity();
}

void Structure_Blacksmith::OnServiceComplete() {
    Structure::OnServiceComplete();
    StopEffects();
}

void Structure_Blacksmith::SetParticleColorToItemRarity() {
    const Ref<ShipItem> item = ShipItem::GetItemById(SaveInfo);
    // With no item known by the saved id, the colour and the emitters stay as they were.
    if (!item)
        return;
    std::string_view glow;
    switch (item->ItemRarity) {
    // Common items share the glow of uncommon ones.
    case E_ITEM_RARITY::COMMON:
    case E_ITEM_RARITY::UNCOMMON: glow = InGameHUD::UncommonGlowColor; break;
    case E_ITEM_RARITY::RARE: glow = InGameHUD::RareGlowColor; break;
    case E_ITEM_RARITY::LEGENDARY: glow = InGameHUD::LegendaryGlowColor; break;
    default: break;
    }
    if (SparksParticle) {
        SparksParticle->StartColor = ColorExtensions::TryParseHtmlString(glow);
        // Ticks keep coming while the emitter runs, so it is started only when it is not playing
        // already.
        if (!SparksParticle->IsPlaying())
            SparksParticle->Play();
    }
    for (const Ref<ParticleEmitter>& effect : Effects)
        if (effect && !effect->IsPlaying())
            effect->Play();
}

void Structure_Blacksmith::StopEffects() {
    for (const Ref<ParticleEmitter>& effect : Effects)
        if (effect)
            effect->Stop();
}

// The lighthouse.

std::string Structure_Lighthouse::GetLighthouseIconName(E_LIGHTHOUSE_TYPE type) const {
    switch (type) {
    case E_LIGHTHOUSE_TYPE::BRICK: return "Fort_Lighthouse_Icon_Brick";
    case E_LIGHTHOUSE_TYPE::WHITE: return "Fort_Lighthouse_Icon_Spiral";
    case E_LIGHTHOUSE_TYPE::BLUE: return "Fort_Lighthouse_Icon_Blue";
    case E_LIGHTHOUSE_TYPE::RED: return "Fort_Lighthouse_Icon_Red";
    default: return IconName;
    }
}

// Shows the look that the next lighthouse would get, while GetCurrentIconName shows the one this
// lighthouse has.
std::string Structure_Lighthouse::GetIconName() const {
    return GetLighthouseIconName(GetNextLighthouseType());
}

std::string Structure_Lighthouse::GetCurrentIconName() const {
    return GetLighthouseIconName(LighthouseType);
}

E_LIGHTHOUSE_TYPE Structure_Lighthouse::GetNextLighthouseType() const {
    std::vector<E_LIGHTHOUSE_TYPE> taken;
    // Gathers the types in use, then takes the first free one in the order of the enum. With BRICK
    // and BLUE taken the answer is WHITE. Values below 0 are passed over, since SwapMesh could not
    // use them as an index.
    for (const Ref<Structure>& structure : CurrentStructures)
        if (const auto* lighthouse = dynamic_cast<const Structure_Lighthouse*>(structure.Get()))
            taken.push_back(lighthouse->LighthouseType);
    if (taken.empty())
        return E_LIGHTHOUSE_TYPE::BRICK;
    for (const E_LIGHTHOUSE_TYPE type : EnumValues<E_LIGHTHOUSE_TYPE>())
        if (ToInt(type) >= 0 && std::ranges::find(taken, type) == taken.end())
            return type;
    return E_LIGHTHOUSE_TYPE::BRICK;
}

void Structure_Lighthouse::OnStructureSpawned() {
    // The type has to be chosen before SwapMesh, which picks the model by it, and both come before
    // the base's own spawning work.
    LighthouseType = GetNextLighthouseType();
    SwapMesh();
    Structure::OnStructureSpawned();
}

void Structure_Lighthouse::OnStructureSpawned(const SavedStructureData& record) {
    // Reads back the type name that GenerateSaveData wrote, so a loaded lighthouse keeps its
    // colours and does not take the next free ones.
    LighthouseType = ParseLighthouseType(record.StructureInfo);
    SwapMesh();
    Structure::OnStructureSpawned(record);
}

void Structure_Lighthouse::SwapMesh() {
    const int index = ToInt(LighthouseType);
    // A type without a usable model leaves the present one standing.
    if (index < 0 || index >= std::ssize(LighthouseMeshPrefabs) || !LighthouseMeshPrefabs[index])
        return;
    ClipPlayer* player = Self().GetInChildren<ClipPlayer>(Inactive::Include);
    if (!player)
        return;
    SceneObject& old = player->Self();
    // The copy goes under the same parent, which must be read now: the old model loses its parent
    // below.
    SpawnCopy(*LighthouseMeshPrefabs[index], old.Parent());
    // The new model must be the one that the animation finds from now on.
    old.SetActive(false);
    // Switching the old model off is not enough, since the searches for a ClipPlayer include
    // inactive objects. Once detached, it can no longer be found below the lighthouse.
    old.SetParent(nullptr);
    Destroy(old);
}

bool Structure_Lighthouse::CanUpgrade() const {
    const Ref<StructureService> service = LevelService(*this);
    if (!service)
        return false;
    // True here means that the service of this level has an amount of 0, so it is still to be
    // built. That is asked before the limit on lighthouses, so its window comes first.
    if (CanPurchaseService(Level - 1)) {
        ShowBuildFirst(*service);
        return false;
    }
    if (CanPurchase())
        return true;
    UIModalWindow::OpenWindow(fmt::format("You can only have {0} lighthouses.", MaxBuildCount()), false, true);
    return false;
}

Ref<Structure> Structure_Lighthouse::Upgrade() {
    const Ref<Structure> built = Structure::Upgrade();
    if (auto* lighthouse = dynamic_cast<Structure_Lighthouse*>(built.Get())) {
        // The radar and the repair ship are handed to the new lighthouse, which then refers to the
        // same objects. If the upgrade gave no lighthouse, nothing is handed over.
        lighthouse->RadarController = RadarController;
        lighthouse->CurrentRepairShip = CurrentRepairShip;
    }
    return built;
}

bool Structure_Lighthouse::CanPurchaseService(int index) const {
    // Each service can be bought once: an amount of 1 refuses it, as does an index outside the
    // list.
    return index >= 0 && index < std::ssize(OwnedData) && OwnedData[index].Amount == 0;
}

SavedStructureData Structure_Lighthouse::GenerateSaveData() {
    SavedStructureData record = Structure::GenerateSaveData();
    record.StructureInfo = EnumName(LighthouseType);
    return record;
}

void Structure_Lighthouse::OnStructureDestroyed() {
    Structure::OnStructureDestroyed();
    // The radar is held as a component, so its whole object is destroyed, not the component alone.
    if (RadarController)
        Destroy(RadarController->Self());
    if (CurrentRepairShip)
        Destroy(*CurrentRepairShip);
}

void Structure_Lighthouse::InitStructureFromSavedData(const SavedStructureData& record) {
    Structure::InitStructureFromSavedData(record);
    const auto& services = GetServices();
    // Runs after the base has taken in the record, and gives each service with an amount above 0
    // again. The shorter of the two lists sets the end, and empty slots are skipped.
    for (int i = 0; i < std::ssize(OwnedData) && i < std::ssize(services); ++i)
        if (OwnedData[i].Amount > 0 && services[i])
            services[i]->GiveResource(*this);
}

void Structure_Lighthouse::OnGiveResource() {
    Structure::OnGiveResource();
    // Raising the amount from 0 to 1 is what makes CanPurchaseService refuse the service from then
    // on. A selection outside the list counts nothing.
    if (SelectedIndex >= 0 && SelectedIndex < std::ssize(OwnedData))
        ++OwnedData[SelectedIndex].Amount;
}

void Structure_Lighthouse::SetCurrentRepair(SceneObject* ship) {
    // Passing the ship already held must not destroy it, hence the comparison. Passing null
    // destroys the old ship and leaves none.
    if (CurrentRepairShip && CurrentRepairShip.Get() != ship)
        Destroy(*CurrentRepairShip);
    CurrentRepairShip = ship;
}

} // namespace skerrow
