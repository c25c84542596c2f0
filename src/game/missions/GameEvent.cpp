/*
 * Lets an asset call the scene objects that signed up with it: a listener registers as it is
 * created and unregisters as it is destroyed, and Invoke runs the reactions wired to each.
 */
#include "game/missions/GameEvent.h"

#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/TransformExtensions.h"

namespace skerrow {

REFLECT(GameEvent, Asset);
REFLECT(GameEventListener, Component, FIELDS(Event, OnRaised), OPERATIONS(SpawnTemplate));

void GameEvent::Register(GameEventListener& listener) {
    if (!Contains(Listeners, Ref<GameEventListener>(listener)))
        Listeners.push_back(listener);
}

void GameEvent::Unregister(GameEventListener& listener) {
    std::erase(Listeners, Ref<GameEventListener>(listener));
}

void GameEvent::Invoke() {
    // References whose listener is gone are dropped first; the test inside the loop catches those
    // that an earlier reaction destroyed.
    std::erase_if(Listeners, [](const Ref<GameEventListener>& listener) { return !listener; });
    // Over a copy, since a reaction may add or remove listeners.
    for (const Ref<GameEventListener>& listener : std::vector(Listeners))
        if (listener)
            listener->RaiseEvent();
}

void GameEventListener::OnCreate() {
    if (Event)
        Event->Register(*this);
}

void GameEventListener::OnDestroy() {
    if (Event)
        Event->Unregister(*this);
}

void GameEventListener::SpawnTemplate(SceneObject* spawnTemplate) {
    if (spawnTemplate)
        SpawnCopy(*spawnTemplate, Self().Parent());
}

} // namespace skerrow
