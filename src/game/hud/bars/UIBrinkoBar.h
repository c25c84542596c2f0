#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Sprite;

/// A bar over something at sea, whose colour follows its fill.
class UIBrinkoBar : public Component {
    REFLECTED(UIBrinkoBar);

public:
    Ref<Sprite> Value;
    Color FullBarColor = Color::Green;
    Color EmptyBarColor = Color::Red;

    virtual float GetBarPercent() const = 0;
    virtual void UpdateBar();
    /// Activates the bar and fades it in.
    void Appear();

protected:
    void ShowPercent(float percent);
};

} // namespace skerrow
