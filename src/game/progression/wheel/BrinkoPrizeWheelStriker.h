#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace skerrow {

class AudioSource;
class BrinkoPrizeWheelPart;

/// The pointer above the prize wheel. It clicks against each peg that the spinning wheel carries past it, and the
/// segment it last entered is the one that pays.
class BrinkoPrizeWheelStriker : public Component {
    REFLECTED(BrinkoPrizeWheelStriker);

public:
    AudioClip OnHitClip;
    Ref<AudioSource> AudioSourceComp;
    /// The part that flicks back at each peg.
    Ref<SceneObject> TransformComp;
    float FlickAngle = 14;
    float FlickSeconds = 0.08f;
    bool IsWheelSpinning = false;
    Ref<BrinkoPrizeWheelPart> WheelPrize;

    void SetWheelSpinning(bool spinning) { IsWheelSpinning = spinning; }
    /// Degrees from the middle of the segment it last entered to the striker: the turn that centres it.
    float GetAngle() const;

    void OnSegmentEntered(BrinkoPrizeWheelPart& segment);
    void OnPegHit();
    /// How many pegs it has clicked against; for the tests.
    int PegHits = 0;
};

} // namespace skerrow
