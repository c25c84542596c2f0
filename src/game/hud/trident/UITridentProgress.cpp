/*
 * Keeps a count against a target, shows both as text and tells listeners when the count moves or
 * is full. Initialize raises no event; Increment raises its events before the label gets the new
 * text.
 */
#include "game/hud/trident/UITridentProgress.h"

#include "engine/animation/Tween.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"

namespace skerrow {

REFLECT(UITridentProgress, Component,
        FIELDS(ProgressText, BeginValue, EndValue, OnProgressUpdatedEvent, OnProgressCompletedEvent),
        OPERATIONS(TurnOnGlowUI));

float UITridentProgress::ProgressValue() const {
    // The casts keep the fraction: 48 of 50 gives 0.96, where integers would give 0.
    return EndValue < 1 ? 0 : static_cast<float>(BeginValue) / static_cast<float>(EndValue);
}

std::string UITridentProgress::ProgressString() const {
    return fmt::format("{} / {}", BeginValue, EndValue);
}

void UITridentProgress::Initialize(int begin, int end) {
    BeginValue = begin;
    EndValue = end;
    ShowProgress();
}

void UITridentProgress::Increment(int value) {
    // Adding 5 to 48 of 50 stops at 50. EndValue must not be negative, since std::clamp needs
    // ordered bounds.
    BeginValue = std::clamp(BeginValue + value, 0, EndValue);
    OnProgressUpdatedEvent.Raise();
    if (BeginValue >= EndValue)
        OnProgressCompletedEvent.Raise();
    ShowProgress();
}

void UITridentProgress::TurnOnGlowUI() {
    // Inactive objects are searched too, because a glow that is switched off must be found before
    // it can be turned on.
    for (const Ref<Tween>& tween : Self().GetAllInChildren<Tween>(Inactive::Include)) {
        tween->Self().SetActive(true);
        tween->Restart();
    }
}

void UITridentProgress::ShowProgress() const {
    if (ProgressText)
        ProgressText->Text = ProgressString();
}

} // namespace skerrow
