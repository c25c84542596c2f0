/*
 * Registers the two amounts of a cost for reflection and joins them into one text, with gold ahead
 * of goods.
 */
#include "game/structures/StructureCost.h"

#include "engine/scene/Reflect.h"
#include "game/core/statics/Texts.h"

namespace skerrow {

REFLECT_RECORD(StructureCost, FIELDS(Gold, Goods));

std::string StructureCost::ToString() const {
    return BrinkoStatics::GetCurrencyIcon(E_SPRITE_INDEX::GOLD, std::to_string(Gold)) + " " +
           BrinkoStatics::GetCurrencyIcon(E_SPRITE_INDEX::GOODS_BIG, std::to_string(Goods));
}

} // namespace skerrow
