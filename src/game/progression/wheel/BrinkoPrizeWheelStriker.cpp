/*
 * Remembers the segment last entered and clicks and flicks at pegs. The hinge feeds it: peg hits
 * first, then the segment reached.
 */
#include "game/progression/wheel/BrinkoPrizeWheelStriker.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "game/progression/wheel/BrinkoPrizeWheelPart.h"

namespace skerrow {

REFLECT(BrinkoPrizeWheelStriker, Component,
        FIELDS(OnHitClip, AudioSourceComp, TransformComp, FlickAngle, FlickSeconds));

void BrinkoPrizeWheelStriker::OnSegmentEntered(BrinkoPrizeWheelPart& segment) {
    WheelPrize = &segment;
}

// Ignored unless the wheel is marked as spinning, so other turns make no click and are not
// counted.
void BrinkoPrizeWheelStriker::OnPegHit() {
    if (!IsWheelSpinning)
        return;
    ++PegHits;
    if (AudioSourceComp && OnHitClip)
        AudioSourceComp->PlayOnce(OnHitClip);
    if (TransformComp) {
        // Jumps to the full flick angle, then swings back to rest.
        TransformComp->SetLocalEuler(Vec3(0, 0, FlickAngle));
        RotationTween::Start(*TransformComp, FlickSeconds, Vec3(0)).ThenRemove();
    }
}

float BrinkoPrizeWheelStriker::GetAngle() const {
    if (!WheelPrize)
        return 0;
    const SceneObject& segment = WheelPrize->Self();
    const Vec3 up = segment.Up();
    const Vec3 toStriker = Self().Position() - segment.Position();
    // With no direction to measure, no correction is asked for.
    if (glm::length(up) * glm::length(toStriker) < 1e-15f)
        return 0;
    // Signed about the wheel's axis, so that turning the wheel by it brings the segment's middle under the striker.
    const float across = glm::dot(glm::cross(up, toStriker), segment.Forward());
    // Both arguments carry the same product of lengths, so neither vector needs normalising.
    return glm::degrees(std::atan2(across, glm::dot(up, toStriker)));
}

} // namespace skerrow
