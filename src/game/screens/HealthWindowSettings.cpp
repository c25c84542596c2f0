/*
 * Holds the repair offer's reflected fields, the choice among its three heal amounts, and the
 * content rule that checks each offer asset.
 */
#include "game/screens/HealthWindowSettings.h"

#include "engine/assets/ContentCheck.h"
#include "engine/scene/Reflect.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {

REFLECT(HealthWindowSettings, Asset,
        FIELDS(Repair, PurchaseSFX, RepairSFX, IsFleetHeal, HealGearColor, HealIconName, HealName, HealCost,
               LowHealAmount, MidHealAmount, HighHealAmount));

int HealthWindowSettings::GetHealAmount() const {
    // A fleet offer ignores the player's level. A repair type outside the three, such as NONE,
    // heals 0.
    if (IsFleetHeal) {
        switch (Repair) {
        case E_REPAIR_TYPE::SLIGHT: return LowHealAmount;
        case E_REPAIR_TYPE::STANDARD: return MidHealAmount;
        case E_REPAIR_TYPE::FULL: return HighHealAmount;
        default: return 0;
        }
    }
    const int level = PlayerProfile::LoadedLevel();
    // The higher threshold is tested first: level 9 gives the low amount, 10 and 19 the middle
    // one, 20 the high one.
    if (level >= HighHealLevel)
        return HighHealAmount;
    return level >= MidHealLevel ? MidHealAmount : LowHealAmount;
}

const ContentRule repairOffersAreWhole("Repair offers", [](ContentCheck& check) {
    for (const auto& offer : check.All<HealthWindowSettings>()) {
        check.Expect(!offer->HealName.empty(), *offer, "a repair offer needs a name for its button and window");
        // Zero passes, so an offer may be free.
        check.Expect(offer->HealCost >= 0, *offer, "a repair cannot pay the player");
        check.Expect(offer->LowHealAmount > 0 && offer->MidHealAmount > 0 && offer->HighHealAmount > 0, *offer,
                     "every heal amount must mend something");
    }
});

} // namespace skerrow
