/*
 * Checks the authored HUD and slot bars against what the HUD's code takes for granted. Each rule
 * is a constant whose function receives a ContentCheck and reports through Expect, naming the
 * object at fault. The HUD's rule goes from the presence of its pieces to their contents, and
 * stops early where a later check would need a missing piece.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/hud/BrinkoMessage.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/bars/BossHealthbarAnimController.h"
#include "game/hud/displays/UIPlayerPerk.h"
#include "game/hud/slots/UIItemSlots.h"
#include "game/ship/PerkType.h"

namespace skerrow {
namespace {

// The fold stops at the first unset reference, and gives true for an empty list.
template <class... Refs>
bool AreSet(const Refs&... references) {
    return (references && ...);
}

const ContentRule hudIsWhole("HUD", [](ContentCheck& check) {
    const InGameHUD* hud = check.ExpectResource<InGameHUD>("UI/HUD");
    if (!hud)
        return;
    const bool isWired = AreSet(
        hud->Panel_HUD, hud->UICam, hud->UI3DCam, hud->BossHealthbarAnimator, hud->HuntersPanel,
        hud->WideBossHealthbarPrefab, hud->NarrowBossHealthbarPrefab, hud->HudInfo, hud->HUD_WantedBar,
        hud->FollowBtnsContainer, hud->SpecialButtonGrid, hud->MinimapHolderGo, hud->ShipWheelsGo, hud->Btn_TurnLeft,
        hud->Btn_TurnRight, hud->Btn_PirateRank, hud->AbilityEventTrigger, hud->AbilityTexture, hud->AbilityCooldown,
        hud->AbilityGlow, hud->AbilityGlowAlphaTween, hud->BountyContainer, hud->BountyBar, hud->WantedSprite,
        hud->WantedSpritesParent, hud->PerkContainer, hud->HealthbarContainer, hud->LabelContainer, hud->TestButtons);
    // Nothing below may run on a half-wired HUD, since those checks follow UICam, PerkContainer
    // and BossHealthbarAnimator without testing them.
    if (!check.Expect(isWired, *hud, "one of the pieces that stay on screen is not set"))
        return;

    check.Expect(hud->Self().Child(0).Get<Camera>() == hud->UICam.Get(), *hud, "its first child must be the UICam");
    check.Expect(TryGetComponentInChildren<BrinkoMessage>(hud->Self()), *hud, "needs a message banner");
    // InGameHUD picks a boost's entry by child index, ToInt(PerkType), so indices 0 to GOLD must
    // all exist, which makes GOLD + 1 entries.
    check.Expect(GetActiveChildCountOfType<UIPlayerPerk>(hud->PerkContainer->Self()) == ToInt(E_PERK_TYPE::GOLD) + 1,
                 *hud, "needs one entry for each type of boost");
    const SpriteAtlas& atlas = hud->BossHealthbarAnimator->BG->Atlas;
    check.Expect(atlas.Has(BossHealthbarAnimController::WIDE_BG_SPRITE_NAME) &&
                     atlas.Has(BossHealthbarAnimController::NARROW_BG_SPRITE_NAME),
                 *hud, "the boss panel needs both of its backgrounds");
});

const ContentRule slotBarsAreWhole("Slot bars", [](ContentCheck& check) {
    for (const Ref<UIItemSlots>& bar : check.All<UIItemSlots>()) {
        // The binding names every member of GridSizeInfo, so adding a fifth width fails to compile
        // until it is checked here too.
        const auto& [atSea, inShop, inDrag, underCard] = bar->GridSizeInfo;
        check.Expect(AreSet(bar->DragSlot, bar->TutorialDragSlot, bar->GlowBG, atSea, inShop, inDrag, underCard) &&
                         bar->Self().Get<Grid>(),
                     *bar, "needs a grid, both slot templates, a glow and four cell widths");
    }
});

} // namespace
} // namespace skerrow
