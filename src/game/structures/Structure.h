#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Statics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/hud/CurveProperties.h"
#include "game/profile/Currency.h"
#include "game/profile/records/SavedStructureData.h"
#include "game/structures/StructureCost.h"

#include <string>
#include <vector>

namespace skerrow {

class StateMachine_Structure;
class StructureService;
class UICaptureBar;
class Interaction;

/// The price of finishing a running timer at once.
struct StructureInsantBuildData {
    RECORD(StructureInsantBuildData);

    E_CURRENCY_TYPE CurrencyType = E_CURRENCY_TYPE::GOLD;
    int Amount = 0;

    /// "Sales_Ad_Gold" and the like.
    std::string SpriteName() const;
    Color GetColor() const;
};

/// A building on a captured site, made from one of the templates under "Structures/". It runs one timer at a time,
/// for its build or for one of its services, and writes itself into the profile after every change.
class Structure : public Component {
    REFLECTED(Structure);

public:
    static inline const std::string EmptyStructureId = "structure_empty";
    /// What one rewarded ad takes off a running timer.
    static constexpr int BUILD_TIME_REDUCTION = 3600;
    static inline const std::string TemplateFolder = "Structures/";

    /// The structures of this sea, in the order they were added.
    static inline std::vector<Ref<Structure>> CurrentStructures = Resettable(CurrentStructures);

    // Settings of the template.
    Ref<SceneObject> MenuToSpawn;
    std::string MapSpriteName;
    std::vector<Ref<StructureService>> Services;
    StructureCost Cost{100, 100};
    StructureInsantBuildData InstantBuildData;
    std::string ID = "Structure ID";
    /// Seconds.
    int TargetBuildTime = 3600;
    int Level = 1;
    std::string UpgradeID = "Structure ID";
    std::string DisplayName = "Structure ID";
    std::string IconName = "Structure Icon Name";
    CurveProperties CurveConfig;
    std::string Description = "Structure Does Stuffs";
    std::string IdleNoPurchase = "Description when idle.";
    std::string IdleWithPurchase = "Description when idle.";
    std::string NotificationMessage = "Description when idle.";
    Ref<SceneObject> TargetCircle;
    AudioClip ServiceTimerCompleteClip;
    Ref<SceneObject> BarTransform;

    // State in play.
    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::ORC;
    std::vector<OwnedAmountData> OwnedData;
    int SelectedIndex = 0;
    bool NotifyCaptainsLog = false;

    Event<> OnRefresh;
    Event<> OnBuildTimerTicked;
    Event<> OnBuildCompleted;
    Event<> OnServiceStarted;
    Event<> OnServiceTimerTicked;
    Event<> OnServiceCompleted;

    // The templates and the structures in play.
    static const std::vector<Ref<Structure>>& AllStructures();
    static void ResetCurrentStructures();
    /// Null, with a logged error, for an unknown id; null without one for an empty id.
    static Ref<Structure> GetStructureByID(std::string_view id);
    /// Writes every current structure into the loaded profile, and the profile to disk when asked.
    static void SaveStructures(bool shouldSave);
    /// A new structure, its build timer started, saved and reported.
    static Ref<Structure> BuildStructure(std::string_view id, Vec3 position);
    /// A saved structure rebuilt, with the time spent away added to its timer.
    static Ref<Structure> BuildStructure(const SavedStructureData& record, Vec3 position);
    static bool ChangeOwningIslandMapSprite(Vec3 position, const std::string& spriteName);
    /// The word before the first "_" of an id, which names its family: "lighthouse_2" gives "lighthouse". A structure
    /// is owned as often as the word stands in the saved ids.
    static std::string FamilyWord(std::string_view id);

