#pragma once

#include "game/missions/story/Story_KillAllInMissionZone.h"

// The two chapters of the ship that the fish monsters besiege: saved in the first, towed to a shop in the second.
namespace skerrow {

class Barge;
class BrinkoAIEntity;
class CapsuleCollider;
class Ship;

/// The besieged ship's model: the menu model of the first ship that the player lacks, or a stand-in once the player
/// owns them all.
struct StoryShipModel {
    /// The first solid capsule under the object, inactive ones included.
    static Ref<CapsuleCollider> GetShipDamageCollider(const SceneObject& ship);
    static SceneObject& SpawnPlayerShip(SceneObject& parent, const Ship& ship);
    static SceneObject& SpawnFallbackShip(SceneObject& parent, const BrinkoAIEntity& fallbackShipPrefab);
    /// None when there is neither an unowned ship nor a stand-in.
    static SceneObject* SpawnTargetShip(SceneObject& parent, const BrinkoAIEntity* fallbackShipPrefab);

private:
    static void FitOut(SceneObject& model, const SceneObject& ship);
};

/// Fish monsters go for a ship that lies at their island; once they are sunk the first mate tells of it, and the
/// ship is the player's to tow home in the next chapter.
class Story_KillFishMonsters : public Story_KillAllInMissionZone {
    REFLECTED(Story_KillFishMonsters);

public:
    static constexpr int ConstraintMask = 84;

    /// Stands in for the ship when the player owns every ship.
    Ref<BrinkoAIEntity> FallbackShipPrefab;
    Ref<SceneObject> SpawnedShip;

    E_ISLAND_MODIFIER Modifier() const override { return E_ISLAND_MODIFIER::FISH_MONSTERS; }
    float CompleteMissionDelay() const override { return 5; }
    std::string SightingText() const override {
        return "Gads!! Captain, we need to save the Ship from the Fish Monsters!";
    }
    std::string GetDescription() const override;

protected:
    SceneObject& GetMissionZoneFinalTarget() override;
    /// The first mate's story menu, whose closing completes the chapter.
    void DelayedCompleteMission() override;

private:
    SceneObject* SpawnTargetShip(SceneObject& parent) const;
    static void AddRigidbodyToShip(SceneObject& model);
    void OnStoryMenuClosed();
};

/// The saved ship in tow: any shop makes it the player's.
class Story_FishMonsterShipDelivery : public StoryMission {
    REFLECTED(Story_FishMonsterShipDelivery);

public:
    static constexpr float TowedMass = 7;

    Ref<Barge> BargePrefab;
    Ref<BrinkoAIEntity> FallbackShipPrefab;
    Ref<Barge> SpawnedBarge;

    void Initialize() override;
    void SetData(const SavedMissionData& data) override;
    std::string GetDescription() const override;
    std::string GetDescriptionForCaptainsLog() const override;

protected:
    void InitializeStory() override;

private:
    void SpawnBarge();
    void OnShopMenuOpened();
    static Ref<Ship> ShipToGive();
};

} // namespace skerrow
