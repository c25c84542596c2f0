#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <vector>

namespace skerrow {

class GameEventListener;

/// Something that happens in the story, such as a chapter starting. Code raises it without knowing who reacts; scene
/// objects react through their listeners.
class GameEvent : public Asset {
    REFLECTED(GameEvent);

public:
    /// Each live listener once.
    std::vector<Ref<GameEventListener>> Listeners;

    void Register(GameEventListener& listener);
    void Unregister(GameEventListener& listener);
    void Invoke();
};

/// Runs the reactions wired to its event in the scene.
class GameEventListener : public Component {
    REFLECTED(GameEventListener);

public:
    Ref<GameEvent> Event;
    skerrow::Event<> OnRaised;

    virtual void RaiseEvent() { OnRaised.Raise(); }
    /// A reaction: places a copy of the template beside the listener.
    void SpawnTemplate(SceneObject* spawnTemplate);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace skerrow
