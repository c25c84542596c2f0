#pragma once

#include "game/hud/bars/SlidingPanel.h"

namespace skerrow {

class Grid;
class Label;
class UIBossHealthbar;

/// The panel with a boss's name and health bars.
class BossHealthbarAnimController : public SlidingPanel {
    REFLECTED(BossHealthbarAnimController);

public:
    static constexpr std::string_view WIDE_BG_SPRITE_NAME = "BOSS_HealthBackground_1";
    static constexpr std::string_view NARROW_BG_SPRITE_NAME = "BOSS_HealthBackground_2";

    Ref<Label> BossNameText;
    Ref<Grid> HealthbarContainer;

    void SetNameText(std::string_view text);
    void SetBGSprite(std::string_view spriteName);
    void ShowWideBGSprite() { SetBGSprite(WIDE_BG_SPRITE_NAME); }
    void ShowNarrowBGSprite() { SetBGSprite(NARROW_BG_SPRITE_NAME); }
    /// The bars share the panel's width.
    Ref<UIBossHealthbar> AddBar(const UIBossHealthbar& prefab);
    void DestroyBars();

protected:
    void OnEnable() override;
};

} // namespace skerrow
