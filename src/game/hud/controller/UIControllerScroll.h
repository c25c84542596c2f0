#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Turns the right stick into single steps for a menu's card carousel: one step per push, repeated every fifth of a
/// second while the stick is held, on each axis by itself.
class UIControllerScroll : public Component {
    REFLECTED(UIControllerScroll);

public:
    bool CanScrollHorizontal = true;
    bool CanScrollVertical = true;
    std::string HorizontalAxis = "Horizontal Scroll Android";
    std::string VerticalAxis = "Vertical Scroll Android";
    /// Also while another screen lies over its own.
    bool AlwaysDetectInput = false;
    /// -1 or +1.
    Event<int> OnScrollHorizontal;
    Event<int> OnScrollVertical;

    void ResetHorizontal() { CanScrollHorizontal = true; }
    void ResetVertical() { CanScrollVertical = true; }

    /// -1, 0 or +1: a push must go past half way to count.
    static int StepOf(float axis);

protected:
    void OnEnable() override;
    void OnUpdate() override;
};

/// Presses the button beside it while the d-pad is pushed left, during play.
class UIDpadInput : public Component {
    REFLECTED(UIDpadInput);

protected:
    void OnUpdate() override;
};

} // namespace skerrow
