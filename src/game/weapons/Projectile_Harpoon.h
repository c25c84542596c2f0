#pragma once

#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

/// A harpoon that remembers the body it has struck, for its firer to winch.
class Projectile_Harpoon : public Projectile_Smart {
    REFLECTED(Projectile_Harpoon);

public:
    Projectile_Harpoon() { ParticleFollow = true; }

    float TimeBeforeStash() const override { return 30; }
    /// Read by the firer when it hears of the hit; forgotten whenever the harpoon is put away.
    Ref<Body> HitTarget() const { return Struck; }

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnDisable() override;

private:
    Ref<Body> Struck;
};

} // namespace skerrow
