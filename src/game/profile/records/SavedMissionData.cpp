/*
 * Picks one field out of a mission's joined text, splitting the text again on each call.
 */
#include "game/profile/records/SavedMissionData.h"

#include "engine/base/Lists.h"
#include "engine/base/Text.h"

namespace skerrow {

std::string SavedMissionData::InfoField(int index) const {
    const auto fields = Split(MissionInfo, '#');
    return std::string(fields.size() > 1 && index < CountOf(fields) ? fields[index] : "");
}

} // namespace skerrow
