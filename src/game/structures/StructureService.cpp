#include "game/structures/StructureService.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT_RECORD(StructureServiceProperties, FIELDS(ActionName, ProgressName, SpriteName, CollectName,
                                                  ConfirmPurchaseName, NotificationMessage, BuildTime));
REFLECT(StructureService, Asset, FIELDS(LevelRequirement, UnownedProperties, OwnedProperties));

} // namespace skerrow
