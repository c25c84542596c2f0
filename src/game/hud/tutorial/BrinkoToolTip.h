#pragma once

#include "engine/scene/Ref.h"
#include "game/hud/tutorial/ToolTipType.h"

#include <memory>
#include <vector>

namespace skerrow {

class UIToolTipBasic;

/// Counts how often a profile has seen one kind of tool tip, and opens it while showings remain.
class BrinkoToolTip {
public:
    /// One of every kind, never shown.
    static std::vector<std::unique_ptr<BrinkoToolTip>> CreateAll();

    virtual ~BrinkoToolTip() = default;

    virtual ToolTipType ToolTip() const { return ToolTipType::SHIP; }
    /// The window it opened, if any.
    virtual Ref<UIToolTipBasic> TryShowToolTip();

    bool IsFinished() const { return NumTimesShown >= MAX_TIMES_TO_SHOW(); }
    void Increment() { ++NumTimesShown; }
    void ResetToolTipCount() { NumTimesShown = 0; }

    int NumTimesShown = 0;

protected:
    virtual int MAX_TIMES_TO_SHOW() const { return 1; }
    /// The seconds before a tap may close the window.
    virtual int INTERACT_DELAY() const { return 1; }
};

} // namespace skerrow
