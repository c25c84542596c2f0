#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/interaction/PointerListener.h"

namespace skerrow {

class ImageWidget;

/// Shows a value from 0 to 1 along the widget on its object: left to right, or top to bottom.
class ProgressBar : public Component {
    REFLECTED(ProgressBar);

public:
    /// Gets the value as its fill.
    Ref<ImageWidget> Fill;
    /// Moves along the bar and stays inside it.
    Ref<Widget> Thumb;
    bool Vertical = false;
    Event<float> OnChange;

    float GetValue() const { return Value; }
    /// Clamps the value, and raises OnChange if it differs.
    void SetValue(float value);
    void SetSilently(float value);

protected:
    void OnLateUpdate() override { Show(); }
    virtual void Show();

    int Along() const { return Vertical ? 1 : 0; }
    /// The places of the thumb's centre at 0 and at 1, along the bar in this object's space.
    std::pair<float, float> Travel() const;

private:
    float Value = 0;
};

/// A bar that the pointer and the arrows can set.
class Slider : public ProgressBar, public PointerListener {
    REFLECTED(Slider);

public:
    /// How far an arrow moves it.
    float KeyStep = 0.05f;
    Event<> OnDragFinished;

    void OnPress(bool isPressed) override;
    void OnDrag(Vec2 delta) override;
    bool KeepsDrag() const override { return IsEnabled(); }
    bool OnArrow(Key arrow) override;

protected:
    void OnCreate() override;

private:
    std::optional<float> PointerPlace() const;
    void FollowPointer();

    /// From the thumb's centre to where it was taken hold of.
    float Grip = 0;
};

/// A slider whose thumb is as long as the share of a scroll view's content that is in sight.
class ScrollBar : public Slider {
    REFLECTED(ScrollBar);

public:
    /// At 1 the bar is hidden.
    float Coverage = 1;

protected:
    void Show() override;
};

} // namespace skerrow
