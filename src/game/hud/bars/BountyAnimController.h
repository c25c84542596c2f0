#pragma once

#include "game/hud/bars/SlidingPanel.h"

namespace skerrow {

class Label;

/// The panel that names the hunters who are after the player. It gives way to a boss's.
class BountyAnimController : public SlidingPanel {
    REFLECTED(BountyAnimController);

public:
    Ref<Label> BountyNameText;

    void SetNameText(std::string_view bountyName);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnBountyBarFilled(const std::string& bountyName);
    void OnBossUnaggroed();
    void Withdraw();
};

} // namespace skerrow
