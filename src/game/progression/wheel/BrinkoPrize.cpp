#include "game/progression/wheel/BrinkoPrize.h"

#include "engine/assets/Catalogue.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

namespace {

Catalogue<BrinkoPrize> prizes("WheelPrizes/");

} // namespace

REFLECT(BrinkoPrize, Asset, FIELDS(ID, Rarity));

const std::vector<Ref<BrinkoPrize>>& BrinkoPrize::AllPrizes() {
    return prizes.All();
}

Ref<BrinkoPrize> BrinkoPrize::GetPrizeByID(std::string_view id) {
    return id.empty() ? nullptr : prizes.Find([&](const BrinkoPrize& prize) { return prize.ID == id; });
}

} // namespace skerrow
