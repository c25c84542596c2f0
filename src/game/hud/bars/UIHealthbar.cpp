/*
 * Copies a unit's health and shield to two sprites, and writes them only when a reading differs
 * from the last one. A new parent or a fresh enabling forgets that reading.
 */
#include "game/hud/bars/UIHealthbar.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "game/ai/IBrinkoAI.h"

namespace skerrow {

REFLECT(UIHealthbar, UIBrinkoBar, FIELDS(ShieldSprite, FullShieldColor, EmptyShieldColor));
REFLECT(UIBossHealthbar, UIHealthbar);

void UIHealthbar::OnCreate() {
    if (ShieldSprite)
        ShieldSprite->Self().SetActive(false);
}

void UIHealthbar::SetParent(IBrinkoAI* ai) {
    if (ai) {
        Parent = ai;
        Shown.reset();
    }
}

float UIHealthbar::GetBarPercent() const {
    return Parent ? Parent->GetHealthDelta() : 0;
}

void UIHealthbar::UpdateBar() {
    const bool isShielded = Parent && Parent->Shield() > 0;
    // The -1 makes the loss of a shield count as a change even while the health stays the same.
    const Reading reading{GetBarPercent(), isShielded ? Parent->GetShieldDelta() : -1};
    // Stores the new reading while comparing the old. An empty Shown equals no reading, so the
    // first update after a reset draws.
    if (std::exchange(Shown, reading) == reading)
        return;
    ShowPercent(reading.Health);
    if (!ShieldSprite)
        return;
    if (ShieldSprite->Self().IsActive() != isShielded)
        ShieldSprite->Self().SetActive(isShielded);
    if (!isShielded)
        return;
    ShieldSprite->Fill = reading.Shield;
    ShieldSprite->Tint = Lerp(EmptyShieldColor, FullShieldColor, ShieldSprite->Fill);
}

} // namespace skerrow
