/*
 * Steers the player's ship from frame to frame. OnBeginPlay starts the BattleTick routine, which
 * calls Sail once a frame until the game has ended, leaving out paused frames. Sail reads the
 * input in a fixed order and passes it to the motor, the HUD, the ability, the items and nearby
 * places.
 */
#include "game/ship/Ship.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/tutorial/UICaptainsLog.h"
#include "game/items/ShipItem.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/abilities/ActiveShipAbility.h"
#include "game/world/Interaction.h"

namespace skerrow {
namespace {

constexpr float InteractionRadius = 5;

void ReadScreenButtons() {
    InGameHUD* hud = InGameHUD::Instance;
    if (!hud)
        return;
    if (Input::Pressed("Toggle Pause"))
        hud->TogglePause();
    if (Input::Pressed("Toggle Map"))
        hud->ToggleMap();
    if (Input::Pressed("Toggle Captains Log")) {
        // The key opens the log as its button does, and so puts out the button's badge too.
        const Ref<UICaptainsLogButton> button =
            hud->IsShowingCaptainsLog() ? nullptr : TryGetComponentInChildren<UICaptainsLogButton>(hud->Self());
        // A log that is already open, or one whose button cannot be found, is toggled directly.
        if (button)
            button->OpenCaptainsLog();
        else
            hud->ToggleCaptainsLog();
    }
}

} // namespace

void Ship::OnBeginPlay() {
    if (!IsEnabled())
        return;
    // Must come before the tick is started, as it would end the new routine too.
    StopAllRoutines();
    ResumeBattleTick();
    // A missing ability is only logged. The ship still sails, and FireActiveAbility tests the
    // pointer again.
    if (!ActiveAbilityComp)
        Log::Error("There is no ability component on ship {}", ID);
}

void Ship::OnWarmupEnd() {
    GameManager::Instance()->CheckLocaleQuest();
}

void Ship::OnEndGame() {
    // Only triggers on the ship's own object are switched off; solid colliders and those on
    // children are left alone.
    for (Collider* collider : Self().GetAll<Collider>())
        if (collider->IsTrigger)
            collider->SetEnabled(false);
}

void Ship::ResumeBattleTick() {
    // Stopping the old routine first keeps a single loop alive. With two, Sail would run twice a
    // frame.
    BattleTickCoroutine.Stop();
    BattleTickCoroutine = StartRoutine(BattleTick());
}

Routine Ship::BattleTick() {
    while (!GameManager::HasGameEnded()) {
        // Guarded, so that a fault in a screen or an item cannot take the helm away for the rest of the run.
        if (!GameManager::GameIsPaused())
            Guarded(this, [&] { Sail(); });
        // Stands outside the pause test, so that a paused game still gives up the frame instead of
        // spinning here.
        co_await NextFrame();
    }
}

void Ship::Sail() {
    // Steering goes in whole steps: an axis reading of 0.4 rounds to 0 and one of 0.6 to 1.
    Turn(RoundToInt(Input::Axis("Horizontal")));
    ReadScreenButtons();
    if (Input::Pressed("Ship Ability"))
        FireActiveAbility();
    if (!Dead)
        RefreshTargetDistances();
    ReadSlotButtons();
    if (Input::Pressed("Interact"))
        Interact();
    // Comes last, after this frame's turn and any ability fired in it.
    MotorComponent()->ProcessMove();
}

void Ship::Turn(int direction) {
    BoatMotor& motor = *MotorComponent();
    if (!GameManager::GameIsPaused() && motor.ShouldProcessMove && motor.CanMove)
        motor.Turn(static_cast<float>(direction));
}

void Ship::FireActiveAbility() {
    if (ActiveAbilityComp)
        ActiveAbilityComp->TryFireActiveAbility();
}

void Ship::PassiveAbilityTick() {
    Log::Info("Updating passive ability.");
}

void Ship::ReadSlotButtons() {
    const auto read = [&](std::string_view button, E_SLOT_TYPE slotType) {
        if (Input::Pressed(button) || Input::Released(button))
            ActivateSlot(slotType, Input::Pressed(button));
    };
    read("Activate Slot 1", E_SLOT_TYPE::ACTIVE);
    read("Activate Slot 2", E_SLOT_TYPE::SUMMON);
}

void Ship::ActivateSlot(E_SLOT_TYPE slotType, bool isPressed) {
    // Only the first slot of a type answers to a button. An item that is still cooling down hears
    // of neither press nor release.
    const Ref<ShipItem> item = GetItemByTag(slotType, 0);
    if (item && item->CooldownTimer <= 0)
        item->OnOwningSlotPressed(isPressed);
}

void Ship::Interact() {
    const Vec3 position = Self().Position();
    // The place whose ring the ship is in is the one on offer, however far its shore or buildings lie: a cove's
    // ring reaches well out over its bay.
    Ref<Interaction> offered;
    // Where rings overlap, the nearest place wins, and at equal distance the one found first.
    // Squared distances give the same order without a square root.
    for (const Ref<Interaction>& interaction : Scene::FindAll<Interaction>())
        if (interaction->HoldsPlayer() && interaction->IsEnabled() &&
            (!offered || SqrDistance(interaction->GetFollowTransform().Position(), position) <
                             SqrDistance(offered->GetFollowTransform().Position(), position)))
            offered = interaction;
    if (offered) {
        offered->OnInteract();
        return;
    }
    // Reached only when no ring holds the ship. The solids around it are tried from the nearest
    // outwards, and the first with an interaction ends the search, so one key press triggers at
    // most one.
    auto near = Physics::OverlapSphere(position, InteractionRadius, AllLayers, Physics::NoLimit, Triggers::Ignore);
    std::ranges::stable_sort(near, {},
                             [&](Collider* solid) { return SqrDistance(solid->Self().Position(), position); });
    for (Collider* solid : near)
        if (const Ref<Interaction> interaction = GetInteractable(solid->Self())) {
            interaction->OnInteract();
            return;
        }
}

} // namespace skerrow
