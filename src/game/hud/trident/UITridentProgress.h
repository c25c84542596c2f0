#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Label;

/// The count of glow balls on the trident's slot, which glows once the trident can be raised.
class UITridentProgress : public Component {
    REFLECTED(UITridentProgress);

public:
    Ref<Label> ProgressText;
    /// Collected so far.
    int BeginValue = 0;
    /// Needed.
    int EndValue = 1;
    Event<> OnProgressUpdatedEvent;
    /// Raised by every increment once the count is full, one of nothing included.
    Event<> OnProgressCompletedEvent;

    /// 0 to 1; 0 while nothing is needed.
    float ProgressValue() const;
    /// "48 / 50".
    std::string ProgressString() const;

    void Initialize(int begin, int end);
    void Increment(int value);
    void TurnOnGlowUI();

private:
    void ShowProgress() const;
};

} // namespace skerrow
