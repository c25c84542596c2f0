/*
 * Makes the first audio object the shared one and publishes its two managers, while a later copy
 * destroys itself.
 */
#include "game/services/audio/BrinkoAudioManager.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(BrinkoAudioManager, Component);

Ref<MixerGroup> BrinkoAudioManager::GetMasterSFXGroup() {
    return SFXManager->MasterGroup;
}

void BrinkoAudioManager::OnCreate() {
    if (Instance) {
        Destroy(Self());
        return;
    }
    Instance = this;
    // Reached only by the object that stays, so a duplicate never replaces these.
    SFXManager = Self().Get<BrinkoSFXManager>();
    BGMManager = Self().Get<BrinkoBGMManager>();
    Self().KeepAcrossScenes();
}

} // namespace skerrow
