/*
 * Runs the core of a structure in play: its names and prices, its menus, its upgrade and removal,
 * its save record and the progress bar above it. The timer lives in a state machine on the same
 * object, and the methods here ask it for the current state instead of keeping one. Membership of
 * CurrentStructures decides what a save writes, so removal from that list comes before each save
 * that must leave a structure out. Saving stores the timer's count with the date, and loading adds
 * the seconds passed since then before it picks the state to resume.
 */
#include "game/structures/Structure.h"

#include "engine/base/DateTime.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/ColorExtensions.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/bars/SeaProjection.h"
#include "game/hud/bars/UILifetimeBar.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/structures/UIStructureMenu.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/structures/StateMachine_Structure.h"
#include "game/structures/StructureAnimation.h"
#include "game/structures/StructureService.h"
#include "game/world/Interaction.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/map/MapTextLookup.h"
#include "game/world/volumes/IslandTrigger.h"

#include <climits>
#include <cmath>

namespace skerrow {
namespace {

// Seconds the old structure stays in the scene after its upgrade has been asked for.
constexpr float UpgradeDestroyDelay = 0.25f;
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerMinute = 60;

Vec3 Rounded(Vec3 position) {
    return {Round(position.x), Round(position.y), Round(position.z)};
}

/// The island's name at the site nearest the place, or nothing.
std::optional<std::string> IslandNameNear(Vec3 place, bool spawnText, Ref<BrinkoMapText>* mapText) {
    if (!ChunkManager::Current)
        return std::nullopt;
    // Two sources can give the name: a text already on the island, which is reused so that a
    // second one is not spawned over it, or the lookup. The text is handed out through mapText,
    // which stays untouched when the name alone was looked up.
    const Ref<IslandTrigger> trigger = ChunkManager::GetClosestIslandTrigger(place);
    const Ref<MapTextLookup> lookup = MapTextLookup::Instance();
    if (!trigger || !lookup)
        return std::nullopt;
    MapTextData data;
    if (const Ref<BrinkoMapText> existing = TryGetComponentInChildren<BrinkoMapText>(trigger->Self())) {
        if (!lookup->GetMapTextData(trigger->MapNameIndex, data))
            return std::nullopt;
        if (mapText)
            *mapText = existing;
        return data.DisplayName;
    }
    // Asking for a name, as a menu does for an upgrade, must not put anything into the scene.
    if (!spawnText)
        return lookup->GetMapTextData(trigger->MapNameIndex, data) ? std::optional(data.DisplayName) : std::nullopt;
    Ref<BrinkoMapText> spawned;
    if (!lookup->SpawnMapText(trigger->MapNameIndex, trigger->Self(), data, spawned))
        return std::nullopt;
    if (mapText)
        *mapText = spawned;
    return data.DisplayName;
}

} // namespace

REFLECT_RECORD(StructureInsantBuildData, FIELDS(CurrencyType, Amount));
REFLECT(Structure, Component,
        FIELDS(MenuToSpawn, MapSpriteName, Services, Cost, InstantBuildData, ID, TargetBuildTime, Level, UpgradeID,
               DisplayName, IconName, CurveConfig, Description, IdleNoPurchase, IdleWithPurchase, NotificationMessage,
               TargetCircle, ServiceTimerCompleteClip, BarTransform, Locale, SelectedIndex, NotifyCaptainsLog),
        OPERATIONS(StartBuildTimer, CompleteBuildTime, CollectResource, RefreshStructure, OpenBuildMenu));

std::string StructureInsantBuildData::SpriteName() const {
    std::string name = ToLower(EnumName(CurrencyType));
    // GOLD is lowered to "gold" and then raised to "Gold". The cast to unsigned char is needed
    // because toupper is undefined for negative values.
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return "Sales_Ad_" + name;
}

Color StructureInsantBuildData::GetColor() const {
    return ColorExtensions::GetCurrencyColor(CurrencyType);
}

// Settings and ownership.
Ref<StructureService> Structure::GetSelectedService() const {
    // The index can come straight from a saved record, so one outside the list gives null and
    // callers have to check.
    const auto& services = GetServices();
    return SelectedIndex >= 0 && SelectedIndex < std::ssize(services) ? services[SelectedIndex] : nullptr;
}

bool Structure::OwnsService(int index) const {
    return index >= 0 && index < std::ssize(OwnedData) && OwnedData[index].Owned;
}

bool Structure::OwnsAnyService() const {
    return std::ranges::any_of(OwnedData, &OwnedAmountData::Owned);
}

std::string Structure::GetDescription() const {
    return Description + "\n" + GetBuildTimeFormatted("Build") + ".";
}

// Whole days count as hours: a 25-hour build shows 25 Hrs.
std::string Structure::GetBuildTimeFormatted(std::string_view keyWord) const {
    std::string text = fmt::format("{0} Time: ", keyWord);
    // 5430 seconds give 1 hour, and the remaining 1830 give 30 minutes. The last 30 seconds are
    // dropped.
    const int hours = TargetBuildTime / SecondsPerHour;
    const int minutes = TargetBuildTime % SecondsPerHour / SecondsPerMinute;
    if (hours > 0)
        text += fmt::format("{0} Hrs", hours);
    if (minutes >= 1)
        text += fmt::format(", {0} Mins", minutes);
    return text;
}

std::string Structure::GetActionName() const {
    // Checked before the service, because SelectedIndex starts at 0 and may name a service while
    // the structure itself is still being built.
    if (GetProgressState() == E_STRUCTURE_PROGRESS_STATE::BUILDING)
        return "Building";
    const Ref<StructureService> service = GetSelectedService();
    if (!service) {
        Log::Error("GetSelectedService() returned null, defaulting text to Researching");
        return "Researching";
    }
    return service->GetProperties(OwnsSelectedService()).ActionName;
}

std::string Structure::GetUpgradeDisplayName(const SceneObject* center) const {
    const std::optional<std::string> island =
        center ? IslandNameNear(center->Position(), false, nullptr) : std::nullopt;
    if (!island)
        return DisplayName;
    return IsEmptyStructure() ? "Fort " + *island : *island + " " + DisplayName;
}

std::string Structure::FamilyWord(std::string_view id) {
    // An id without "_" is its own family: find returns npos, and substr then takes the whole
    // text.
    return std::string(id.substr(0, id.find('_')));
}

int Structure::GetNumOwned() const {
    if (!PlayerProfile::LoadedProfile)
        return 0;
    const std::string family = FamilyWord(ID);
    // Counts the profile's records and not CurrentStructures, so the result is as fresh as the
    // last write into the profile. Saved "lighthouse_1" and "lighthouse_2" count as 2 for either
    // of them.
    return static_cast<int>(
        std::ranges::count_if(PlayerProfile::LoadedProfile->SavedStructures,
                              [&](const SavedStructureData& saved) { return ToLowerContains(saved.Id, family); }));
}

bool Structure::CanPurchaseService(int index, std::string& reason) const {
    // The reason is filled only when the level is too low. An index without a service is refused
    // with an empty reason.
    reason.clear();
    const auto& services = GetServices();
    if (index < 0 || index >= std::ssize(services) || !services[index])
        return false;
    if (Level >= services[index]->LevelRequirement)
        return CanPurchaseService(index);
    // The name may be broken over several lines for display; the breaks become spaces to keep the
    // reason a single sentence.
    std::string name = services[index]->UnownedProperties.ConfirmPurchaseName;
    std::ranges::replace(name, '\n', ' ');
    std::ranges::replace(name, '\r', ' ');
    reason = "Upgrade " + DisplayName + " to unlock " + name + ".";
    return false;
}

void Structure::OnGiveResource() {
    if (const Ref<StructureService> service = GetSelectedService())
        service->GiveResource(*this);
}

std::string Structure::OnGetResourceSpriteName() const {
    const Ref<StructureService> service = GetSelectedService();
    return service ? service->GetResourceSpriteName(*this) : std::string();
}

// Acting.
void Structure::OpenBuildMenu() {
    if (!InGameHUD::Instance || !MenuToSpawn)
        return;
    SceneObject& menu = SpawnCopy(*MenuToSpawn, &InGameHUD::Instance->Self());
    if (auto* screen = menu.Get<UIStructureMenu>())
        screen->SetStructure(*this, false);
}

void Structure::OpenBuildMenuFromCaptainsLog() {
    if (!InGameHUD::Instance || !MenuToSpawn)
        return;
    SceneObject& menu = SpawnCopy(*MenuToSpawn, &InGameHUD::Instance->Self());
    if (auto* screen = menu.Get<UIStructureMenu>())
        screen->SetStructure(*this, true);
}

void Structure::OnStructureSpawned() {
    Self().GetOrAdd<StructureAnimation>();
    SetNameOnMap();
}

void Structure::OnStructureSpawned(const SavedStructureData&) {
    Self().GetOrAdd<StructureAnimation>();
    SetNameOnMap();
}

// Must run once for each structure: a second call would put the island's name in front of a
// DisplayName that already has it. For the same reason the map text is shown before DisplayName
// changes.
void Structure::SetNameOnMap() {
    Ref<BrinkoMapText> mapText;
    const std::optional<std::string> island = IslandNameNear(Self().Position(), true, &mapText);
    if (!island)
        return;
    if (IsEmptyStructure()) {
        if (mapText)
            mapText->ShowText("Fort\n" + *island);
        DisplayName = "Fort " + *island;
    } else {
        if (mapText)
            mapText->ShowText(*island + "\n" + DisplayName);
        DisplayName = *island + " " + DisplayName;
    }
}

Ref<Structure> Structure::Upgrade() {
    const Ref<Structure> upgrade = GetUpgrade();
    if (!upgrade)
        return nullptr;
    if (HasMachine() && StateMachineComp->CurrentState())
        StateMachineComp->CurrentState()->Exit();
    // The old structure leaves the list and the profile before the new one is built, so the two
    // are not saved side by side on one site.
    RemoveStructure();
    SaveStructures(false);
    // The old object outlives this call and is destroyed after the delay. DestroyStructure then
    // removes it from the list once more, which finds nothing to erase.
    InvokeUnpauseable(
        this,
        [this] {
            ReturnCaptureBar();
            DestroyStructure(true);
        },
        UpgradeDestroyDelay);
    const Ref<Structure> built = BuildStructure(UpgradeID, Rounded(Self().Position()));
    if (!built)
        return nullptr;
    // Building saved the upgrade with nothing owned; a game closed before the next save would lose the services.
    built->OwnedData = OwnedData;
    SaveStructures(true);
    return built;
}

void Structure::DestroyStructure(bool isUpgrading) {
    // Off the list first, so that the save below no longer writes it. The object itself goes last,
    // as the steps before still use its members.
    RemoveStructure();
    Machine().StopTick();
    SaveStructures(true);
    // An upgrade replaces the structure, so the hook for a lost one is skipped.
    if (!isUpgrading)
        OnStructureDestroyed();
    Destroy(&Self());
}

void Structure::RemoveStructure() {
    std::erase(CurrentStructures, Ref<Structure>(this));
}

SavedStructureData Structure::GenerateSaveData() {
    // The timer values read below come from the machine, so it has to be there first.
    InitializeStateMachine();
    FitOwnedData();
    SavedStructureData record;
    record.Id = ID;
    record.Locale = Locale;
    record.Position = Rounded(Self().Position());
    record.CurrentBuildTime = GetCurrentBuildTime();
    record.TargetBuildTime = GetTargetBuildTime();
    // Belongs with CurrentBuildTime: loading adds the seconds between this date and its own clock
    // to that count.
    record.SaveDate = Clock::Now();
    record.ProgressState = GetProgressState();
    record.Index = SelectedIndex;
    record.OwnedData = OwnedData;
    return record;
}

void Structure::FitOwnedData() {
    // Keeps the entries both lists share, cuts off the surplus and adds default ones for services
    // without an entry.
    OwnedData.resize(GetServices().size());
}

void Structure::InitStructureFromSavedData(const SavedStructureData& record) {
    SelectedIndex = record.Index;
    OwnedData = record.OwnedData;
    // An old save, or an empty text, may own fewer services than the template sells.
    FitOwnedData();
    Locale = record.Locale;
    // A date that did not parse reads as year 1, whose seconds overflow an int: the timer simply finishes.
    const double away = std::trunc((Clock::Now() - record.SaveDate).TotalSeconds());
    // Clamped while still a double, since casting one outside the range of int is undefined. A
    // clock set back gives a negative number, which takes time off the count.
    const auto elapsed = static_cast<int>(std::clamp(away, -double(INT_MAX), double(INT_MAX)));
    SavedStructureData resumed = record;
    // Added in 64 bits, where two ints cannot overflow. A count of 600 saved 1200 seconds ago
    // resumes at 1800.
    resumed.CurrentBuildTime =
        static_cast<int>(std::clamp(int64_t(record.CurrentBuildTime) + elapsed, int64_t(INT_MIN), int64_t(INT_MAX)));
    BrinkoDebug::Log(
        fmt::format("{0}.InitStructureFromSavedData: {1} TimePassed= {2}", ClassName(), record.ToString(), elapsed));
    InitializeStateMachine();
    // A service timer whose service is gone could never be collected, and would hold the structure for good.
    const bool namesService = SelectedIndex >= 0 && SelectedIndex < std::ssize(GetServices());
    // A build needs no service and is kept whatever the index. Any other state without a valid
    // index becomes idle.
    const E_STRUCTURE_PROGRESS_STATE state =
        namesService || record.ProgressState == E_STRUCTURE_PROGRESS_STATE::BUILDING ? record.ProgressState
                                                                                     : E_STRUCTURE_PROGRESS_STATE::IDLE;
    switch (state) {
    case E_STRUCTURE_PROGRESS_STATE::BUILDING: ResumeBuildTimer(resumed.CurrentBuildTime); break;
    case E_STRUCTURE_PROGRESS_STATE::BUYING_SERVICE:
    case E_STRUCTURE_PROGRESS_STATE::PREPARING_SERVICE: ResumeServiceTimer(resumed.CurrentBuildTime); break;
    // Made without a target, so it has no timer and the time away does not matter.
    case E_STRUCTURE_PROGRESS_STATE::READY_TO_COLLECT: Machine().SwitchTo<StructureState_ReadyToCollect>(); break;
    default: Machine().SwitchTo<StructureState_Idle>(); break;
    }
    // The log line below dereferences the current state, so there must be one whatever the switch
    // did.
    if (!Machine().CurrentState())
        Machine().SwitchTo<StructureState_Idle>();
    BrinkoDebug::Log(fmt::format("{0} State= {1}", ClassName(), Machine().CurrentState()->TypeName()));
}

// Life in the scene.
void Structure::OnCreate() {
    InteractionComp = &Self().GetOrAdd<Interaction>();
    InteractionComp->TargetCircle = TargetCircle;
    // OpenBuildMenu is virtual, so a subclass's own menu opens from here too.
    InteractionComp->OnInteract = {this, [this] { OpenBuildMenu(); }};
    InitializeStateMachine();
}

void Structure::OnUpdate() {
    UpdateCaptureBar();
}

void Structure::OnDisable() {
    ReturnCaptureBar();
}

void Structure::UpdateCaptureBar() {
    // Only the build shows a bar. Service timers, and a finished build, give it back.
    if (!HasMachine() || GetProgressState() != E_STRUCTURE_PROGRESS_STATE::BUILDING) {
        ReturnCaptureBar();
        return;
    }
    // Looked up by name when the template sets none. If the child is missing too, the bar is
    // placed at the structure itself.
    if (!BarTransform)
        BarTransform = Self().FindChild("BarTransform");
    // Tried again on each update until the HUD has its container, so a structure may be created
    // before the HUD.
    if (!CaptureBar && InGameHUD::Instance && InGameHUD::Instance->FollowButtonsContainer())
        CaptureBar = UICaptureBar::GetCaptureBar(BarTransform ? BarTransform.Get() : &Self(), 1);
    if (!CaptureBar)
        return;
    // Projected anew on each update, so that the bar keeps its place over the structure while the
    // view moves.
    if (const SceneObject* container = CaptureBar->Self().Parent())
        CaptureBar->Self().SetLocalPosition(SeaProjection(*container).Of(CaptureBar->Parent->Position()));
    CaptureBar->TickLifetime(GetBuildTimeDelta());
}

void Structure::ReturnCaptureBar() {
    // The member is emptied before the bar is stashed, so repeated calls, from updates, disabling
    // and upgrading, return it once.
    if (const Ref<UICaptureBar> bar = std::exchange(CaptureBar, nullptr))
        Stash(bar.Get());
}

} // namespace skerrow