    // Settings and ownership.
    const std::string& GetStructureID() const { return ID; }
    const std::string& GetName() const { return DisplayName; }
    int GetLevel() const { return Level; }
    const StructureCost& GetCost() const { return Cost; }
    const StructureInsantBuildData& GetInstantBuildData() const { return InstantBuildData; }
    const std::string& GetNotificationMessage() const { return NotificationMessage; }
    const CurveProperties& GetCurveProperties() const { return CurveConfig; }
    virtual const std::vector<Ref<StructureService>>& GetServices() const { return Services; }
    virtual std::string GetIconName() const { return IconName; }
    virtual std::string GetCurrentIconName() const { return GetIconName(); }
    virtual int MaxBuildCount() const { return 1; }
    bool IsEmptyStructure() const { return ID == EmptyStructureId; }
    Ref<StructureService> GetSelectedService() const;
    bool OwnsService(int index) const;
    bool OwnsSelectedService() const { return OwnsService(SelectedIndex); }
    bool OwnsAnyService() const;
    const std::string& GetIdleMessage() const { return OwnsAnyService() ? IdleWithPurchase : IdleNoPurchase; }
    std::string GetDescription() const;
    /// "Build Time: 25 Hrs, 30 Mins". Under an hour it starts with the comma.
    std::string GetBuildTimeFormatted(std::string_view keyWord) const;
    std::string GetActionName() const;
    std::string GetUpgradeDisplayName(const SceneObject* center) const;
    virtual bool CanUpgrade() const { return true; }
    virtual Ref<Structure> GetUpgrade() const { return GetStructureByID(UpgradeID); }
    virtual bool CanPurchase() const { return GetNumOwned() < MaxBuildCount(); }
    /// Saved structures of this one's family, the word before the first "_", whatever its case.
    int GetNumOwned() const;
    virtual bool CanPurchaseService(int /*index*/) const { return true; }
    virtual bool CanPurchaseService(int index, std::string& reason) const;
    void RefreshStructure() { OnRefresh.Raise(); }
    virtual void OnGiveResource();
    virtual std::string OnGetResourceSpriteName() const;

    // Acting.
    virtual void OpenBuildMenu();
    virtual void OpenBuildMenuFromCaptainsLog();
    virtual void OnStructureSpawned();
    virtual void OnStructureSpawned(const SavedStructureData& record);
    virtual Ref<Structure> Upgrade();
    void DestroyStructure(bool isUpgrading);
    void RemoveStructure();
    virtual SavedStructureData GenerateSaveData();
    virtual void InitStructureFromSavedData(const SavedStructureData& record);
    virtual void OnStructureDestroyed() {}
    virtual void ShowBuildCompleteMessage() {}
    virtual void ShowServiceUnownedCompleteMessage() {}
    void ShowServiceOwnedCompleteMessage() {}

    // The timer.
    void InitializeStateMachine();
    StateMachine_Structure& Machine();
    virtual void StartBuildTimer();
    void ResumeBuildTimer(int currentBuildTime);
    void StartServiceTimer(int index);
    void ResumeServiceTimer(int currentTime);
    void CollectResource();
    void AddTime(int seconds, bool shouldSave);
    /// Finishes the running timer. A finished one, ready to collect or idle, is left as it is.
    void CompleteBuildTime();
    virtual int GetInstantBuildAmount() const;
    bool IsBuildComplete() const;
    bool IsReadyToCollectService() const;
    E_STRUCTURE_PROGRESS_STATE GetProgressState() const;
    int GetCurrentBuildTime() const;
    int GetTargetBuildTime() const;
    int GetBuildTimeRemaining() const;
    float GetBuildTimeDelta() const;
    std::string GetCurrentName() const;

    virtual void OnBuildTick();
    virtual void OnBuildComplete();
    virtual void OnServiceTick();
    virtual void OnServiceComplete();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    void UpdateCaptureBar();
    void ReturnCaptureBar();

    Ref<UICaptureBar> CaptureBar;
    Ref<Interaction> InteractionComp;
    Ref<StateMachine_Structure> StateMachineComp;

private:
    void AddTimerListeners(bool isService);
    void RaiseCaptainsLogBadge();
    /// One entry of OwnedData for each service, those of the same index kept.
    void FitOwnedData();
    void SetNameOnMap();
    bool HasMachine() const { return StateMachineComp != nullptr; }
};

} // namespace skerrow
