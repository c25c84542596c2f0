#include "engine/assets/ContentCheck.h"
#include "game/ship/PlayerPerk.h"

// What an idle boost takes for granted of the settings.
namespace skerrow {
namespace {

const ContentRule idleBoostsChangeNothing("Idle boosts", [](ContentCheck& check) {
    for (const E_PERK_TYPE type : {E_PERK_TYPE::XP, E_PERK_TYPE::GOODS, E_PERK_TYPE::GOLD})
        if (const PlayerPerk* perk = PlayerPerkUtility::GetPerkByType(type))
            check.Expect(perk->DefaultValue == 1, *perk, "a boost that is not running must multiply by 1");
});

} // namespace
} // namespace skerrow
