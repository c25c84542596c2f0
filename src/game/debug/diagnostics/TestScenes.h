#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/ship/StatusEffectData.h"

#include <string_view>

// What the developers' test scenes run on. Each scene goes back to the start with its button.
namespace skerrow {

class Body;
class ClipPlayer;
class Label;
class WakeSpawner;

/// Keeps the display awake and fills the resolution test screen with the sizes of the screen and the display, then
/// again two frames later.
class ResolutionTesting : public Component {
    REFLECTED(ResolutionTesting);

public:
    static constexpr std::string_view StartScene = "Consent";

    Ref<Label> ScreenResText_Before;
    Ref<Label> MainResText_Before;
    Ref<Label> DisplayRenderResText_Before;
    Ref<Label> DisplayMainResText_Before;
    Ref<Label> RealResText_Before;
    Ref<Label> ScreenResText_After;
    Ref<Label> MainResText_After;
    Ref<Label> DisplayRenderResText_After;
    Ref<Label> DisplayMainResText_After;
    Ref<Label> RealResText_After;

    /// Back to the game's first scene.
    void LoadGame();

protected:
    void OnFirstFrame() override { StartRoutine(Measure()); }

private:
    Routine Measure();
    static std::string GetInternalPath();
    void FillLabels(Label* screen, Label* main, Label* render, Label* display, Label* real) const;
};

/// Sets every body of a test scene sailing forward, ships at their top speed, with their wakes and "Move" clips.
class ShipMover_Prototype : public Component {
    REFLECTED(ShipMover_Prototype);

public:
    float MoveSpeed = 3;
    std::vector<Ref<Body>> Rbs;
    std::vector<Ref<WakeSpawner>> WakeSpawners;
    std::vector<Ref<ClipPlayer>> Anims;

protected:
    void OnFirstFrame() override;
    void OnUpdate() override { MoveCamera(); }

private:
    void MoveCamera();
};

/// Puts its effects on everything in the scene that can take a hit, once its button is pressed.
class StatusEffectTester : public Component {
    REFLECTED(StatusEffectTester);

public:
    StatusEffectList data;

    void GiveStatusEffects();
};

/// Lets a test scene run at 60 frames a second.
class TestSceneScript : public Component {
    REFLECTED(TestSceneScript);

protected:
    void OnFirstFrame() override;
};

} // namespace skerrow
