#pragma once

#include "game/hud/messages/FloatingTexts.h"

namespace skerrow {

/// Floating texts that jump to their places, a unit above the player's ship.
class BrinkoHUDText : public FloatingTexts {
    REFLECTED(BrinkoHUDText);

public:
    bool RelativeToPlayer = true;

protected:
    std::optional<Vec3> PointOver(Vec3 ship) const override;
    float Stack(Label& label, float height) const override;
};

/// Floating texts that glide to their places, over the player's ship.
class UIBrinkoHUDText : public FloatingTexts {
    REFLECTED(UIBrinkoHUDText);

protected:
    std::optional<Vec3> PointOver(Vec3 ship) const override { return ship + Offset; }
    float Stack(Label& label, float height) const override;
};

/// Shows the gold that is picked up.
class UIBrinkoHUDText_Gold : public UIBrinkoHUDText {
    REFLECTED(UIBrinkoHUDText_Gold);

protected:
    void OnCreate() override;
};

/// Shows the goods that are picked up.
class UIBrinkoHUDText_Goods : public UIBrinkoHUDText {
    REFLECTED(UIBrinkoHUDText_Goods);

protected:
    void OnCreate() override;
};

/// Shows its template, without text, whenever a mission moves on.
class UIBrinkoHUDText_MissionProgress : public UIBrinkoHUDText {
    REFLECTED(UIBrinkoHUDText_MissionProgress);

protected:
    void OnFirstFrame() override;

private:
    void Listen();
};

} // namespace skerrow
