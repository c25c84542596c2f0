#pragma once

#include "game/core/data/LighthouseType.h"
#include "game/structures/Structure.h"

#include <string>
#include <vector>

namespace skerrow {

class ParticleEmitter;
class RadarController;

/// The bare walls that a captured site leaves: it has no timer, and interacting opens the build menu.
class Structure_Empty : public Structure {
    REFLECTED(Structure_Empty);

public:
    bool CanPurchase() const override { return false; }
    void OpenBuildMenu() override;
    void OpenBuildMenuFromCaptainsLog() override;
    void StartBuildTimer() override {}
    void InitStructureFromSavedData(const SavedStructureData& record) override;

protected:
    void OnUpdate() override {}
    void OnDestroy() override { ReturnCaptureBar(); }
};

/// A harbour: its services are the ordinary ones.
class Structure_Harbor : public Structure {
    REFLECTED(Structure_Harbor);
};

/// The forge, whose first service forges the item that the crafting menu chose, and whose later ones raise the
/// rarity it may forge. Its sparks glow in the colour of the item on the anvil.
class Structure_Blacksmith : public Structure {
    REFLECTED(Structure_Blacksmith);

public:
    Ref<ParticleEmitter> SparksParticle;
    std::vector<Ref<ParticleEmitter>> Effects;
    /// The id of the item being forged, or empty.
    std::string SaveInfo;

    bool CanUpgrade() const override;
    SavedStructureData GenerateSaveData() override;
    void InitStructureFromSavedData(const SavedStructureData& record) override;
    void OnServiceTick() override;
    void OnServiceComplete() override;

    void SetParticleColorToItemRarity();
    void StopEffects();

protected:
    void OnCreate() override;
};

/// A lighthouse, of which a captain may hold four, each in its own colours. Its services are given once each: a radar
/// that marks threats on the maps, and a repair ship that moors by it.
class Structure_Lighthouse : public Structure {
    REFLECTED(Structure_Lighthouse);

public:
    /// One model a type, in the type's order.
    std::vector<Ref<SceneObject>> LighthouseMeshPrefabs;
    Ref<skerrow::RadarController> RadarController;
    Ref<SceneObject> CurrentRepairShip;
    E_LIGHTHOUSE_TYPE LighthouseType = E_LIGHTHOUSE_TYPE::NONE;

    static constexpr int MaxLighthouses = 4;

    int MaxBuildCount() const override { return MaxLighthouses; }
    std::string GetIconName() const override;
    std::string GetCurrentIconName() const override;
    void OnStructureSpawned() override;
    void OnStructureSpawned(const SavedStructureData& record) override;
    bool CanUpgrade() const override;
    Ref<Structure> Upgrade() override;
    bool CanPurchaseService(int index) const override;
    using Structure::CanPurchaseService;
    SavedStructureData GenerateSaveData() override;
    void OnStructureDestroyed() override;
    void InitStructureFromSavedData(const SavedStructureData& record) override;
    void OnGiveResource() override;

    /// The first type that no lighthouse of this sea has, BRICK when all are taken.
    E_LIGHTHOUSE_TYPE GetNextLighthouseType() const;
    std::string GetLighthouseIconName(E_LIGHTHOUSE_TYPE type) const;
    /// Destroys the repair ship there was.
    void SetCurrentRepair(SceneObject* ship);

private:
    void SwapMesh();
};

} // namespace skerrow
