#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"
#include "game/services/audio/SoundIds.h"
#include "game/ship/StatusEffectData.h"
#include "game/ship/abilities/AbilityStatInfo.h"

namespace skerrow {

class AudioSource;
class Ship;

/// The one ability of a player's ship, beside it on the same object. This base runs the cycle of firing and cooling
/// down, and shows it on the HUD's button; a kind says what firing does.
class ActiveShipAbility : public Component {
    REFLECTED(ActiveShipAbility);

public:
    /// Played on firing in place of OnAbilitySFX.
    Ref<AudioSource> AudioSourceComponent;
    E_GAME_SFX OnAbilitySFX = E_GAME_SFX::ABILITY_RELEASE;
    std::string AbilityName = "Ability Name Here";
    std::string AbilityDescription = "Description of ability goes here";
    IntRange DamageRange;
    float BaseCooldownTime = 10;

    /// Seconds of cooldown left; below 0 once it is over.
    float AbilityTimer = 0;
    /// From firing until the cooldown ends. Every ability begins a run cooling down.
    bool HasFiredActiveAbility = true;
    Ref<Ship> ShipComponent;

    const std::string& GetAbilityName() const { return AbilityName; }
    const std::string& GetAbilityDescription() const { return AbilityDescription; }
    /// Also asked of templates, which have not been created.
    virtual std::vector<AbilityStatInfo> GetStats() const;

    /// A press that comes too early is dropped.
    virtual void TryFireActiveAbility();
    /// True while firing is refused.
    virtual bool WaitForAbilityCheck() const;
    void StartCooldown();
    /// Counts on from the time that is left.
    void ResumeCooldown();

    /// Asks a kind that can be cut short to end, which it does through EndAbility. The cooldown runs on.
    virtual void CancelAbility() { CancelAbilityToken = true; }
    virtual void EndAbility() { CancelAbilityToken = false; }
    /// Undoes lasting effects when the ship is retired.
    virtual void DeactivateAbility() {}
    virtual void OnSetDamage(IntRange damage) { DamageRange = damage; }

    /// One row for each effect, with its duration; also for the ships' animation controllers.
    static void AddEffectStats(std::vector<AbilityStatInfo>& stats, const StatusEffectList& effects);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { StartCooldown(); }

    /// Starts the cooldown and takes one frame. A kind awaits it at the moment when its own cooldown should begin.
    virtual Routine FireAbilityCallback();
    virtual void PlaySFX();
    /// The cooldown has ended.
    virtual void OnAbilityReset() {}
    virtual void ShipComponent_OnKill() { StopAllRoutines(); }

    // Rows for GetStats.
    AbilityStatInfo CooldownStat() const { return {"Cooldown", "", BaseCooldownTime}; }
    static AbilityStatInfo DamageStat(int damage) { return {"Damage", "", static_cast<float>(damage)}; }

    bool CancelAbilityToken = false;

private:
    Routine AbilityCooldownCallback();

    RoutineHandle AbilityRoutine;
};

} // namespace skerrow
