#pragma once

#include "engine/scene/Component.h"
#include "game/world/IDiscoverable.h"
#include "game/world/WorldLocale.h"
#include "game/world/chunks/IslandModifier.h"

namespace skerrow {

/// The root of an island: which slots it fits, and its icon on the maps, which is keyed by this component's id.
class Island : public Component {
    REFLECTED(Island);

public:
    E_WORLD_LOCALE IslandLocale = E_WORLD_LOCALE::NONE;
    E_ISLAND_MODIFIER IslandModifier = E_ISLAND_MODIFIER::NONE;
    bool CanRotate = true;
    /// Where bounty hunters may lie in wait.
    Ref<SceneObject> BountySpawn;
    std::string SpriteName = "Sprite Name Here";
    Color SpriteColor = Color::White;

    Vec3 StartPosition{0};
    float MapYRotation = 0;

    bool GetCanRotate() const { return CanRotate && IslandModifier == E_ISLAND_MODIFIER::NONE; }

    /// Notes where the island lies and how its slot is turned, and shows it.
    void InitMapSetup();
    void SetupMapSprite() { InitMapSetup(); }
    virtual void ShowOnMap();
    /// For good, from both maps.
    void RemoveFromMap();
    void ChangeMapSpriteName(std::string name);
    /// Takes effect when the icon is next shown.
    void ChangeMapColorToDefeatedColor();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override { RemoveFromMap(); }
};

/// An island that stays off the map until the ship has found it.
class Island_Special : public Island, public IDiscoverable {
    REFLECTED(Island_Special);

public:
    void ShowOnMap() override;

    bool ShouldSave() const override { return true; }
    bool HasBeenDiscovered() const override { return Discovered; }
    void SetHasBeenDiscovered(bool discovered) override { Discovered = discovered; }
    Vec3 WorldPosition() const override { return StartPosition; }
    void Discover() override { ShowOnMap(); }

protected:
    void OnCreate() override;

private:
    bool Discovered = false;
};

} // namespace skerrow
