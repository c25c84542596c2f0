/*
 * Registers BareGameManager and starts its queues, with no further start-up steps.
 */
#include "tests/support/BareGameManager.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(BareGameManager, GameManager);

Routine BareGameManager::StartUp() {
    StartQueues();
    return {};
}

} // namespace skerrow
