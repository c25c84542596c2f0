#include "game/core/managers/GameManager.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Text.h"
#include "game/ai/EntityInformation.h"
#include "game/core/BrinkoStatics.h"
#include "game/hud/BrinkoMessage.h"
#include "game/hud/tutorial/NotificationText.h"
#include "game/profile/BrinkoLevelSystem.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"

namespace skerrow {
namespace {

constexpr float BannerSeconds = 3;
constexpr float HintDelay = 4;
/// Below this speed the ship counts as lying still.
constexpr float SlowestSailing = 0.1f;

std::string BannerId(E_WORLD_LOCALE locale) {
    if (locale < E_WORLD_LOCALE::ORC)
        return "";
    const bool amongNatives =
        locale == E_WORLD_LOCALE::HUMAN && PlayerProfile::LoadedProfile->PlayerLevel <= BrinkoStatics::LEVEL_NO_NATIVES;
    return "notify_biome_" + (amongNatives ? "native" : ToLower(EnumName(locale)));
}

std::string HintId(E_WORLD_LOCALE locale, int playerLevel) {
    switch (locale) {
    case E_WORLD_LOCALE::DWARF: return "notify_dwarf_lightning";
    case E_WORLD_LOCALE::HUMAN: return fmt::format("notify_humans_lv{}", playerLevel);
    default: return "";
    }
}

// A hint that the table lacks is still marked as heard, and a launch then drops the mark as it drops every id
// that the table does not know: so every level that a captain can come home at has its own.
const ContentRule everyLevelHasItsHint("Locale hints", [](ContentCheck& check) {
    const auto* levels = check.ExpectResource<BrinkoLevelSystem>(BrinkoLevelSystem::Path);
    const auto* table = check.ExpectResource<NotificationText>("NotificationText");
    if (!levels || !table)
        return;
    for (const E_WORLD_LOCALE locale : {E_WORLD_LOCALE::HUMAN, E_WORLD_LOCALE::DWARF})
        for (int level = 1; level <= levels->GetMaxLevel(); ++level) {
            const std::string id = HintId(locale, level);
            check.Expect(NotificationText::IsValidId(id), *table, fmt::format("has no text {}", id));
        }
});

} // namespace

void GameManager::ChangeLocale(E_WORLD_LOCALE locale) {
    if (!PLAYER || PLAYER->IsDead())
        return;
    TargetLocale = locale;
    OnPreLocaleChange.Raise(locale);
}

void GameManager::OnLocaleChanged(E_WORLD_LOCALE locale) {
    // Coming back over the world's edge announces the locale anew, so this is to be expected.
    if (locale == CurrentLocale)
        return Log::Warning("Player already in locale {}", locale);
    CurrentLocale = locale;
    // The final boss's waters belong to no people, and the sea there goes unannounced.
    if (locale == E_WORLD_LOCALE::NONE)
        return;

    const std::string text = NotificationText::GetText(BannerId(locale));
    if (text.empty())
        return Log::Error("Couldn't find locale {}.  Make sure the LocaleNameProperties is setup correctly on the Game "
                          "Manager.",
                          locale);
    BrinkoMessage::QueueMessage(text, EntityInformation::GetIcon(locale), E_MESSAGE_TYPE::LOCALE, BannerSeconds,
                                E_MESSAGE_ANIM_TYPE::FADE_ALL,
                                {this, [this, locale] { ShowLocaleNotificationText(locale); }});
}

void GameManager::ShowLocaleNotificationText(E_WORLD_LOCALE locale) {
    if (const std::string id = HintId(locale, PlayerProfile::LoadedProfile->PlayerLevel); !id.empty())
        InvokePauseable(this, [id] { NotificationText::TryShowNotificationText(id); }, HintDelay);
}

void GameManager::CheckLocaleQuest() const {
    for (DailyQuest* quest : DailyQuest::OpenOfType(E_QUEST_TYPE::TRAVEL))
        if (quest->TravelType == E_TRAVEL_TYPE::LOCALE && quest->LocaleToVisit == CurrentLocale)
            quest->SetComplete();
}

void GameManager::OnRecordStatisticsUpdate() {
    ++TotalSessionTime;
    if (!PLAYER || PLAYER->IsDead())
        return;
    const float sailed = Distance(PLAYER->LastTransformPosition, GetPlayerPosition());
    RecordPlayerPosition();

    const float speed = PLAYER->MotorComponent()->CurrentSpeed;
    if (speed <= SlowestSailing)
        return;
    PlayerProfile::LoadedProfile->TotalDistanceTraveled += speed;
    DistanceTraveled += speed;
    // Each open distance quest counts the whole stretch: the player sailed it for all of them. The position was taken
    // above every second, drifting or not, so a stretch is one second's sailing and never a drift piled up while slow.
    for (DailyQuest* quest : DailyQuest::OpenOfType(E_QUEST_TYPE::TRAVEL))
        if (quest->TravelType == E_TRAVEL_TYPE::DISTANCE && sailed > 0)
            quest->IncrementProgress(sailed);
}

void GameManager::RecordPlayerPosition() {
    if (PLAYER)
        PLAYER->LastTransformPosition = GetPlayerPosition();
}

} // namespace skerrow
