/*
 * Shows one perk's icon and text, and rewrites the text once a second through a routine that runs
 * only while the entry is enabled, focused and its HUD objects are active.
 */
#include "game/hud/displays/UIPlayerPerk.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "game/ship/PlayerPerk.h"

namespace skerrow {

REFLECT(UIPlayerPerk, Component, FIELDS(Hud, TopHudInfo, PerkSprite, PerkText));

void UIPlayerPerk::Init(PlayerPerk& perk) {
    Perk = perk;
    PerkSprite->Text = perk.GetIconFromSpriteSheet();
    PerkText->Text = perk.GetPerkHudDisplayText();
    StartTextUpdater();
}

void UIPlayerPerk::StartTextUpdater() {
    // Stopping first keeps a single routine, since Init, enabling and regained focus can follow
    // one another.
    StopTextUpdater();
    if (Perk && !Perk->IsTimeExpired() && (!Hud || Hud->IsActive()) && (!TopHudInfo || TopHudInfo->IsActive()))
        textUpdater = StartRoutine(UpdateText());
}

void UIPlayerPerk::OnFocus(bool focused) {
    if (focused)
        StartTextUpdater();
    else
        StopTextUpdater();
}

Routine UIPlayerPerk::UpdateText() {
    while (Perk) {
        PerkText->Text = Perk->GetPerkHudDisplayText();
        co_await Seconds(1);
    }
}

} // namespace skerrow
