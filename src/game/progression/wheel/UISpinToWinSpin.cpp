#include "game/progression/wheel/UISpinToWin.h"

#include "engine/base/Math.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Time.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/wheel/BrinkoPrizeWheelHinge.h"
#include "game/progression/wheel/BrinkoPrizeWheelPart.h"
#include "game/progression/wheel/BrinkoPrizeWheelStriker.h"
#include "game/services/audio/BrinkoAudioManager.h"

#include <cmath>

namespace skerrow {

void UISpinToWin::StartSpin() {
    BlockInput(true);
    if (IsSpinning)
        return;
    PlayButtonPush();
    // The spin is spent and saved as the wheel starts, before its prize is known: a game closed mid-spin loses that
    // spin, but closing on a prize the player does not like cannot buy another go.
    if (PlayerProfile* profile = PlayerProfile::LoadedProfile.Get()) {
        profile->DecrementNumSpins();
        PlayerProfile::SaveProfile();
    }
    IsSpinning = true;
    if (Striker)
        Striker->SetWheelSpinning(true);
    if (WheelHinge) {
        WheelHinge->UseMotor = true;
        WheelHinge->MotorSpeed = SpinSpeed;
    }
    StartRoutine(Spin());
}

Routine UISpinToWin::Spin() {
    if (WheelHinge)
        WheelHinge->AngularDrag = 0;
    co_await Seconds(MotorDelayRange.GetRandom());
    if (WheelHinge)
        WheelHinge->UseMotor = false;
    const float maxTime = TimeToEndDragRange.GetRandom();
    for (float t = 0; WheelHinge && t < maxTime && std::abs(WheelHinge->AngularVelocity) > MaxSpeed;
         t += Time::Delta()) {
        WheelHinge->AngularDrag = Clamp01(t / maxTime) * EndDrag;
        co_await NextFrame();
    }
    if (WheelHinge)
        WheelHinge->AngularDrag = EndDrag;
    IsSpinning = false;
    if (Striker)
        Striker->SetWheelSpinning(false);
    co_await ResetToMiddle();
    co_await GivePrizeFromWheel();
}

Routine UISpinToWin::ResetToMiddle() {
    if (!WheelHinge)
        co_return;
    WheelHinge->AngularVelocity = 0;
    co_await NextPhysicsStep();
    WheelHinge->UpdateStriker();
    const float angle = Striker ? Striker->GetAngle() : 0;
    // Wrapped, never mirrored, so that a turn of -30 stays on the segment that it showed.
    const float start = WheelHinge->Angle() - 360.0f * std::floor(WheelHinge->Angle() / 360.0f);
    const float target = start + angle;
    for (float t = 0; t < ResetToCenterSpeed; t += Time::Delta()) {
        WheelHinge->SetAngle(Lerp(start, target, t / ResetToCenterSpeed));
        co_await NextFrame();
    }
    WheelHinge->SetAngle(target);
    co_await NextPhysicsStep();
    WheelHinge->AngularVelocity = 0;
    co_await NextFrame();
}

Routine UISpinToWin::GivePrizeFromWheel() {
    ShowWatchAdButton();
    RefreshWheelParts();
    const Ref<BrinkoPrizeWheelPart> won = Striker ? Striker->WheelPrize : nullptr;
    if (won) {
        won->GivePrize();
        if (const Held<BrinkoPrize> prize = won->GetPrize()) {
            won->Self().SetActive(false);
            won->Self().SetLocalScale(Vec3(0));
            if (WinParticle) {
                WinParticle->Self().SetActive(true);
                WinParticle->Play();
            }
            SetActiveIfPresent(SelectedPrizeBG, true);
            if (SelectedPrizePart) {
                SelectedPrizePart->Self().SetActive(true);
                SelectedPrizePart->SetNewReward(prize);
                co_await SelectedPrizePart->PlayPrizeEffects(LookTransform);
                SelectedPrizePart->Self().SetActive(false);
            }
            SetActiveIfPresent(SelectedPrizeBG, false);
            co_await NextFrame();
            const std::vector<Held<BrinkoPrize>> prizes = SegmentPrizes();
            if (won) {
                won->Self().SetActive(true);
                co_await won->PlayGetNewPrizeEffect(PrizeGenerator.GetRandomPrize(prizes, RarityBelow(prize->Rarity)));
            }
            prize->PostPrizeGiven();
        }
    }
    RefreshWheelParts();
    // The wheel as it now stands, so that a game closed here neither shows the old prize nor loses a paid upgrade.
    StorePrizes();
    PlayerProfile::SaveProfile();
    BlockInput(false);
}

} // namespace skerrow
