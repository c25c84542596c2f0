#pragma once

#include "game/hud/tutorial/BrinkoGraphicWindow.h"
#include "game/hud/tutorial/BrinkoToolTip.h"

namespace skerrow {

/// A profile's tutorial windows, which carry their own flags. It holds none until Initialize.
class SavedTutorialWindowData {
public:
    /// Does nothing the second time.
    void Initialize();

    const std::vector<std::unique_ptr<BrinkoGraphicWindow>>& Menus() const { return Windows; }
    BrinkoGraphicWindow* GetWindow(E_GRAPHIC_WINDOW_TYPE type) const;
    bool GetHasShown(E_GRAPHIC_WINDOW_TYPE type) const;
    bool GetHasQueued(E_GRAPHIC_WINDOW_TYPE type) const;
    bool AllWindowsShown() const;

    void SetHasShown(E_GRAPHIC_WINDOW_TYPE type, bool shown);
    void SetHasQueued(E_GRAPHIC_WINDOW_TYPE type, bool queued);
    void ResetAllWindows();

private:
    std::vector<std::unique_ptr<BrinkoGraphicWindow>> Windows;
};

/// A profile's tool tips, which carry their own counts. It holds none until Initialize.
class SavedToolTipData {
public:
    /// Does nothing the second time.
    void Initialize();

    const std::vector<std::unique_ptr<BrinkoToolTip>>& ToolTips() const { return ToolTipMenus; }
    BrinkoToolTip* GetToolTip(ToolTipType type) const { return Named(type.Name); }
    int GetTimesShown(ToolTipType type) const;
    bool AllToolTipsShown() const;

    void SetTimesShown(std::string_view name, int amount);
    Ref<UIToolTipBasic> TryShowToolTip(ToolTipType type);
    void ResetAllToolTips();

private:
    BrinkoToolTip* Named(std::string_view name) const;

    std::vector<std::unique_ptr<BrinkoToolTip>> ToolTipMenus;
};

} // namespace skerrow
