/*
 * Sets up the icon of one status effect and gives up its particle effect when asked.
 */
#include "game/hud/displays/UIStatusEffect.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/pools/PoolObject.h"

namespace skerrow {

REFLECT(UIStatusEffect, Component, FIELDS(Icon, ParticleSystemComponent));

void UIStatusEffect::InitStatusEffect(Ref<ItemCard> card, E_STATUS_EFFECT effect, std::string_view iconName,
                                      int index) {
    Card = card;
    // An icon name that contains "_bw" overrides the effect passed in, so callers can pass the
    // real effect along with a greyed icon.
    StatusEffect = ToLowerContains(iconName, "_bw") ? E_STATUS_EFFECT::NONE : effect;
    if (!Icon)
        Icon = Self().Require<Sprite>();
    Icon->Image = iconName;
    Index = index;
}

void UIStatusEffect::StashParticle() {
    // The field is emptied as the emitter is handed over, so this component keeps no reference to
    // something that is back in a pool or destroyed.
    StashOrDestroy(std::exchange(ParticleSystemComponent, nullptr));
}

} // namespace skerrow
