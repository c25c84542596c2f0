/*
 * Works out whether a structure is finished and converts its service records to and from text.
 */
#include "game/profile/records/SavedStructureData.h"

#include "engine/base/Text.h"
#include "game/core/helpers/TextExtensions.h"

namespace skerrow {

bool SavedStructureData::IsBuildComplete() const {
    // Any state but BUILDING and INVALID counts as complete, IDLE included.
    if (ProgressState != E_STRUCTURE_PROGRESS_STATE::BUILDING)
        return ProgressState != E_STRUCTURE_PROGRESS_STATE::INVALID;
    // With 30 of 100 seconds built at SaveDate, this turns true 70 seconds later. Part seconds are
    // cut off, so 69.9 is not enough.
    return CurrentBuildTime + std::trunc((Clock::Now() - SaveDate).TotalSeconds()) >= TargetBuildTime;
}

std::string SavedStructureData::GetOwnedDataString() const {
    return Join(OwnedData, ",", [](const OwnedAmountData& service) {
        return fmt::format("{}#{}", BoolText(service.Owned), service.Amount);
    });
}

void SavedStructureData::TryParseOwnedData(std::string_view text) {
    OwnedData.clear();
    for (std::string_view part : Split(text, ',')) {
        // The entry is added before its text is read, so an unreadable part keeps its place with
        // default values and later services stay aligned.
        OwnedAmountData& service = OwnedData.emplace_back();
        if (const auto pieces = Split(part, '#'); pieces.size() > 1)
            service = {ParseBool(pieces[0]).value_or(false), ParseInt(pieces[1]).value_or(0)};
    }
}

std::string SavedStructureData::ToString() const {
    return fmt::format("{} BuildTime {} Progress {} at {}", Id, CurrentBuildTime, ProgressState, FormatDate(SaveDate));
}

} // namespace skerrow
