/*
 * Hooks the tutorial windows to events of the ship and takes them off again once they have served.
 * The combat window waits for the first gathering that finds a target. The damage windows run as a
 * chain, HEALTH and then REPAIR_MESSAGE, after which EndDamageTutorial unsubscribes.
 */
#include "game/ship/Ship.h"

#include "game/core/BrinkoStatics.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/DamageCondition.h"

namespace skerrow {
namespace {

constexpr float CombatTutorialDelay = 1;
constexpr float RepairTutorialDelay = 0.5f;

} // namespace

void Ship::AddTutorialSteps() {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!profile)
        return;
    if (!profile->HasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE::COMBAT))
        CombatTutorialEvent.Add(this, &Ship::ShowCombatTutorial);
    if (DamageConditionComp && profile->IsFirstPlay && profile->PlayerLevel <= BrinkoStatics::MAX_LEVEL_TURORIAL)
        DamageConditionComp->OnConditionReached.Add(this, &Ship::ShowDamageTutorial);
}

void Ship::ShowCombatTutorial() {
    // GatherTargets raises the event for an empty list too; the handler then stays on for the next
    // one.
    if (CurrentTargets.empty())
        return;
    // Removed before the delay starts, so that another gathering within that second does not queue
    // the window again.
    CombatTutorialEvent.Remove(this, &Ship::ShowCombatTutorial);
    InvokePauseable([] { PlayerProfile::LoadedProfile->TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::COMBAT); },
                    CombatTutorialDelay);
}

void Ship::ShowDamageTutorial(int level, int) {
    if (level < 1)
        return;
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    // Tests the last window first, so the chain resumes where the profile left it: with HEALTH
    // already shown, only the repair window follows, and without the delay.
    if (profile.HasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE::REPAIR_MESSAGE))
        EndDamageTutorial();
    else if (profile.HasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE::HEALTH))
        ShowRepairTutorial();
    else
        profile.TryShowTutorialWindow(
            E_GRAPHIC_WINDOW_TYPE::HEALTH,
            {this, [this] { InvokePauseable(this, &Ship::ShowRepairTutorial, RepairTutorialDelay); }});
}

void Ship::ShowRepairTutorial() {
    PlayerProfile::LoadedProfile->TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::REPAIR_MESSAGE,
                                                        {this, &Ship::EndDamageTutorial});
}

void Ship::EndDamageTutorial() {
    if (DamageConditionComp)
        DamageConditionComp->OnConditionReached.Remove(this, &Ship::ShowDamageTutorial);
}

} // namespace skerrow
