/*
 * Turns a failed save into a log entry, a reason in plain words and, once per kind of failure, a
 * notice to the player. Failed does all of this, while Refused only keeps the reason. Succeeded
 * empties the shared state, so the next failure of a kind already announced opens a notice again.
 */
#include "game/profile/save/SaveTrouble.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"

#include <cerrno>
#include <set>

namespace skerrow::SaveTrouble {
namespace {

/// The kinds that the player has been told of since the last save that worked.
std::set<Kind> Told = Resettable(Told);
std::string Last = Resettable(Last);
/// Not reset, like the folders that Files keeps: see LastFailureOfProcess.
std::string LastOfProcess;

constexpr std::string_view NoticeTemplate = "UI/Screens/Screen_SaveNotice";

void TellPlayer(const std::string& reason) {
    UIModalWindow_Glow::OpenWindow(fmt::format("Your progress could not be saved: {}.\n\nYour last save is safe, and "
                                               "the game tries again whenever it saves.",
                                               reason),
                                   {}, {}, false, true, true, NoticeTemplate);
    BrinkoAnalyticsManager::ScreenVisit("SaveNotice");
}

} // namespace

// The errno values count only in the generic category; the same number from another category gives
// Fault.
Kind KindOf(const SaveError& error) {
    switch (error.Code.value()) {
    case EACCES:
    case EPERM:
    case EROFS: return error.Code.category() == std::generic_category() ? Kind::NoPermission : Kind::Fault;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return error.Code.category() == std::generic_category() ? Kind::NoSpace : Kind::Fault;
    default: return Kind::Fault;
    }
}

// The reason is set into the middle of TellPlayer's sentence, hence no capital at the start and no
// full stop.
std::string Reason(const SaveError& error) {
    const std::string folder = PlayerProfile::InternalProfilePath();
    if (!error.Code)
        return fmt::format("the profile holds something that cannot be written ({})", error.what());
    switch (error.Code.value()) {
    case EROFS: return fmt::format("the saves folder {} is read-only", folder);
    case EACCES:
    case EPERM: return fmt::format("the game is not allowed to write in the saves folder {}", folder);
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EFBIG: return "the file would be larger than this system allows";
    default: return fmt::format("the disk reported a fault ({})", error.Code.message());
    }
}

void Failed(std::string_view profileName, const SaveError& error) {
    LastOfProcess = Last = Reason(error);
    Log::Error("Failed to save game {}: {}", profileName, error.what());
    // The insert reports whether the kind is new: after ENOSPC, EDQUOT is the same kind and opens
    // no second notice, while EACCES does.
    if (Told.insert(KindOf(error)).second)
        TellPlayer(Last);
}

void Refused(const SaveError& error) {
    LastOfProcess = Last = Reason(error);
}

void Succeeded() {
    Told.clear();
    Last.clear();
    LastOfProcess.clear();
}

// Returns a reference to the shared text, so what the caller sees changes with the next failure
// and is empty after Succeeded.
const std::string& LastFailure() {
    return Last;
}

const std::string& LastFailureOfProcess() {
    return LastOfProcess;
}

} // namespace skerrow::SaveTrouble
