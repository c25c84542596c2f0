/*
 * Shows a profile's next ship in a menu, either filmed by a camera into a texture or as a flat
 * icon. The widget clones a renderer, which copies the ship's mesh under itself, poses it and
 * draws it to its own target; on the icon path the clone just supplies a sprite name and is
 * destroyed at once. Shield effects come from two sources that share the same toggling code: the
 * shield item's events, and in the main menu a timed look at the profile's equipped item.
 * Displaying again replaces the clone, so nothing may hold on to one for long.
 */
#include "game/menus/mainmenu/ShipPreview.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Text.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/core/statics/Device.h"
#include "game/items/kinds/ShieldItem.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

// Seconds between two looks at the equipped shield in the main menu.
constexpr float ShieldCheckSeconds = 2;

/// The profile's next ship, after logging why there is none.
Ref<Ship> NextShip(const PlayerProfile* profile) {
    if (!profile) {
        Log::Error("UIShipCamera: Profile is NULL!");
        return nullptr;
    }
    if (profile->NextShipID.empty()) {
        Log::Error("UIShipCamera: Next Ship name is null!");
        return nullptr;
    }
    Ref<Ship> ship;
    // The ship comes back through the second argument, so both the answer and the ship are tested.
    if (!profile->OwnsShip(profile->NextShipID, ship) || !ship) {
        Log::Error("UIShipCamera: The ship in player profile is null!");
        return nullptr;
    }
    return ship;
}

} // namespace

REFLECT(ShipRenderer, Component, FIELDS(CameraComponent));
REFLECT(ShipRenderer_MainMenu, ShipRenderer);
REFLECT(UIShipRenderer, Component, FIELDS(CameraToSpawn, DisplayTexture, IconSprite, ShipLevelText, UsePlayerProfile));

// The camera.

void ShipRenderer::OnCreate() {
    if (!CameraComponent)
        CameraComponent = Self().Get<Camera>();
}

void ShipRenderer::OnEnable() {
    ShieldItem::OnShieldEquipped.Add(this, &ShipRenderer::OnShieldEquipped);
    // Each handler is added with this object as its owner, and OnDisable removes by that owner. An
    // event added here needs its line there too, or a hidden renderer would go on reacting and get
    // a second handler when shown again.
    for (Event<>* off : {&ShieldItem::OnShieldUnequipped, &ShieldItem::OnShieldDepleted})
        off->Add(this, [this] { ToggleShieldParticles(false); });
    for (Event<>* on : {&ShieldItem::OnShieldFull, &ShieldItem::OnShieldStartRegen})
        on->Add(this, [this] { ToggleShieldParticles(true); });
}

void ShipRenderer::OnDisable() {
    ShieldItem::OnShieldEquipped.RemoveAll(this);
    ShieldItem::OnShieldUnequipped.RemoveAll(this);
    ShieldItem::OnShieldDepleted.RemoveAll(this);
    ShieldItem::OnShieldFull.RemoveAll(this);
    ShieldItem::OnShieldStartRegen.RemoveAll(this);
}

void ShipRenderer::OnDestroy() {
    // The camera lets go of the target before this object drops its own hold on it.
    if (CameraComponent)
        CameraComponent->Target = nullptr;
    RendTex = nullptr;
}

