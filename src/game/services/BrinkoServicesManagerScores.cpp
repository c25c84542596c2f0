/*
 * Reports achievements and scores to the games service and lists them for the player. The public
 * methods at the end copy their arguments into a routine and pass it to Request, so nothing runs
 * while the player is signed out. The routines translate between the game's own names and the
 * service's ids through ServiceSettings, and use Achievements for the step targets. One table of
 * leaderboards drives both posting and listing.
 */
#include "game/services/BrinkoServicesManager.h"

#include "engine/base/Text.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/Achievements.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/UIServicesList.h"
#include "platform/services/GamesService.h"
#include "platform/services/ServiceSettings.h"

// Achievements and leaderboards.
namespace skerrow {
namespace {

using namespace BrinkoLeaderboards;

// One row ties a leaderboard's name, which IdOf turns into the service's id, to its title in the
// list and to the function that reads its score from a profile.
struct Leaderboard {
    std::string_view Name;
    std::string_view Title;
    int (*Score)(const PlayerProfile& profile);
};

// The order of the rows is the order in which scores are posted and shown. The lambdas capture
// nothing, which lets them convert to plain function pointers in a constant table.
constexpr Leaderboard Leaderboards[] = {
    {MOST_FAMOUSEST_PIRATES, "Best run", [](const PlayerProfile& p) { return p.BestRunStats.GetTotal(); }},
    {BLACKEST_OF_BEARDS, "Level", [](const PlayerProfile& p) { return p.PlayerLevel; }},
    {PROBLEMS_RICHES_AINT_ONE, "Gold", [](const PlayerProfile& p) { return p.PlayerInventory.PlayerCurrency.Gold; }},
    {ITS_ALL_GOODS, "Goods", [](const PlayerProfile& p) { return p.PlayerInventory.PlayerGoods; }},
    {SCOURGE_SEVEN_SEAS, "Ships sunk", [](const PlayerProfile& p) { return p.TotalShipsKilled; }},
    {DEMOLITION_MAN, "Towers toppled", [](const PlayerProfile& p) { return p.TotalTowersKilled; }},
    {GIANT_SLAYER, "Krakens slain", [](const PlayerProfile& p) { return p.TotalKrakensKilled; }},
    {DONT_NEED_SCUM, "Bounty hunters sunk", [](const PlayerProfile& p) { return p.TotalBountiesKilled; }},
};

std::string IdOf(std::string_view name) {
    return ServiceSettings::Get().IdOf(name);
}

// Gives 0 for an achievement that the account does not list. Otherwise it is the steps over the
// target: 3 steps of 10 give 30. Multiplying by 100.f first keeps the division in floating point.
float PercentOf(const GamesService::Figures& steps, std::string_view name) {
    const auto found = steps.find(IdOf(name));
    return found == steps.end() ? 0 : 100.f * static_cast<float>(found->second) / Achievements::TargetOf(name);
}

RoutineOf<bool> Advance(std::string_view name, int steps) {
    return GamesService::Current()->AdvanceAchievement(IdOf(name), steps, Achievements::TargetOf(name));
}

// The outcome is ignored: unlike Unlock, this neither warns on failure nor tells analytics when
// the last step completes the achievement.
Routine Increment(std::string name, int steps) {
    co_await Advance(name, steps);
}

Routine Unlock(std::string name) {
    // The whole target is passed as the number of steps, so an achievement with a target of 50 is
    // advanced by 50 at once. Analytics hears of it only after the service has accepted it.
    if (co_await Advance(name, Achievements::TargetOf(name)))
        BrinkoAnalyticsManager::AchievementUnlocked(name);
    else
        Log::Warning("BrinkoServicesManager.ReportAchievementProgress: Report progress achievement {} UNSUCCESSFUL!",
                     name);
}

Routine LogProgress(std::string name) {
    // Finished achievements are not logged; one that the account does not list is logged with 0.
    if (const float percent = PercentOf(co_await GamesService::Current()->LoadAchievementSteps(), name); percent < 100)
        Log::Info("BrinkoServicesManager.LogAchievement: id= {} progress= {}", name, percent);
}

// What the account holds, as it answers: an achievement that it has never heard of is not reported, and one that is
// simply unlocked is reported too. Each goes out under the game's own name, as the unlock events name it.
Routine ReportAllProgress() {
    const GamesService::Figures steps = co_await GamesService::Current()->LoadAchievementSteps();
    if (steps.empty())
        co_return Log::Info("BrinkoServicesManager.GameOver: No achievements returned");
    for (const auto& entry : steps) {
        const std::string name = ServiceSettings::Get().NameOf(entry.first);
        // PercentOf turns the name back into an id, so NameOf and IdOf must undo each other or the
        // progress comes out as 0. Cutting off the fraction keeps unfinished achievements below
        // 100: 299 of 300 steps is reported as 99.
        BrinkoAnalyticsManager::AchievementStep(TruncateToInt(PercentOf(steps, name)), name);
    }
}

Routine ListAchievements() {
    // Not const, because the lookup by index below adds a zero for a missing id. An achievement
    // with a target of 5 that was never begun therefore shows as 0 / 5.
    GamesService::Figures steps = co_await GamesService::Current()->LoadAchievementSteps();
    UIServicesList& list = UIServicesList::Open("Achievements");
    for (const auto& [name, title, target] : Achievements::Stepped())
        list.AddFigure(title, WithThousands(steps[IdOf(name)]) + " / " + WithThousands(target));
}

Routine Post(std::string name, int64_t value) {
    const bool posted = co_await GamesService::Current()->ReportScore(IdOf(name), value);
    Log::Info("BrinkoServicesManager.PostToLeaderboard: Leaderboard success= {}", BoolText(posted));
    if (!posted)
        Log::Warning("BrinkoServicesManager.PostToLeaderboard: Couldn't post to leaderboard {}!", name);
}

Routine ListScores() {
    // As with the achievements, a board without a score gets a zero entry on lookup and is still
    // listed.
    GamesService::Figures scores = co_await GamesService::Current()->LoadScores();
    UIServicesList& list = UIServicesList::Open("Best scores");
    for (const Leaderboard& board : Leaderboards)
        list.AddFigure(board.Title, WithThousands(scores[IdOf(board.Name)]));
}

} // namespace

// The id is copied into a string because the routine may still run after the caller's text is
// gone. The methods below do the same.
void BrinkoServicesManager::ReportAchievementProgress(std::string_view id) {
    Request(Unlock(std::string(id)));
}

void BrinkoServicesManager::IncrementAchievement(std::string_view id, int amount) {
    Request(Increment(std::string(id), amount));
}

void BrinkoServicesManager::LogAchievement(std::string_view id) {
    Request(LogProgress(std::string(id)));
}
void BrinkoServicesManager::GameOver() {
    Request(ReportAllProgress());
}
void BrinkoServicesManager::ShowAchievements() {
    Request(ListAchievements());
}

// Every score is read from the profile during this call, so later changes to the profile do not
// affect posts still under way. Each board is its own request, and one failing does not hold back
// the others.
void BrinkoServicesManager::PostToLeaderboard() {
    if (PlayerProfile::LoadedProfile)
        for (const Leaderboard& board : Leaderboards)
            PostToLeaderboard(board.Name, board.Score(*PlayerProfile::LoadedProfile));
}

void BrinkoServicesManager::PostToLeaderboard(std::string_view id, int64_t value) {
    Request(Post(std::string(id), value));
}

void BrinkoServicesManager::ShowLeaderboard() {
    Request(ListScores());
}

} // namespace skerrow
