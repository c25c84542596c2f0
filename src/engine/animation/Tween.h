#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Easing.h"
#include "engine/animation/Playhead.h"

namespace skerrow {

/// Changes something over a time. It plays while it is enabled, and disables itself when it finishes.
/// This class changes nothing, and so serves as a plain delay. The kinds are in Tweens.h.
class Tween : public Animated {
    REFLECTED(Tween);

public:
    float Duration = 1;
    /// Waited before each run.
    float Delay = 0;
    Easing Ease = Easing::Linear;
    Playback Wrap = Playback::Once;
    bool UsesRealTime = true;
    Event<> OnFinished;

    /// Both carry on from where the tween stands.
    void PlayForward();
    void PlayReverse();
    /// Goes back to the beginning and shows it, without starting or stopping.
    void Reset();
    /// Resets and plays forward.
    void Restart();

    /// Sets what to call, after `OnFinished`, whenever the tween finishes.
    Tween& Then(Callback<> callback);
    /// Destroys the component when it finishes, unless a callback has started it again.
    Tween& ThenRemove();

    /// From 0 to 1, before easing.
    float Progress() const { return Head.Phase(); }

protected:
    void Animate() override;
    /// `amount` is the eased progress, which may overshoot.
    virtual void Show(float /*amount*/) {}

    /// The object's tween of a kind, added if there is none, ready to run once, without its old callbacks.
    template <class Kind>
    static Kind& Afresh(SceneObject& object, float duration) {
        Kind* tween = nullptr;
        for (Component* component : object.Components())
            if (!tween && !component->IsDoomed())
                tween = As<Kind>(component);
        if (!tween)
            tween = &object.Add<Kind>();
        tween->Renew(duration);
        return *tween;
    }

private:
    void Renew(float duration);
    void Finish();

    Playhead Head;
    float Waited = 0;
    bool IsReversed = false;
    bool RemovesItself = false;
    Callback<> Sequel;
};

} // namespace skerrow
