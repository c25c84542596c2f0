/*
 * Looks up a profile's tutorial windows and tool tips and passes reads and changes on to them.
 * Each class owns its objects through a list that Initialize fills, and the lookups return plain
 * pointers into it, or null when nothing matches. The other methods build on those lookups, so an
 * unknown window or tip reads as not shown and changes to it are ignored.
 */
#include "game/profile/records/SavedTutorials.h"

#include "engine/base/Lists.h"

namespace skerrow {

void SavedTutorialWindowData::Initialize() {
    // Filling the list again would destroy the windows, with their flags, and leave pointers from
    // GetWindow dangling.
    if (Windows.empty())
        Windows = BrinkoGraphicWindow::CreateAll();
}

BrinkoGraphicWindow* SavedTutorialWindowData::GetWindow(E_GRAPHIC_WINDOW_TYPE type) const {
    const auto* found = FindIf(Windows, [&](const auto& window) { return window->WindowType() == type; });
    return found ? found->get() : nullptr;
}

bool SavedTutorialWindowData::GetHasShown(E_GRAPHIC_WINDOW_TYPE type) const {
    const BrinkoGraphicWindow* window = GetWindow(type);
    return window && window->HasShownWindow;
}

bool SavedTutorialWindowData::GetHasQueued(E_GRAPHIC_WINDOW_TYPE type) const {
    const BrinkoGraphicWindow* window = GetWindow(type);
    return window && window->IsWindowQueued;
}

bool SavedTutorialWindowData::AllWindowsShown() const {
    // True for an empty list, and so before Initialize as well.
    return std::ranges::all_of(Windows, &BrinkoGraphicWindow::HasShownWindow);
}

void SavedTutorialWindowData::SetHasShown(E_GRAPHIC_WINDOW_TYPE type, bool shown) {
    if (BrinkoGraphicWindow* window = GetWindow(type))
        window->HasShownWindow = shown;
}

void SavedTutorialWindowData::SetHasQueued(E_GRAPHIC_WINDOW_TYPE type, bool queued) {
    if (BrinkoGraphicWindow* window = GetWindow(type))
        window->IsWindowQueued = queued;
}

void SavedTutorialWindowData::ResetAllWindows() {
    std::ranges::for_each(Windows, &BrinkoGraphicWindow::Reset);
}

void SavedToolTipData::Initialize() {
    if (ToolTipMenus.empty())
        ToolTipMenus = BrinkoToolTip::CreateAll();
}

BrinkoToolTip* SavedToolTipData::Named(std::string_view name) const {
    // Only the name is compared, so SetTimesShown can find a tip without a ToolTipType.
    const auto* found = FindIf(ToolTipMenus, [&](const auto& tip) { return tip->ToolTip().Name == name; });
    return found ? found->get() : nullptr;
}

int SavedToolTipData::GetTimesShown(ToolTipType type) const {
    const BrinkoToolTip* tip = GetToolTip(type);
    return tip ? tip->NumTimesShown : 0;
}

bool SavedToolTipData::AllToolTipsShown() const {
    // As with the windows, an empty list counts as all shown.
    return std::ranges::all_of(ToolTipMenus, &BrinkoToolTip::IsFinished);
}

void SavedToolTipData::SetTimesShown(std::string_view name, int amount) {
    if (BrinkoToolTip* tip = Named(name))
        tip->NumTimesShown = amount;
}

Ref<UIToolTipBasic> SavedToolTipData::TryShowToolTip(ToolTipType type) {
    BrinkoToolTip* tip = GetToolTip(type);
    // An unknown type gives an empty reference, so the caller must check the result before using
    // it.
    return tip ? tip->TryShowToolTip() : nullptr;
}

void SavedToolTipData::ResetAllToolTips() {
    std::ranges::for_each(ToolTipMenus, &BrinkoToolTip::ResetToolTipCount);
}

} // namespace skerrow