// Replaces the mesh on show. If the profile has no usable ship it returns before anything is
// destroyed or moved, so the earlier ship stays.
void ShipRenderer::SpawnShipMesh(const PlayerProfile* profile, int index) {
    const Ref<Ship> ship = NextShip(profile);
    if (!ship)
        return;
    if (ShipMesh)
        Destroy(*ShipMesh);
    // Sets previews apart so that one camera does not film another's ship: index 2 moves two
    // spacings to the right. The widget spawns a new renderer for each display, so the shift
    // starts from the template's place each time.
    Self().Move(Axis::Right * (static_cast<float>(index) * SpacingPerIndex));
    const Ref<SceneObject> mesh = Ship::GetShipMesh(ship.Get());
    if (!mesh)
        return;
    // Spawned as a child, so the pose below is relative to the renderer and the ship moves with
    // it.
    ShipMesh = &SpawnCopy(*mesh, &Self());
    ShipMesh->SetLocalPosition(ship->RendTexSpawnPos);
    ShipMesh->SetLocalEuler(ship->RendTexSpawnRot);
    ShipMesh->SetLocalScale(ship->RendTexSpawnScale);
    ShipMesh->SetLayerOfTree(BrinkoLayerManager::LAYER_PLAYER);
    ShipMesh->SetActive(true);
    if (ClipPlayer* player = ShipMesh->GetInChildren<ClipPlayer>())
        PlayAnimation(*player, "move", false, 1, Playback::Loop);
    // The old entries belong to the mesh just replaced. The parts found in the new one start
    // switched off, until an event or the menu's check turns them on.
    ShieldParticles.clear();
    GatherShieldParticles();
    for (const Ref<SceneObject>& part : ShieldParticles)
        part->SetActive(false);
}

void ShipRenderer::GatherShieldParticles() {
    if (!ShipMesh || ShipMesh->ChildCount() == 0)
        return;
    // Just the first child's tree is searched; parts under later children of the mesh are not
    // found.
    SceneObject& hull = ShipMesh->Child(0);
    // A lambda cannot name itself, so it is handed itself as an argument to recurse. A part called
    // "ShieldGlow" is taken, and its children are still looked through.
    const auto gather = [this](SceneObject& object, auto& self) -> void {
        if (ToLowerContains(object.Name, "shield"))
            ShieldParticles.emplace_back(&object);
        for (SceneObject* child : object.Children())
            self(*child, self);
    };
    gather(hull, gather);
}

std::string ShipRenderer::GetShipSprite(const PlayerProfile* profile, int /*index*/) {
    const Ref<Ship> ship = NextShip(profile);
    if (!ship)
        return {};
    if (ship->IconSpriteName.empty()) {
        Log::Info("UIShipCamera: The ship icon name is null or empty!");
        return {};
    }
    return ship->IconSpriteName;
}

TextureHandle ShipRenderer::CreateRenderTexture() {
    // Made once and kept, so later calls return the same target.
    if (RendTex)
        return RendTex;
    const int side = BrinkoStatics::DoesMeetHighSystemRequirements() ? 512 : 128;
    RendTex = Texture::MakeTarget(side, side);
    if (CameraComponent)
        CameraComponent->Target = RendTex;
    return RendTex;
}

void ShipRenderer::ToggleShieldParticles(bool state) {
    // An empty list may mean that the parts were never gathered, so it is tried again; with no
    // mesh it stays empty and the loop does nothing.
    if (ShieldParticles.empty())
        GatherShieldParticles();
    for (const Ref<SceneObject>& part : ShieldParticles)
        if (part)
            part->SetActive(state);
    if (ShieldVFXParticle)
        ShieldVFXParticle->Self().SetActive(state);
}

// Needs both the effect and the mesh, and does nothing until both exist. The height is measured in
// the ship's own space, so it follows the ship's scale.
void ShipRenderer::AttachShieldEffect(float height) {
    if (!ShieldVFXParticle || !ShipMesh)
        return;
    SceneObject& effect = ShieldVFXParticle->Self();
    effect.SetLayerOfTree(ShipMesh->Layer());
    effect.SetParent(ShipMesh.Get(), Keep::LocalPose);
    effect.SetLocalPosition({0, height, 0});
    effect.SetActive(true);
}

void ShipRenderer::OnShieldEquipped(ShieldVFXProperty shield) {
    // The former effect goes back through Stash before its pointer is overwritten, after which
    // nothing here could reach it.
    if (ShieldVFXParticle)
        Stash(ShieldVFXParticle.Get());
    ShieldVFXParticle = GameManager::OBJECT_MANAGER ? GameManager::OBJECT_MANAGER->GetVFX(shield.ShieldVFX) : nullptr;
    AttachShieldEffect(shield.ShieldVFXHeight);
    ToggleShieldParticles(true);
}

// In the main menu.

