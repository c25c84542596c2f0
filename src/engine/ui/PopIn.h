#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Fades and swells the widget on its object into view each time it is shown, in real time. It leaves the widget's
/// Alpha to others.
class PopIn : public Component {
    REFLECTED(PopIn);

public:
    float Duration = 0.18f;
    /// At 1 the object's scale is left alone.
    float StartScale = 0.88f;

    /// The scale it swells to, and keeps once shown; 1 unless something fits the widget to the screen.
    void SetRestScale(float scale);

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void Show();

    float Progress = 0;
    float RestScale = 1;
    bool Fitted = false;
};

} // namespace skerrow
