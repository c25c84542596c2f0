/*
 * Shows one prize on a wheel segment, pays it out and runs the two animations around a win.
 * SetNewReward stores the prize and redraws icon and name through UpdatePrizeUI, which leaves the
 * amount hidden until UpdateAmountHolderActive is called. PlayPrizeEffects and
 * PlayGetNewPrizeEffect are coroutines whose waits are matched by hand to the tweens they start,
 * so the durations below have to be changed together.
 */
#include "game/progression/wheel/BrinkoPrizeWheelPart.h"

#include "engine/animation/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/helpers/ColorExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolIds.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/layout/BrinkoWarpText.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

REFLECT(BrinkoPrizeWheelPart, Component, FIELDS(AmountHolder, SpriteComp, RewardText, RewardAmountText));

namespace {

constexpr float GrowInSeconds = 0.5f;
constexpr float EffectsSeconds = 5;
constexpr float LeastShowSeconds = 3;
constexpr float SwellScale = 1.5f;
constexpr float SwellSeconds = 0.35f;
// Counted from the start of the swell, not its end: the segment stands at full swell for 0.7 -
// 0.35 = 0.35 seconds. It has to stay above SwellSeconds, or the settling starts before the swell
// is done.
constexpr float SwellHoldSeconds = 0.7f;
constexpr float SettleSeconds = 0.1f;
constexpr float AmountDelay = 0.15f;
constexpr float NewPrizeSparkleOffset = -40;

/// Places a pooled effect on the icon, lets it go at unit scale and plays it.
void Release(ParticleEmitter& particles, const SceneObject& on, int layer, Vec3 offset) {
    SceneObject& effect = particles.Self();
    // Parented to the icon first, so that the offset is measured from the icon.
    effect.SetParent(const_cast<SceneObject*>(&on), Keep::LocalPose);
    effect.SetLocalPosition(offset);
    effect.SetLayerOfTree(layer);
    // Under the screen rather than the segment, which shrinks and hides while the effect plays.
    effect.SetParent(&const_cast<SceneObject&>(on).Root());
    // Set after the move to the root, so that unit scale is relative to the root and not to the
    // segment.
    effect.SetLocalScale(Vec3(1));
    effect.SetActive(true);
    particles.Play();
    Stash(effect, EffectsSeconds);
}

} // namespace

SceneObject* BrinkoPrizeWheelPart::Text() const {
    return RewardText ? &RewardText->Self() : nullptr;
}

SceneObject* BrinkoPrizeWheelPart::Sprite() const {
    return SpriteComp ? &SpriteComp->Self() : nullptr;
}

void BrinkoPrizeWheelPart::SetNewReward(Held<BrinkoPrize> prize) {
    if (!prize)
        return;
    Prize = std::move(prize);
    UpdatePrizeUI(Prize.Get());
}

// Draws the given prize without storing it; null blanks the icon, name and amount.
void BrinkoPrizeWheelPart::UpdatePrizeUI(const BrinkoPrize* prize) {
    if (SpriteComp)
        SpriteComp->Image = prize ? prize->SpriteName() : std::string();
    if (RewardText) {
        if (prize)
            RewardText->SetText(prize->GetPrizeText(), prize->PrizeCurve());
        else
            RewardText->SetText({});
        // Common prizes, like an empty segment, get white instead of a rarity colour.
        if (auto* label = RewardText->Self().Get<Label>())
            label->Tint =
                !prize || prize->Rarity == E_ITEM_RARITY::COMMON ? Color::White : GetRarityColor(prize->Rarity);
    }
    if (RewardAmountText && !prize)
        RewardAmountText->Text.clear();
    // Hidden even when there is a prize, so a caller that wants the amount seen calls
    // UpdateAmountHolderActive afterwards.
    SetActiveIfPresent(AmountHolder, false);
}

void BrinkoPrizeWheelPart::UpdateAmountHolderActive() {
    if (!AmountHolder)
        return;
    if (!Prize)
        return AmountHolder->SetActive(false);
    const std::string amount = Prize->GetPrizeAmountText();
    if (RewardAmountText)
        RewardAmountText->Text = amount;
    // A prize with no amount text hides the whole holder, not just the label.
    AmountHolder->SetActive(!amount.empty());
}

void BrinkoPrizeWheelPart::EnableText() {
    SetActiveIfPresent(RewardText, true);
    SetActiveIfPresent(RewardAmountText, true);
}

