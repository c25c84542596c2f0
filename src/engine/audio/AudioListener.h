#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The place from which positioned sources are heard. Its heading does not count: east is always in the right ear, as
/// it is always on the right of the screen. Without a listener every source is heard in full.
class AudioListener : public Component {
    REFLECTED(AudioListener);

public:
    /// Scales everything that is heard.
    static float Volume;

    /// The one enabled last, or null.
    static AudioListener* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace skerrow
