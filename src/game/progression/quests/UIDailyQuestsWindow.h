#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The window round the quest list over the sea, which holds the game still while it is open.
class UIDailyQuestsWindow : public Component {
    REFLECTED(UIDailyQuestsWindow);

public:
    void Open() { Self().SetActive(true); }
    void Close();
    void Toggle();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The pause is lifted only by the window that made it.
    bool PausedByMe = false;
};

} // namespace skerrow