void BrinkoPrizeWheelPart::DisableText() {
    SetActiveIfPresent(RewardText, false);
    SetActiveIfPresent(RewardAmountText, false);
}

// Prize stays set afterwards, so each further call pays and reports it again.
void BrinkoPrizeWheelPart::GivePrize() {
    if (!Prize)
        return;
    Prize->GivePrize();
    BrinkoAnalyticsManager::PrizeAcquired(Prize->PrizeID());
}

void BrinkoPrizeWheelPart::PlayPooledSparkle(int poolId, Vec3 offset) {
    // The icon is checked here because Release takes it by reference. With no manager, icon or
    // pooled effect, the sparkle is skipped silently.
    if (!BrinkoObjectManager::Instance || !Sprite())
        return;
    if (const Ref<ParticleEmitter> sparkle =
            BrinkoObjectManager::Instance->GetUI<ParticleEmitter>(static_cast<E_POOL_UI>(poolId)))
        Release(*sparkle, *Sprite(), Self().Layer(), offset);
}

Routine BrinkoPrizeWheelPart::PlayPrizeEffects(Ref<SceneObject> lookTransform) {
    UpdateAmountHolderActive();
    // Held in the coroutine across its waits, so the wait at the end polls the same showers that
    // were played, even if Prize is replaced meanwhile.
    BrinkoPrize::ParticleList particles = Prize ? Prize->GetPrizeParticles() : BrinkoPrize::ParticleList{};
    Self().SetLocalScale(Vec3(0.1f));
    // Eased out rather than overshooting: grown past its size, the prize's name would rise into "You won" above it.
    ScaleTween::Start(Self(), GrowInSeconds, Vec3(1)).Ease = Easing::Out;
    // As long as the tween, so that sound and showers start once the segment has its full size.
    co_await Seconds(GrowInSeconds);
    if (Prize)
        Prize->PlayRewardSound();
    PlayPooledSparkle(ToInt(E_POOL_UI::PURCHASE_NEW_ITEM), Vec3(0));
    for (const Ref<ParticleEmitter>& shower : particles) {
        if (!shower || !Sprite())
            continue;
        SceneObject& effect = shower->Self();
        effect.SetParent(Sprite(), Keep::LocalPose);
        effect.SetLocalPosition(Vec3(0));
        effect.SetLayerOfTree(Self().Layer());
        if (lookTransform) {
            // Aimed while still centred on the icon. The half turn has to follow LookAt, which
            // would otherwise overwrite it.
            effect.LookAt(lookTransform->Position());
            effect.Rotate(Vec3(0, 180, 0));
        }
        effect.SetParent(&Self().Root());
        effect.SetLocalScale(Vec3(1));
        effect.SetActive(true);
        shower->Play();
        Stash(effect, EffectsSeconds);
    }
    // A floor on the display time: a prize without showers passes the next wait at once, yet is
    // still shown for 0.5 + 3 seconds in all.
    co_await Seconds(LeastShowSeconds);
    co_await Until([&particles] {
        return std::ranges::none_of(particles,
                                    [](const Ref<ParticleEmitter>& shower) { return shower && shower->IsPlaying(); });
    });
    co_await NextFrame();
}

Routine BrinkoPrizeWheelPart::PlayGetNewPrizeEffect(Held<BrinkoPrize> newPrize) {
    // Shrunk to nothing before the prize is swapped, so the change of icon is not seen.
    Self().SetLocalScale(Vec3(0));
    SetNewReward(std::move(newPrize));
    DisableText();
    ScaleTween::Start(Self(), SwellSeconds, Vec3(SwellScale)).Ease = Easing::Out;
    co_await Seconds(SwellHoldSeconds);
    ScaleTween::Start(Self(), SettleSeconds, Vec3(1))
        .Then({this,
               [this] {
                   PlaySoundEffect(E_GAME_SFX::WHEEL_NEW_ITEM);
                   EnableText();
                   PlayPooledSparkle(ToInt(E_POOL_UI::WHEEL_NEW_ITEM), Vec3(NewPrizeSparkleOffset, 0, 0));
               }})
        .ThenRemove();
    // The amount follows 0.15 seconds after the settling ends, 0.95 seconds after the start: 0.7 +
    // 0.1 + 0.15.
    co_await Seconds(SettleSeconds + AmountDelay);
    UpdateAmountHolderActive();
}

} // namespace skerrow
