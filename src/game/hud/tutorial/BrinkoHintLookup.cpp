/*
 * Hands out gameplay tips, as text or as text with a picture, and feeds them to the screens that
 * show them. The lookup assets own the lists and a CurrentIndex; the two components keep no
 * position of their own, so components that refer to the same asset move through it together.
 * DisplayHintOverTime draws at random on a timer, while DisplayHintOnInput steps forwards or
 * backwards on request.
 */
#include "game/hud/tutorial/BrinkoHintLookup.h"

#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(BrinkoHintLookup, Asset, FIELDS(Prefix, Suffix, Hints));
REFLECT_RECORD(HintDisplayInfo, FIELDS(Sprite, Text));
REFLECT(BrinkoHintSpriteLookup, Asset, FIELDS(DisplayHints));
REFLECT(DisplayHintOverTime, Component, FIELDS(HintText, HintLookup, TimeBetweenHints));
REFLECT(DisplayHintOnInput, Component, FIELDS(HintLookup, HintSprite, HintText),
        OPERATIONS(DisplayNextHint, DisplayPreviousHint));

namespace {

/// Which tip comes up changes nothing in a run, so it keeps out of the gameplay stream.
RandomStream hintDraws(0x4817);

} // namespace

// An index outside the list gives Prefix and Suffix alone, which is also what GetUniqueNextHint
// returns for an empty list. The tokens are replaced in the hint only, not in the two ends.
std::string BrinkoHintLookup::GetSanitizedHint(int index) const {
    if (index < 0 || index >= static_cast<int>(Hints.size()))
        return Prefix + Suffix;
    std::string hint = ReplaceAll(ReplaceAll(Hints[index], "<bullet>", "\u2022"), "<break>", "\n");
    return Prefix + hint + Suffix;
}

int BrinkoHintLookup::GetRandomHintIndex() const {
    return hintDraws.Int(0, static_cast<int>(Hints.size()));
}

std::string BrinkoHintLookup::GetRandomHint() const {
    // Without the test an empty list would give Prefix and Suffix instead of nothing.
    return Hints.empty() ? std::string() : GetSanitizedHint(GetRandomHintIndex());
}

std::string BrinkoHintLookup::GetUniqueRandomHint() {
    const int count = static_cast<int>(Hints.size());
    if (count == 0)
        return {};
    int index = 0;
    if (count > 1) {
        // Drawing from the others only keeps the draw uniform among them and ends at once.
        index = hintDraws.Int(0, CurrentIndex >= 0 && CurrentIndex < count ? count - 1 : count);
        // Closes the gap that the last hint leaves: with four hints and CurrentIndex 1 the draw is
        // 0, 1 or 2, and 1 and 2 become 2 and 3.
        if (CurrentIndex >= 0 && CurrentIndex < count && index >= CurrentIndex)
            ++index;
    }
    CurrentIndex = index;
    return GetSanitizedHint(index);
}

std::string BrinkoHintLookup::GetUniqueNextHint() {
    const int count = static_cast<int>(Hints.size());
    CurrentIndex = CurrentIndex + 1 >= count ? 0 : CurrentIndex + 1;
    Log::Info("{}.GetUniqueNextHint: {}/{}", ClassName(), CurrentIndex, count);
    return GetSanitizedHint(CurrentIndex);
}

HintDisplayInfo BrinkoHintSpriteLookup::GetNextHint() {
    if (DisplayHints.empty())
        return {};
    CurrentIndex = CurrentIndex + 1 >= static_cast<int>(DisplayHints.size()) ? 0 : CurrentIndex + 1;
    return DisplayHints[CurrentIndex];
}

HintDisplayInfo BrinkoHintSpriteLookup::GetPreviousHint() {
    if (DisplayHints.empty())
        return {};
    // Before any step CurrentIndex is -1, so a first step back lands on the last tip: with three
    // tips, on 2.
    CurrentIndex = CurrentIndex - 1 < 0 ? static_cast<int>(DisplayHints.size()) - 1 : CurrentIndex - 1;
    return DisplayHints[CurrentIndex];
}

void DisplayHintOverTime::OnEnable() {
    ShowHint();
    StartRoutine(ChangeHints());
}

void DisplayHintOverTime::ShowHint() {
    if (HintText && HintLookup)
        HintText->Text = HintLookup->GetUniqueRandomHint();
}

Routine DisplayHintOverTime::ChangeHints() {
    while (Self().IsActiveInScene()) {
        co_await Seconds(TimeBetweenHints);
        // The screen may have been hidden during the wait, and a draw then would move the shared
        // CurrentIndex for a tip nobody sees.
        if (!Self().IsActiveInScene())
            break;
        ShowHint();
    }
}

void DisplayHintOnInput::OnFirstFrame() {
    DisplayNextHint();
}

void DisplayHintOnInput::DisplayNextHint() {
    PlayButtonPush();
    if (HintLookup)
        Show(HintLookup->GetNextHint());
}

void DisplayHintOnInput::DisplayPreviousHint() {
    PlayButtonPush();
    if (HintLookup)
        Show(HintLookup->GetPreviousHint());
}

void DisplayHintOnInput::Show(const HintDisplayInfo& hint) {
    if (HintSprite)
        HintSprite->Image = hint.Sprite;
    if (HintText)
        HintText->Text = hint.Text;
}

} // namespace skerrow
