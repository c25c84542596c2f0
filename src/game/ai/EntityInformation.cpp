/*
 * Answers questions about races and their units from one shared list of catalogues: names, icons,
 * and which sizes and target types a race has. A lookup picks a catalogue by race or by locale,
 * then may test its units with a predicate. Nothing here changes the list, and its order decides
 * between several matches. A miss gives null, empty text or a fallback value, so callers need no
 * exception handling.
 */
#include "game/ai/EntityInformation.h"

#include "engine/assets/Catalogue.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/helpers/TextExtensions.h"

namespace skerrow {
namespace {

Catalogue<EntityInformation> catalogues("EntityInformation/");

template <class Key>
Ref<EntityInformation> FindCatalogue(Key key, auto matches) {
    EntityInformation* found = catalogues.Find(matches);
    // Logged for a failed icon lookup as well, since both go through here.
    if (!found)
        Log::Error("Couldn't find a name for race {}", key);
    return found;
}

// Ties a locale to a race by comparing the enumerators' names, so renaming one in either enum can
// change the result. NONE returns before the search and so logs no error.
Ref<EntityInformation> CatalogueOf(E_WORLD_LOCALE locale) {
    if (locale == E_WORLD_LOCALE::NONE)
        return nullptr;
    return FindCatalogue(
        locale, [&](const EntityInformation& each) { return ToLowerContains(EnumName(each.Race), EnumName(locale)); });
}

Ref<BrinkoAIEntity> FindUnit(const EntityInformation& catalogue, auto matches) {
    // Entities may hold null entries; they are skipped before the predicate dereferences them.
    const auto* found = FindIf(catalogue.Entities, [&](BrinkoAIEntity* unit) { return unit && matches(*unit); });
    return found ? *found : nullptr;
}

// Goes on to the next catalogue of the same race when one has no match. A miss logs nothing, which
// lets GetMaxSize and GetMaxTargetType probe repeatedly.
Ref<BrinkoAIEntity> FindUnit(E_ENTITY_RACE race, auto matches) {
    for (EntityInformation* catalogue : catalogues.All())
        if (catalogue->Race == race)
            if (const Ref<BrinkoAIEntity> unit = FindUnit(*catalogue, matches))
                return unit;
    return nullptr;
}

auto OfKind(E_ENTITY_SIZE size, E_TARGETABLE_TYPE type) {
    // Captures by copy because the predicate outlives this function's parameters.
    return [=](const BrinkoAIEntity& unit) { return unit.GetEntitySize() == size && unit.BaseTargetType == type; };
}

} // namespace

REFLECT(EntityInformation, Asset, FIELDS(Race, DisplayName, RaceIconName, Entities));
REFLECT(EnemyList, Asset, FIELDS(Ships, Towers));

const std::vector<Ref<EntityInformation>>& EntityInformation::AllEntitiesInfo() {
    return catalogues.All();
}

Ref<BrinkoAIEntity> EntityInformation::GetEntityByName(std::string_view shipName) {
    if (shipName.empty())
        return nullptr;
    const auto hasName = [&](const BrinkoAIEntity& unit) { return EqualsIgnoringCase(unit.EntityName, shipName); };
    for (EntityInformation* catalogue : catalogues.All())
        if (const Ref<BrinkoAIEntity> unit = FindUnit(*catalogue, hasName))
            return unit;
    Log::Error("Couldn't find entity with name {}", ToLower(shipName));
    return nullptr;
}

std::string EntityInformation::GetRaceDisplayName(E_ENTITY_RACE race) {
    if (race == E_ENTITY_RACE::DEFAULT)
        return "";
    const auto catalogue = FindCatalogue(race, [&](const EntityInformation& each) { return each.Race == race; });
    return catalogue ? catalogue->DisplayName : "";
}

std::string EntityInformation::GetRaceDisplayName(E_WORLD_LOCALE locale) {
    const auto catalogue = CatalogueOf(locale);
    return catalogue ? catalogue->DisplayName : "";
}

std::string EntityInformation::GetIcon(E_WORLD_LOCALE locale) {
    const auto catalogue = CatalogueOf(locale);
    return catalogue ? catalogue->RaceIconName : "";
}

std::string EntityInformation::GetIcon(E_ENTITY_RACE race, E_ENTITY_SIZE size, E_TARGETABLE_TYPE targetType) {
    if (race == E_ENTITY_RACE::DEFAULT)
        return "Kill";
    // Stays the answer when the race has no catalogue, or no unit of that size and type.
    std::string icon = "Sparkle_Wide";
    for (EntityInformation* catalogue : catalogues.All()) {
        if (catalogue->Race != race)
            continue;
        if (targetType == E_TARGETABLE_TYPE::EVERYTHING || size == E_ENTITY_SIZE::DEFAULT)
            return catalogue->RaceIconName;
        // The search continues after a match, so the last catalogue of the race with such a unit
        // supplies the icon.
        if (const auto unit = FindUnit(*catalogue, OfKind(size, targetType)))
            icon = unit->IconName;
    }
    return icon;
}

std::string EntityInformation::GetSizeDisplayName(E_ENTITY_RACE race, E_ENTITY_SIZE size,
                                                  E_TARGETABLE_TYPE targetType) {
    if (targetType == E_TARGETABLE_TYPE::EVERYTHING)
        return "";
    const auto unit = FindUnit(race, OfKind(size, targetType));
    return unit ? unit->EntityName : "";
}

E_ENTITY_SIZE EntityInformation::GetMaxSize(E_ENTITY_RACE race, E_ENTITY_SIZE size, E_TARGETABLE_TYPE targetType) {
    if (targetType == E_TARGETABLE_TYPE::EVERYTHING)
        return size;
    // Steps down one value at a time until the race has such a unit. Asked for three above DEFAULT
    // when the race only has one above, it tests three, two and one, and returns one. With no
    // match it ends at DEFAULT.
    while (size > E_ENTITY_SIZE::DEFAULT && !FindUnit(race, OfKind(size, targetType)))
        size = static_cast<E_ENTITY_SIZE>(ToInt(size) - 1);
    return size;
}

E_TARGETABLE_TYPE EntityInformation::GetMaxTargetType(E_ENTITY_RACE race, E_TARGETABLE_TYPE targetType) {
    const auto isOfType = [&](const BrinkoAIEntity& unit) { return unit.BaseTargetType == targetType; };
    // The same descent over target types, with units of any size counting; EVERYTHING is the floor
    // and is returned untested.
    while (targetType > E_TARGETABLE_TYPE::EVERYTHING && !FindUnit(race, isOfType))
        targetType = static_cast<E_TARGETABLE_TYPE>(ToInt(targetType) - 1);
    return targetType;
}

} // namespace skerrow
