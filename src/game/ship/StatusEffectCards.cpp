/*
 * Supplies the texts and figures with which cards present status effects. A fixed table gives each
 * kind its name, description and icon, while GetStatusEffectDescription formats the numbers of one
 * particular entry. The lookups by kind all go through GetEffectByType and fall back on a default
 * entry, so a missing kind yields zeros and not an error. Nothing here touches a running effect.
 */
#include "game/ship/StatusEffect.h"

#include "engine/base/Lists.h"

namespace skerrow {
namespace {

using enum E_STATUS_EFFECT;

// GetStatusEffectInfo uses the enum's value as the index, so the rows must keep the enum's order,
// from DOT at 0 to CRITICAL_DAMAGE at 11. A new kind needs its row at the matching place and a
// larger array size.
const std::array<StatusEffectInfo, 12> Infos{{
    {DOT, "Damage over Time", "Does damage over time", "DamageOverTime"},
    {SLOW, "Slow", "Slows the target's movement", "Slow"},
    {STOP, "Stop", "Stops the target's movement", "Stop"},
    {SPLASH, "Splash", "Damages in radius", "Splash"},
    {SPREAD, "Spread", "Effect spreads on touch", "Spread"},
    {BOUNCE, "Bounce", "Chains to other targets", "Bounce"},
    {KNOCKBACK, "Knockback", "Pushes the target in direction it was hit", "Knockback"},
    {TARGET_TOWERS, "Targets Only Towers", "Cannot target ships or fliers", "Towers"},
    {TARGET_SHIPS, "Targets Only Ships", "Cannot target towers or fliers", "Ships_Only"},
    {STUN, "Stun", "Stuns targets", "Ships_Only"},
    {BERSERK, "Berserk", "Berserk targets", "Berserk"},
    {CRITICAL_DAMAGE, "Critical Damage", "Deals bonus damage", "Critical"},
}};

/// Seven digits, so that 0.3 x 100 reads 30 and not 30.000002.
std::string Figure(float value) {
    return fmt::format("{:.7g}", value);
}

} // namespace

std::span<const StatusEffectInfo> StatusEffect::AllStatusEffects() {
    // The span views the static table, so it stays valid after the call.
    return Infos;
}

const StatusEffectInfo& StatusEffect::GetStatusEffectInfo(E_STATUS_EFFECT effect) {
    // NONE is -1, which becomes a huge index on conversion, and the bounds check of at() turns
    // that into an exception.
    return Infos.at(ToInt(effect));
}

std::string StatusEffect::GetStatusEffectName(const StatusEffectData& data) {
    return GetStatusEffectInfo(data.Effect).Name;
}

// Returns a copy, so the result does not depend on the list living on. Later entries of the same
// kind are ignored.
std::optional<StatusEffectData> StatusEffect::GetEffectByType(const StatusEffectList& effectData,
                                                              E_STATUS_EFFECT effect) {
    const auto* found = FindIf(effectData, [&](const StatusEffectData& data) { return data.Effect == effect; });
    return found ? std::optional(*found) : std::nullopt;
}

float StatusEffect::GetRadiusByType(const StatusEffectList& effectData, E_STATUS_EFFECT effect) {
    return GetEffectByType(effectData, effect).value_or(StatusEffectData()).Radius;
}

float StatusEffect::GetDurationByType(const StatusEffectList& effectData, E_STATUS_EFFECT effect) {
    // Whole seconds, converted for callers that reckon in floats.
    return static_cast<float>(GetEffectByType(effectData, effect).value_or(StatusEffectData()).Duration);
}

// Duration times damage over interval: 5 seconds of 10 damage every 0.5 seconds gives 50 / 0.5 =
// 100. StatusEffectTick, which skips t = 0, deals nine ticks of that, or 90. Without a DOT the
// default entry makes it 0.
int StatusEffect::GetTotalDamageOverTime(const StatusEffectList& effectData) {
    const StatusEffectData dot = GetEffectByType(effectData, DOT).value_or(StatusEffectData());
    // The same fallback as in StatusEffectTick, which here also prevents a division by zero.
    const float interval = dot.DamageInterval > 0 ? dot.DamageInterval : 1;
    return RoundToInt(static_cast<float>(dot.Duration * dot.DamagePerSecond) / interval);
}

// Each kind shows only the fields that matter to it, so a field set on an entry of another kind
// does not appear. Fractions are scaled to percent and passed through Figure; whole numbers go in
// as they are.
std::string StatusEffect::GetStatusEffectDescription(const StatusEffectData& data) {
    switch (data.Effect) {
    case DOT:
        return fmt::format("<line-height=10%><align=left>Damage</align>\n"
                           "<line-height=60%><align=right>{0}</align>\n"
                           "<line-height=90%><align=right><size=60%>per second</size></align>\n"
                           "<line-height=20%><align=left>Duration</align>\n"
                           "<line-height=60%><align=right>{1}</align>\n"
                           "<align=right><size=60%>seconds</size></align>",
                           data.DamagePerSecond, data.Duration);
    // The penalty is stored as a positive fraction and shown as a loss: 0.3 reads -30%.
    case SLOW:
        return fmt::format("<line-height=20%><align=left>Reduces Speed</align>\n"
                           "<line-height=90%><align=right>{0}%</align>\n"
                           "<line-height=20%><align=left>Duration</align>\n"
                           "<line-height=60%><align=right>{1}</align>\n"
                           "<align=right><size=60%>seconds</size></align>",
                           Figure(data.SlowPenalty * -100), data.Duration);
    // Has no penalty field to read, so a fixed -100 fills the place that the penalty has for a
    // SLOW.
    case STOP:
        return fmt::format("<line-height=10%><align=left>Reduces Speed</align>\n"
                           "<line-height=90%><align=right>{0}%</align>\n"
                           "<line-height=10%><align=left>Duration</align>\n"
                           "<line-height=60%><align=right>{1}</align>\n"
                           "<align=right><size=60%>seconds</size></align>",
                           -100, data.Duration);
    // The rim's factor comes before the centre's: a falloff of 0.25 to 1 reads "25% - 100%".
    case SPLASH:
        return fmt::format("<line-height=20%><align=left>Radius</align>\n"
                           "<line-height=90%><align=right>{0}</align>\n"
                           "<line-height=20%><align=left>Falloff</align>\n"
                           "<align=right>{1}% - {2}%</align>",
                           Figure(data.Radius), Figure(data.DamageFalloff.RangeStart * 100),
                           Figure(data.DamageFalloff.RangeEnd * 100));
    case SPREAD:
        return fmt::format("<line-height=20%><align=left>Radius</align>\n"
                           "<line-height=90%><align=right>{0}</align>\n"
                           "<line-height=20%><align=left>Duration</align>\n"
                           "<line-height=60%><align=right>{1}</align>\n"
                           "<align=right><size=60%>seconds</size></align>",
                           Figure(data.Radius), data.Duration);
    // The loss of damage at each bounce, DamageReduction, is not mentioned on the card.
    case BOUNCE:
        return fmt::format("<line-height=20%><align=left>Damage</align>\n"
                           "<line-height=60%><align=right>{0}</align>\n"
                           "<align=right><size=60%>per second</size></align>\n"
                           "<line-height=20%><align=left>Targets</align>\n"
                           "<line-height=90%><align=right>{1}</align>\n"
                           "<line-height=20%><align=left>Distance</align>\n"
                           "<align=right>{2}</align>",
                           data.DamagePerSecond, data.BounceTargets, Figure(data.BounceDistance));
    // A chance of 0.15 reads "15% chance"; the strength of the push is left out.
    case KNOCKBACK: return fmt::format("{}% chance to push an enemy when hit.", Figure(data.PushChance * 100));
    // This kind and the next three have fixed sentences that use nothing from the entry but its
    // kind.
    case TARGET_TOWERS: return "Will not target ships, fliers, sea creatures.";
    case TARGET_SHIPS: return "Will not target towers, fliers, sea creatures.";
    case STUN: return "Sucks target ships towards center.";
    case BERSERK: return "Target will attack enemies.";
    // Only the chance is a percentage; the multiplier is printed as it stands, so 0.2 and 1.5 read
    // "20% chance to do 1.5 x damage."
    case CRITICAL_DAMAGE:
        return fmt::format("{}% chance to do {} x damage.", Figure(data.CriticalHitInfo.CritChance * 100),
                           Figure(data.CriticalHitInfo.CritMultiplier));
    // NONE ends here with an empty text, whereas GetStatusEffectInfo throws for it.
    default: return {};
    }
}

} // namespace skerrow
