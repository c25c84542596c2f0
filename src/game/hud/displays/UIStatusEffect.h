#pragma once

#include "engine/scene/Component.h"
#include "game/ship/StatusEffectData.h"

namespace skerrow {

class ItemCard;
class ParticleEmitter;
class Sprite;

/// The icon of one status effect on an item card.
class UIStatusEffect : public Component {
    REFLECTED(UIStatusEffect);

public:
    /// The sprite on this object when empty.
    Ref<Sprite> Icon;
    Ref<ParticleEmitter> ParticleSystemComponent;
    Ref<ItemCard> Card;
    int Index = 0;
    /// NONE for the greyed icon of an effect that the item lacks.
    E_STATUS_EFFECT StatusEffect = E_STATUS_EFFECT::NONE;

    void InitStatusEffect(Ref<ItemCard> card, E_STATUS_EFFECT effect, std::string_view iconName, int index);
    void StashParticle();
};

} // namespace skerrow
