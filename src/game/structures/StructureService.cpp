/*
 * Supplies the default texts and icon that a timed service shows, and tells whether the player has
 * a structure in view. Times are held in seconds and turned into hours and minutes for display.
 * The texts read this service's own offers, but the icon comes from whichever service the owning
 * structure has selected.
 */
#include "game/structures/StructureService.h"

#include "engine/scene/Reflect.h"
#include "game/core/statics/Texts.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/tutorial/UICaptainsLog.h"
#include "game/screens/structures/UIStructureMenu.h"
#include "game/structures/Structure.h"

namespace skerrow {
namespace {

constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerMinute = 60;

} // namespace

REFLECT_RECORD(ServiceProperties, FIELDS(SpriteName, Name, CollectName, ProgressName, ActionName, ConfirmPurchaseName,
                                         BuildTime, NotificationMessage));
REFLECT(StructureService, Asset, FIELDS(UnownedProperties, OwnedProperties, Cost, LevelRequirement));

// Looks at the owner's selected service, which need not be this one, and picks the owned or
// unowned offer by what the structure owns. The result is an empty name when nothing is selected.
std::string StructureService::GetResourceSpriteName(const Structure& owner) const {
    const Ref<StructureService> selected = owner.GetSelectedService();
    if (!selected)
        return {};
    return selected->GetProperties(owner.OwnsSelectedService()).SpriteName;
}

std::string StructureService::GetOwnedInfoText() const {
    return BrinkoStatics::ConvertTimeSpanFormatted(OwnedProperties.BuildTime);
}

// Seconds left over after the whole minutes are dropped: 5430 gives 5430 / 3600 = 1 hour and 1830
// / 60 = 30 minutes. A time of exactly 7200 leaves out the minutes and reads "Build Time: 2 Hrs."
std::string StructureService::GetOwnedFormattedBuildTime() const {
    const int time = OwnedProperties.BuildTime;
    std::string text = "Build Time: ";
    if (time / SecondsPerHour >= 1)
        text += fmt::format("{0} Hrs", time / SecondsPerHour);
    if (time % SecondsPerHour / SecondsPerMinute > 0)
        text += fmt::format(", {0} Mins", time % SecondsPerHour / SecondsPerMinute);
    return text + ".";
}

std::string StructureService::GetUnownedFormattedBuildTime() const {
    const int time = UnownedProperties.BuildTime;
    std::string text;
    if (time / SecondsPerHour > 0)
        text += fmt::format("{0} Hrs", time / SecondsPerHour);
    if (time % SecondsPerHour / SecondsPerMinute > 0)
        text += fmt::format(", {0} Mins", time % SecondsPerHour / SecondsPerMinute);
    return text + ".";
}

bool StructureService::IsInCaptainsLogOrStructureMenu(const std::string& structureId) {
    if (!InGameHUD::Instance)
        return false;
    // A menu counts only when it shows the structure with this ID.
    for (const UIStructureMenu* menu : InGameHUD::Instance->Self().GetAllInChildren<UIStructureMenu>())
        if (menu->IsMatchingStructure(structureId))
            return true;
    // An open captain's log counts for every structure, whatever the ID.
    const Ref<UICaptainsLog> log = InGameHUD::Instance->CaptainsLog;
    return log && log->IsOpen();
}

} // namespace skerrow
