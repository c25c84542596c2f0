#pragma once

#include "game/ai/BrinkoAIEntity.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

/// A boat that carries treasure. It neither fights nor can be pushed, but sinking it counts as an enemy kill.
class BrinkoLootEntity : public BrinkoAIEntity {
    REFLECTED(BrinkoLootEntity);

public:
    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::NONE;

    void Deactivate() override;
    void Kill() override;
    void AddForce(Vec3, Vec3) override {}

protected:
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void ShowGlitter(bool shown) const;
};

} // namespace skerrow