void ShipRenderer_MainMenu::SpawnShipMesh(const PlayerProfile* profile, int index) {
    ShipRenderer::SpawnShipMesh(profile, index);
    // Remembered even when no ship could be spawned, as the shield check reads the profile and not
    // the ship.
    CurrentProfile = const_cast<PlayerProfile*>(profile);
}

void ShipRenderer_MainMenu::OnUpdate() {
    CheckInterval -= Time::Delta();
    if (CheckInterval > 0)
        return;
    // Restarts at the full interval and drops any overshoot: a slow frame that ends at -0.3 still
    // waits 2 seconds.
    CheckInterval = ShieldCheckSeconds;
    UpdateShield();
}

void ShipRenderer_MainMenu::UpdateShield() {
    if (!CurrentProfile)
        Log::Info("Current profile null!");
    // No profile is treated like no shield, so the effects go off instead of keeping their last
    // state.
    const Ref<ShieldItem> shield = CurrentProfile ? CurrentProfile->GetEquippedItemOfType<ShieldItem>() : nullptr;
    // A legendary shield takes the same path as none: its effects stay off in this preview.
    if (shield && shield->ItemRarity != E_ITEM_RARITY::LEGENDARY) {
        if (!ShieldVFXParticle && GameManager::OBJECT_MANAGER)
            ShieldVFXParticle = GameManager::OBJECT_MANAGER->GetVFX(shield->ShieldProps().ShieldVFX);
        else
            AttachShieldEffect(shield->ShieldProps().ShieldVFXHeight);
        ToggleShieldParticles(true);
        return;
    }
    ToggleShieldParticles(false);
    if (ShieldVFXParticle)
        ShieldVFXParticle->Self().SetActive(false);
}

// The widget.

void UIShipRenderer::OnCreate() {
    // Buying a ship can change which one is next, so the preview is drawn anew.
    GameManager::OnShipPurchased.Add(this, &UIShipRenderer::ShowLoadedProfile);
}

void UIShipRenderer::OnEnable() {
    ShowLoadedProfile();
}

void UIShipRenderer::ShowLoadedProfile() {
    // With UsePlayerProfile off the widget shows nothing by itself and waits for its owner to call
    // DisplayShip, as the profile list does with an index for each entry.
    if (UsePlayerProfile && PlayerProfile::LoadedProfile)
        DisplayShip(PlayerProfile::LoadedProfile.Get(), 0);
}

void UIShipRenderer::OnDisable() {
    // The clone is not a child of this widget, so it has to be destroyed by hand or it would go on
    // filming.
    if (ShipCamera)
        Destroy(ShipCamera->Self());
    ShipCamera = nullptr;
    RendTexture = nullptr;
}

void UIShipRenderer::DisplayShip(const PlayerProfile* profile, int index) {
    if (!profile) {
        Log::Error("{}: Player Profile is NULL!", ClassName());
        return;
    }
    if (ShipLevelText)
        ShipLevelText->Text = std::to_string(profile->PlayerLevel);
    if (ShipCamera)
        Destroy(ShipCamera->Self());
    ShipCamera = &SpawnCopy(*CameraToSpawn, CameraToSpawn->Self().Position(), CameraToSpawn->Self().Rotation());
    // Outside the main menu the ship is filmed on any device; inside it, just on those that meet
    // the high requirements. The smaller 128 target is therefore reached from here when a weaker
    // device shows a ship outside the main menu.
    const bool filmed = !MainMenuController::Instance || BrinkoStatics::DoesMeetHighSystemRequirements();
    if (DisplayTexture)
        DisplayTexture->Self().SetActive(filmed);
    if (IconSprite)
        IconSprite->Self().SetActive(!filmed);
    if (filmed) {
        ShipCamera->SpawnShipMesh(profile, index);
        RendTexture = ShipCamera->CreateRenderTexture();
        if (DisplayTexture)
            DisplayTexture->Image = Artwork(RendTexture);
        return;
    }
    if (IconSprite)
        IconSprite->Image = ShipCamera->GetShipSprite(profile, index);
    Destroy(ShipCamera->Self());
    ShipCamera = nullptr;
}

} // namespace skerrow
