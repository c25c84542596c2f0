#pragma once

#include "engine/assets/Asset.h"
#include "game/progression/quests/DailyQuest.h"

namespace skerrow {

/// Chooses the sprite of a daily quest. Where nothing matches, "Sparkle_Wide" is shown.
class DailyQuestIcon : public Asset {
    REFLECTED(DailyQuestIcon);

public:
    virtual std::string GetQuestIcon(const DailyQuest& quest) const = 0;
};

/// By difficulty.
class DailyQuestIcon_Basic : public DailyQuestIcon {
    REFLECTED(DailyQuestIcon_Basic);

public:
    struct Icon {
        RECORD(Icon);

        E_QUEST_DIFFICULTY Difficulty = E_QUEST_DIFFICULTY::EASY;
        std::string IconName;
    };
    std::vector<Icon> Icons;

    std::string GetQuestIcon(const DailyQuest& quest) const override;
};

/// By the prop's type and size.
class DailyQuestIcon_Destructable : public DailyQuestIcon {
    REFLECTED(DailyQuestIcon_Destructable);

public:
    struct Icon {
        RECORD(Icon);

        E_ENTITY_SIZE Size = E_ENTITY_SIZE::DEFAULT;
        E_DYNAMIC_ENT_TYPE DestructableType = E_DYNAMIC_ENT_TYPE::ALL;
        std::string IconName;
    };
    std::vector<Icon> Icons;

    std::string GetQuestIcon(const DailyQuest& quest) const override;
};

/// One for any distance, and one for each locale.
class DailyQuestIcon_Travel : public DailyQuestIcon {
    REFLECTED(DailyQuestIcon_Travel);

public:
    struct Icon {
        RECORD(Icon);

        E_WORLD_LOCALE Locale = E_WORLD_LOCALE::HUMAN;
        std::string IconName;
    };
    std::string DistanceIconName = "Sparkle_Wide";
    std::vector<Icon> Icons;

    std::string GetQuestIcon(const DailyQuest& quest) const override;
};

} // namespace skerrow
