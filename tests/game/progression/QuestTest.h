#pragma once

#include "game/profile/PlayerProfile.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/progression/quests/DailyQuestUtility.h"
#include "tests/support/SeaTest.h"

namespace skerrow {

/// A run with a fresh set of daily quests, and the clock stopped at nine in the morning.
class QuestTest : public SeaTest {
protected:
    static inline const DateTime Morning = DateTime::Of({2030, 6, 3, 9});

    QuestTest() {
        Clock::Set(Morning);
        DailyQuestUtility::PopulateDailyQuestsArray(Quests(), Profile().PlayerLevel);
    }
    ~QuestTest() override { Clock::Release(); }

    static std::vector<Held<DailyQuest>>& Quests() { return Profile().CurrentDailyQuests; }
};

} // namespace skerrow
