/*
 * Builds the fog picture over a run of end-of-frame waits, then draws into it by spawning stencils
 * on the map layer. The set-up sizes the ground, gives the camera a screen-sized target, has it
 * clear to a colour for a few frames and then stop clearing, so what is drawn afterwards stays.
 * The object starts switched off, comes on when the player spawns and goes off during a pause. The
 * static functions find it through the game manager, even while it is off.
 */
#include "game/world/map/FogOfWar.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/world/volumes/EntityActivationTrigger.h"

namespace skerrow {
namespace {

/// Flat on the water, seen from above.
const Quat Flat = FromEuler(90, 0, 0);

// The end-of-frame waits after which each step of the set-up runs.
constexpr int SizeStep = 4;
constexpr int TextureStep = 8;
constexpr int FogStep = 12;

} // namespace

REFLECT(FogOfWar, Component, FIELDS(MapRevealerTemplate, StencilTemplate));

void FogOfWar::OnCreate() {
    CameraComp = Self().Get<Camera>();
    GameManager::OnPlayerSpawned.Add(this, &FogOfWar::SpawnStencilTemplate);
    GameManager::OnPauseToggled.Add(this, [this](bool paused, int) { OnPauseToggled(paused); });
    Self().SetActive(false);
}

// A pause during the set-up switches the object off, which stops its routines; it picks up where it was.
void FogOfWar::OnEnable() {
    // Once the set-up is done, coming back on starts nothing, so the target and what has been
    // drawn into it are kept.
    if (!IsSetUp())
        StartRoutine(SetUp());
}

Routine FogOfWar::SetUp() {
    // SetParent takes the ground out of this object's children, so the test of GroundMesh keeps a
    // run that starts again before the first wait from taking the next child as well.
    if (SetUpStep == 0 && !GroundMesh && Self().ChildCount() > 0) {
        SceneObject& ground = Self().Child(0);
        GroundMesh = ground.Get<Drawable>();
        ground.SetParent(Self().Parent());
    }
    while (SetUpStep < SetUpDone) {
        co_await EndOfFrame();
        // Counted after the wait, so a routine stopped while waiting repeats only that wait.
        // Stopped at 5, the next run goes on to 6 and does not size the ground again.
        ++SetUpStep;
        const Vec2 size = Screen::Size();
        if (SetUpStep == SizeStep && GroundMesh && CameraComp) {
            const float side = 2 * CameraComp->OrthographicSize;
            // The camera's size is half the height of its view. A size of 50 on a 1920 by 1080
            // screen makes the ground about 177.8 wide and 100 high.
            GroundMesh->Self().SetLocalScale({side * size.x / size.y, side, 1});
        } else if (SetUpStep == TextureStep && CameraComp) {
            CameraComp->Target = Texture::MakeTarget(Screen::Width(), Screen::Height());
            if (GroundMesh && GroundMesh->Material)
                GroundMesh->Material->SetTexture(CameraComp->Target);
        } else if (SetUpStep == FogStep && CameraComp) {
            CameraComp->Clear = ClearMode::Color;
        } else if (SetUpStep == SetUpDone && CameraComp) {
            // The colour clear set at step 12 has had five frames to fill the new target. From
            // here each frame draws over the last, which is what makes revealed places last.
            CameraComp->Clear = ClearMode::Nothing;
        }
    }
}

void FogOfWar::OnDestroy() {
    if (CameraComp)
        CameraComp->Target = nullptr;
}

Ref<FogOfWar> FogOfWar::GetFogOfWar() {
    const GameManager* game = GameManager::Instance();
    // Inactive objects are searched too, because the fog is off until the player spawns and during
    // a pause.
    return game ? game->Self().GetInChildren<FogOfWar>(Inactive::Include) : nullptr;
}

void FogOfWar::EnableRender() {
    if (const Ref<FogOfWar> fog = GetFogOfWar(); fog && fog->CameraComp)
        fog->CameraComp->Self().SetActive(true);
}

void FogOfWar::DisableRender() {
    if (const Ref<FogOfWar> fog = GetFogOfWar(); fog && fog->CameraComp)
        fog->CameraComp->Self().SetActive(false);
}

void FogOfWar::OnPauseToggled(bool paused) {
    // CameraComp was taken from this same object, so EnableRender and DisableRender turn the same
    // switch as a pause does, and the last call wins.
    Self().SetActive(!paused);
}

SceneObject& FogOfWar::SpawnStencil(SceneObject* parent, Vec3 position) const {
    SceneObject& stencil = SpawnCopy(*StencilTemplate, position, Flat, parent);
    stencil.SetRotation(Flat);
    stencil.SetLayerOfTree(LAYER_MAP);
    return stencil;
}

void FogOfWar::SpawnStencilTemplate() {
    Self().SetActive(true);
    if (!StencilTemplate)
        return;
    // A new spawn of the player replaces the stencil, so that just one follows the ship.
    if (StencilGo)
        Destroy(*StencilGo);
    EntityActivationTrigger* trigger = GameManager::ACTIVATION_TRIGGER;
    SceneObject* parent = trigger ? &trigger->Self() : nullptr;
    // The template's local position serves as an offset from the trigger, and as its child the
    // stencil moves with it. Without a trigger the stencil has no parent and stays at the world's
    // origin.
    StencilGo = &SpawnStencil(parent, parent ? parent->ToWorld(StencilTemplate->LocalPosition()) : Vec3(0));
}

void FogOfWar::RevealAtLocation(Vec3 location, bool isAdvanced) {
    const Ref<FogOfWar> fog = GetFogOfWar();
    if (!fog || !fog->StencilTemplate)
        return;
    // Without a parent, this stencil stays where it was put, and StencilGo still names the one
    // that follows the ship.
    SceneObject& stencil = fog->SpawnStencil(nullptr, location);
    if (isAdvanced)
        stencil.SetLocalScale(stencil.LocalScale() * AdvancedScale);
}

Ref<SceneObject> FogOfWar::SpawnMapRevealer(Vec3 spawnPosition) {
    const Ref<FogOfWar> fog = GetFogOfWar();
    if (!fog || !fog->MapRevealerTemplate)
        return nullptr;
    return &SpawnCopy(*fog->MapRevealerTemplate, spawnPosition, Quat());
}

} // namespace skerrow
