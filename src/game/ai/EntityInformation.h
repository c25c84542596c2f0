#pragma once

#include "engine/assets/Asset.h"
#include "game/ai/EntityEnums.h"
#include "game/ship/TargetTypes.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class BrinkoAIEntity;
class BrinkoEnemy;

/// The catalogue of one race: its name, its sigil and its unit templates.
class EntityInformation : public Asset {
    REFLECTED(EntityInformation);

public:
    E_ENTITY_RACE Race = E_ENTITY_RACE::HUMAN;
    std::string DisplayName = "Human";
    std::string RaceIconName = "Sigel_Human";
    std::vector<Ref<BrinkoAIEntity>> Entities;

    static const std::vector<Ref<EntityInformation>>& AllEntitiesInfo();

    /// In any case.
    static Ref<BrinkoAIEntity> GetEntityByName(std::string_view shipName);
    static std::string GetRaceDisplayName(E_ENTITY_RACE race);
    static std::string GetRaceDisplayName(E_WORLD_LOCALE locale);
    static std::string GetIcon(E_WORLD_LOCALE locale);
    /// The unit's icon, or the race's when any size or any type will do.
    static std::string GetIcon(E_ENTITY_RACE race, E_ENTITY_SIZE size, E_TARGETABLE_TYPE targetType);
    /// The name of the race's unit of that size and type; empty when it has none.
    static std::string GetSizeDisplayName(E_ENTITY_RACE race, E_ENTITY_SIZE size, E_TARGETABLE_TYPE targetType);
    // The one asked for, or else the next below it that the race has.
    static E_ENTITY_SIZE GetMaxSize(E_ENTITY_RACE race, E_ENTITY_SIZE size, E_TARGETABLE_TYPE targetType);
    static E_TARGETABLE_TYPE GetMaxTargetType(E_ENTITY_RACE race, E_TARGETABLE_TYPE targetType);
};

/// A plain list of enemy templates.
class EnemyList : public Asset {
    REFLECTED(EnemyList);

public:
    std::vector<Ref<BrinkoEnemy>> Ships;
    std::vector<Ref<BrinkoEnemy>> Towers;
};

} // namespace skerrow
